/*
 * Holds the furnishing tables of the eight floor types and looks them up by type number. A row
 * gives the room's name, its floor slot, the pieces wanted with count and spot, and the number of
 * character places. Row order matters: the standard generator gives the first row to the largest
 * room and deals out the later rows in turn to the smaller ones.
 */
#include "tools/layoutgen/Themes.h"

#include <stdexcept>
#include <string>

#include "tools/layoutgen/Slots.h"

namespace tools {
namespace {

using S = Spot;

// Type 0. The bath asks for no character place, so the people of such a floor have to fit in the
// other rooms.
std::vector<RoomKind> Apartments() {
    return {
        {"living", FLOOR, {{SOFA, 3, S::WALL}, {TABLE, 1, S::TABLE_SET, "table_lamp"}, {SHELF, 2, S::WALL},
                           {LAMP, 1, S::CORNER}, {PLANT, 2, S::CORNER}, {PAINTING, 2, S::HIGH},
                           {RUG, 2, S::CENTRE}}, 2},
        {"bedroom", FLOOR_ROOM, {{BED, 2, S::WALL}, {WARDROBE, 2, S::WALL}, {LAMP, 1, S::CORNER}, {RUG, 1, S::CENTRE},
                                 {PLANT, 1, S::CORNER}, {PAINTING, 1, S::HIGH}}, 1},
        {"kitchen", FLOOR_ROOM, {{COUNTER, 3, S::WALL, "microwave"}, {STOVE, 1, S::WALL}, {TABLE, 1, S::TABLE_SET},
                                 {PLANT, 1, S::CORNER}}, 1},
        {"bath", FLOOR_ROOM, {{BATH, 1, S::WALL}, {PLANT, 1, S::CORNER}, {SHELF, 1, S::WALL}}, 0},
    };
}

// Type 1. Hay is listed twice in the barn because an entry has a single spot: 4 for the corners
// and 4 along the walls. The chest in the storage room does not depend on the recipe's chest flag,
// so a floor with that flag may ask for two.
std::vector<RoomKind> Farm() {
    return {
        {"barn", FLOOR, {{COW, 4, S::CENTRE}, {HAY, 4, S::CORNER}, {HAY, 4, S::WALL},
                         {BARREL, 1, S::WALL}}, 1},
        {"greenhouse", FLOOR_ROOM, {{CROP, 14, S::CENTRE}, {PLANT, 5, S::WALL}, {LAMP, 1, S::CORNER}}, 1},
        {"storage", FLOOR, {{HAY, 5, S::WALL}, {BARREL, 3, S::CORNER}, {CHEST, 1, S::WALL},
                            {SHELF, 1, S::WALL}}, 1},
    };
}

// Type 2. With four rooms the largest is the carpentry, and the rest alternate as forge, store,
// forge or as store, forge, store.
std::vector<RoomKind> Workshop() {
    return {
        {"carpentry", FLOOR, {{WORKBENCH, 3, S::WALL}, {SHELF, 3, S::WALL}, {BARREL, 2, S::CORNER},
                              {TABLE, 2, S::CENTRE}, {LAMP, 1, S::CORNER}}, 2},
        {"forge", FLOOR_ROOM, {{ANVIL, 2, S::CENTRE}, {STOVE, 2, S::WALL}, {BARREL, 3, S::CORNER},
                               {SHELF, 2, S::WALL}}, 1},
        {"store", FLOOR, {{SHELF, 5, S::WALL}, {CHEST, 1, S::CORNER}, {WARDROBE, 1, S::WALL}}, 1},
    };
}

// Type 3. Its kitchen shares only the name with the one in the apartments; the two rows are
// separate and can be changed on their own.
std::vector<RoomKind> Restaurant() {
    return {
        {"dining", FLOOR, {{TABLE, 5, S::TABLE_SET}, {PLANT, 3, S::CORNER}, {PAINTING, 2, S::HIGH},
                           {LAMP, 1, S::CORNER}}, 2},
        {"kitchen", FLOOR_ROOM, {{COUNTER, 4, S::WALL}, {STOVE, 2, S::WALL}, {SHELF, 2, S::WALL}, {COUNTER, 1, S::CENTRE},
                                 {BARREL, 1, S::CORNER}}, 1},
        {"bar", FLOOR_ROOM, {{COUNTER, 3, S::WALL}, {CHAIR, 3, S::CENTRE}, {SHELF, 1, S::WALL},
                             {PLANT, 1, S::CORNER}}, 1},
    };
}

// Type 4. The order of the last two rows does not favour either, since the starting row for the
// smaller rooms is random.
std::vector<RoomKind> Office() {
    return {
        {"open_plan", FLOOR, {{DESK, 5, S::TABLE_SET, "computer"}, {SHELF, 2, S::WALL}, {PLANT, 3, S::CORNER},
                              {COMPUTER, 1, S::WALL}}, 2},
        {"meeting", FLOOR_ROOM, {{TABLE, 1, S::TABLE_SET}, {PAINTING, 1, S::HIGH}, {PLANT, 1, S::CORNER}}, 1},
        {"lounge", FLOOR_ROOM, {{SOFA, 3, S::WALL}, {TABLE, 1, S::CENTRE}, {PLANT, 1, S::CORNER},
                                {LAMP, 1, S::CORNER}}, 1},
    };
}

// Type 5. This is the one type whose main room uses FLOOR_ROOM instead of FLOOR.
std::vector<RoomKind> Laboratory() {
    return {
        {"lab", FLOOR_ROOM, {{COUNTER, 4, S::WALL}, {CAULDRON, 2, S::CENTRE}, {SHELF, 3, S::WALL}, {TABLE, 1, S::CENTRE},
                             {COMPUTER, 1, S::WALL}}, 2},
        {"servers", FLOOR, {{SERVER_RACK, 7, S::WALL}, {COMPUTER, 1, S::WALL}, {DESK, 1, S::TABLE_SET}}, 1},
        {"green_lab", FLOOR_ROOM, {{CROP, 8, S::CENTRE}, {PLANT, 4, S::WALL}, {COUNTER, 1, S::WALL}}, 1},
    };
}

// Type 6. With just two rows, every room but the largest becomes a side room.
std::vector<RoomKind> Gallery() {
    return {
        {"exhibit", FLOOR, {{PAINTING, 10, S::HIGH}, {PEDESTAL, 4, S::CENTRE}, {SOFA, 1, S::CENTRE},
                            {PLANT, 2, S::CORNER}}, 2},
        {"side_room", FLOOR_ROOM, {{PAINTING, 6, S::HIGH}, {PEDESTAL, 2, S::CENTRE}, {SOFA, 1, S::WALL}, {LAMP, 2, S::CORNER}}, 1},
    };
}

// Type 7. A floor with only two rooms gets the teller hall and either the vault or the manager's
// office, depending on the seed.
std::vector<RoomKind> Bank() {
    return {
        {"teller_hall", FLOOR, {{COUNTER, 5, S::WALL}, {DESK, 1, S::TABLE_SET}, {PLANT, 2, S::CORNER},
                                {PAINTING, 1, S::HIGH}}, 2},
        {"vault", FLOOR_ROOM, {{SAFE, 5, S::WALL}, {GOLD_PILE, 5, S::CENTRE}, {CHEST, 1, S::CORNER}}, 1},
        {"manager", FLOOR_ROOM, {{DESK, 1, S::TABLE_SET, "computer"}, {SHELF, 3, S::WALL}, {SAFE, 1, S::CORNER},
                                 {LAMP, 1, S::CORNER}}, 1},
    };
}

} // namespace

// The reference stays valid until the program ends, so callers may keep it without copying.
const std::vector<RoomKind>& RoomKindsOfType(int typeIndex) {
    // Built once, on the first call. The position in this list is the type number, from Apartments
    // at 0 to Bank at 7, so a new type belongs at the end; putting it earlier would renumber those
    // after it.
    static const std::vector<std::vector<RoomKind>> KINDS = {
        Apartments(), Farm(), Workshop(), Restaurant(), Office(), Laboratory(), Gallery(), Bank()};
    // Both ends are checked before the cast to size_t, so -1 and 8 throw instead of reading
    // outside the list.
    if (typeIndex < 0 || typeIndex >= static_cast<int>(KINDS.size()))
        throw std::runtime_error("no room kinds for floor type " + std::to_string(typeIndex));
    return KINDS[static_cast<size_t>(typeIndex)];
}

} // namespace tools
