/*
 * Builds one large picture from small tiles, each painted on its own canvas by the painter its
 * style names and then copied into place. Styles and tile table are checked against each other
 * both ways: stray styles before any painting, missing ones when the loop reaches their tile. A
 * fault throws, so the caller gets a whole atlas or none.
 */
#include "tools/texgen/BlockAtlas.h"

#include <stdexcept>

#include "tools/artcommon/SourceFile.h"
#include "tools/texgen/Painters.h"

namespace tools {

namespace {

// Painters use fixed positions, such as (16, 16) for the middle, so they fit only this size.
constexpr int TILE_PIXELS = 32;

std::vector<Colour> ReadColours(const nlohmann::ordered_json& style, const std::string& where) {
    if (!style.contains("colours") || !style["colours"].is_array())
        throw std::runtime_error(where + " needs \"colours\"");
    std::vector<Colour> colours;
    for (const auto& c : style["colours"]) {
        if (!c.is_string()) throw std::runtime_error(where + ": a colour must be text \"#rrggbb\"");
        colours.push_back(ParseColour(c.get<std::string>(), where));
    }
    return colours;
}

} // namespace

Canvas PaintBlockAtlas(const TileTable& tiles, const std::filesystem::path& stylesPath) {
    const nlohmann::ordered_json styles = ReadJson(stylesPath);
    const std::string file = stylesPath.string();
    for (const auto& [name, style] : styles.items())
        if (!tiles.Has(name)) throw std::runtime_error(file + ": style \"" + name + "\" names no tile");
    Canvas atlas(TileTable::TILES * TILE_PIXELS, TileTable::TILES * TILE_PIXELS);
    for (const auto& [name, tile] : tiles.All()) {
        const std::string where = file + ": tile \"" + name + "\"";
        if (!styles.contains(name)) throw std::runtime_error(where + " has no style");
        const auto& style = styles[name];
        if (!style.is_object() || !style.contains("pattern") || !style["pattern"].is_string())
            throw std::runtime_error(where + " needs a \"pattern\"");
        const Painter& painter = PainterTable::Instance().Get(style["pattern"].get<std::string>(), where);
        const std::vector<Colour> colours = ReadColours(style, where);
        // Extra colours are allowed: books picks its spines from however many follow the first.
        if (colours.size() < painter.colours)
            throw std::runtime_error(where + " needs " + std::to_string(painter.colours) + " colours");
        Canvas canvas(TILE_PIXELS, TILE_PIXELS, {0, 0, 0, 1});
        // A fresh noise seeded by name keeps a tile's grain independent of the other tiles and
        // their order.
        Noise noise(Noise::SeedOf(name));
        Paint paint{canvas, colours, noise};
        painter.paint(paint);
        canvas.CopyTo(atlas, tile.u * TILE_PIXELS, (TileTable::TILES - 1 - tile.v) * TILE_PIXELS);
    }
    return atlas;
}

} // namespace tools
