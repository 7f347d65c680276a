/*
 * Paints a texture for each chest of a JSON file by running registered patterns on four separate
 * cells and joining them. The faces share the entry's colours, while a seed made of chest name and
 * face gives each its own noise. Entries are handled one by one, so a bad one throws after the
 * files of those before it are written.
 */
#include "tools/texgen/ChestTextures.h"

#include <stdexcept>

#include "tools/artcommon/SourceFile.h"
#include "tools/texgen/Painters.h"
#include "tools/texgen/PngFile.h"

namespace tools {

namespace {

// The chest painters use fixed pixels, such as columns 12 to 20 for the lock plate, which are
// centred only at this size.
constexpr int CELL = 32;

void PaintCell(Canvas& target, int u, int v, const std::string& pattern, const std::vector<Colour>& colours,
               const std::string& seed) {
    Canvas cell(CELL, CELL, {0, 0, 0, 1});
    Noise noise(Noise::SeedOf(seed));
    Paint paint{cell, colours, noise};
    PainterTable::Instance().Get(pattern, seed).paint(paint);
    // v counts from the bottom: v = 1 lands at pixel row 0, v = 0 at row 32.
    cell.CopyTo(target, u * CELL, (1 - v) * CELL);
}

} // namespace

void WriteChestTextures(const std::filesystem::path& chests, const std::filesystem::path& dir,
                        const std::filesystem::path& previews) {
    const nlohmann::ordered_json json = ReadJson(chests);
    if (!json.is_object() || json.empty()) throw std::runtime_error(chests.string() + ": expected chests by name");
    for (const auto& [name, entry] : json.items()) {
        const std::string where = chests.string() + ": chest \"" + name + "\"";
        if (!entry.is_object() || !entry.contains("wood") || !entry.contains("band") || !entry["wood"].is_string() ||
            !entry["band"].is_string())
            throw std::runtime_error(where + " needs \"wood\" and \"band\" colours");
        const std::vector<Colour> colours = {ParseColour(entry["wood"].get<std::string>(), where),
                                             ParseColour(entry["band"].get<std::string>(), where)};
        Canvas texture(2 * CELL, 2 * CELL);
        PaintCell(texture, 0, 1, "chest_front", colours, name + "_front");
        PaintCell(texture, 1, 1, "chest_side", colours, name + "_side");
        PaintCell(texture, 0, 0, "chest_top", colours, name + "_top");
        // The lock gets the band colour alone, which puts it first, where the other faces have the
        // wood.
        PaintCell(texture, 1, 0, "metal", {colours[1]}, name + "_lock");
        WritePng(dir / (name + ".png"), texture);
        WritePng(previews / ("chest_" + name + ".png"), texture.Scaled(4));
    }
}

} // namespace tools
