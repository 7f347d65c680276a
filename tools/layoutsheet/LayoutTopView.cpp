/*
 * Paints a floor from above as coloured squares on a grid of 30 by 30 cells. The layers go down in
 * a fixed order, from floor tiles through walls, doors and stairs to furniture and bonus objects,
 * and a later layer covers an earlier one. Insets leave a border of the layer below in view.
 * Colours come from a table that also serves as the legend, and the palette's block names decide
 * how some pieces are shown.
 */
#include "tools/layoutsheet/LayoutTopView.h"

#include <algorithm>
#include <map>

namespace tools {
namespace {

// The values index KEYS, so both lists must keep the same order and length.
enum Key { GRID, FLOOR, FLOOR_OTHER, OUTER, WINDOW, INNER, DOOR, STAIRS, FURNITURE, RUG, PAINTING, NPC, CHEST, BONUS };

const std::vector<ViewKey> KEYS = {
    {"outside", {40, 44, 52}},       {"floor", {214, 204, 180}},  {"other tile", {168, 190, 200}},
    {"outer wall", {120, 72, 48}},    {"window", {110, 200, 235}}, {"inner wall", {90, 90, 96}},
    {"door", {240, 150, 40}},         {"stairs", {150, 90, 200}},  {"furniture", {70, 150, 80}},
    {"rug", {190, 110, 100}},         {"painting", {230, 80, 170}},     {"character", {225, 40, 40}}, {"chest", {250, 210, 40}},
    {"bonus object", {255, 255, 255}},
};

// Above 100 percent the colour gets lighter. A channel must stay at 255 or less after scaling, as
// the cast to 8 bits would wrap around.
Rgb Shade(Rgb c, int percent) {
    auto f = [percent](uint8_t v) { return static_cast<uint8_t>(v * percent / 100); };
    return {f(c.r), f(c.g), f(c.b)};
}

// An id outside the palette gives an empty name, which matches none of the special names, so such
// a piece is drawn as plain furniture.
std::string NameOf(const std::vector<std::string>& palette, int id) {
    return id >= 0 && id < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(id)] : "";
}

bool IsChest(const std::string& name) { return name == "chest" || name == "golden_chest"; }
// Rugs lie on the floor and are walked over, so they show as a floor covering, not as furniture.
bool IsRug(const std::string& name) { return name.size() > 4 && name.ends_with("_rug"); }

} // namespace

const std::vector<ViewKey>& ViewKeys() { return KEYS; }

void DrawTopView(SheetImage& image, int x, int y, int cell, const game::Floor& floor,
                 const std::vector<std::string>& palette) {
    // The layout sits in the middle of its square; z grows upward, as seen from above.
    int ox = (30 - floor.size.x) / 2, oz = (30 - floor.size.z) / 2;
    // Turns a layout cell into pixels. On a floor 16 deep, oz is 7, so z = 0 lands in row 22 and z
    // = 15 in row 7. The inset is taken off on all four sides.
    auto put = [&](int cx, int cz, Rgb colour, int inset) {
        image.Fill(x + (ox + cx) * cell + inset, y + (29 - oz - cz) * cell + inset, cell - 2 * inset,
                   cell - 2 * inset, colour);
    };
    // A light edge on the side a piece faces: models face -x at rotation 0, +90 turning -x to +z.
    auto front = [&](int cx, int cz, int d) {
        int px = x + (ox + cx) * cell, py = y + (29 - oz - cz) * cell, edge = std::max(1, cell / 4);
        // Brings any angle into 0 to 359 first, so -90 becomes 270 and gives case 3, the lower
        // edge, which is -z here.
        switch (((d % 360) + 360) % 360 / 90) {
        case 0: image.Fill(px + 1, py + 1, edge, cell - 2, {220, 240, 200}); break;
        case 1: image.Fill(px + 1, py + 1, cell - 2, edge, {220, 240, 200}); break;
        case 2: image.Fill(px + cell - 1 - edge, py + 1, edge, cell - 2, {220, 240, 200}); break;
        default: image.Fill(px + 1, py + cell - 1 - edge, cell - 2, edge, {220, 240, 200}); break;
        }
    };
    image.Fill(x, y, 30 * cell, 30 * cell, KEYS[GRID].colour);
    const game::Layout& l = floor.layout;
    // The most common tile is "floor"; every other tile (rooms, mosaics) shows as "other tile".
    std::map<int, int> uses;
    for (const auto& c : l.floor) ++uses[c.id];
    // Ties go to the lowest id, because the map is sorted and only a larger count replaces the
    // choice.
    int floorId = -1;
    for (const auto& [id, count] : uses)
        if (floorId < 0 || count > uses[floorId]) floorId = id;
    for (const auto& c : l.floor) put(c.x, c.z, KEYS[c.id == floorId ? FLOOR : FLOOR_OTHER].colour, 0);
    for (const auto& c : l.innerWalls) put(c.x, c.z, KEYS[INNER].colour, 0);
    for (const auto& c : l.outerWalls) put(c.x, c.z, KEYS[OUTER].colour, 0);
    // A second pass, because a wall column has cells on several levels: a window must stay visible
    // even when a plain wall cell of the same column comes later in the list.
    for (const auto& c : l.outerWalls)
        if (NameOf(palette, c.id).find("window") != std::string::npos || NameOf(palette, c.id).rfind("glass", 0) == 0)
            put(c.x, c.z, KEYS[WINDOW].colour, cell / 4);
    for (const auto& c : l.doors) put(c.x, c.z, KEYS[DOOR].colour, 0);
    int top = floor.size.y - 1;
    // Stair levels count down from the top, so top + c.y is the height above the floor: level 1 is
    // drawn at 90 percent and level 3 at 70. The solid cells under a step come before it in the
    // generator's list, so the step's own shade is the one that remains.
    for (const auto& c : l.stairs) put(c.x, c.z, Shade(KEYS[STAIRS].colour, 100 - 10 * (top + c.y)), 0);
    for (const auto& c : l.furniture) {
        std::string name = NameOf(palette, c.id);
        // Height is tested before the name, so whatever hangs at level 2 or above counts as a
        // painting.
        if (c.y >= 2) put(c.x, c.z, KEYS[PAINTING].colour, cell / 3);
        else if (name == "npc") put(c.x, c.z, KEYS[NPC].colour, cell / 4);
        else if (IsChest(name)) put(c.x, c.z, KEYS[CHEST].colour, 1);
        else if (IsRug(name)) put(c.x, c.z, KEYS[RUG].colour, 0);
        else {
            // Spreads the ids over 70 to 129 percent so that different pieces can be told apart:
            // id 5 gives 185 % 60 = 5, so 75 percent.
            put(c.x, c.z, Shade(KEYS[FURNITURE].colour, 70 + (c.id * 37) % 60), 1);
            front(c.x, c.z, c.d);
        }
    }
    for (const auto& c : l.bonus) {
        // The black square under the inset colour leaves a one-pixel outline around bonus objects.
        put(c.x, c.z, {0, 0, 0}, 0);
        put(c.x, c.z, KEYS[IsChest(NameOf(palette, c.id)) ? CHEST : BONUS].colour, 1);
    }
}

} // namespace tools
