/*
 * Holds the two shared surface fills and the table that maps pattern names to painters. The first
 * call to Instance fills the table from the three registration functions; Get then looks patterns
 * up by name.
 */
#include "tools/texgen/Painters.h"

#include <cmath>
#include <stdexcept>

namespace tools {

void Paint::Grainy(const Colour& c, float amount, int cells, int salt) {
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) {
            // The weights add up to 1, so n stays within 0..1 and the shade within plus or minus
            // amount.
            const float n = F(float(x), float(y), cells, 2, salt) * 0.7f + noise.Hash(x, y, salt + 7) * 0.3f;
            canvas.Set(x, y, Shade(c, (n - 0.5f) * 2.0f * amount));
        }
}

void Paint::Wood(int x0, int y0, int x1, int y1, const Colour& c, bool vertical) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float along = float(vertical ? y : x), across = float(vertical ? x : y);
            const float ring = std::sin(across * 1.6f + N(along * 0.25f, across, 8, 3) * 7.0f);
            canvas.Set(x, y, Shade(c, ring * 0.07f + (noise.Hash(x, y, 12) - 0.5f) * 0.05f));
        }
}

PainterTable& PainterTable::Instance() {
    // Registration fills the local t; calling Instance from a registration function would re-enter
    // this unfinished initialisation.
    static PainterTable table = [] {
        PainterTable t;
        AddMaterialPainters(t);
        AddNaturePainters(t);
        AddFurniturePainters(t);
        return t;
    }();
    return table;
}

void PainterTable::Add(const std::string& pattern, PainterFunction paint, std::size_t colours) {
    painters_.push_back({pattern, {paint, colours}});
}

const Painter& PainterTable::Get(const std::string& pattern, const std::string& user) const {
    // Searches in order of registration, so the first of two equal names wins.
    for (const auto& [name, painter] : painters_)
        if (name == pattern) return painter;
    throw std::runtime_error(user + ": unknown pattern \"" + pattern + "\"");
}

} // namespace tools
