/*
 * Joins the special floors and a table of standard recipes into one list of named generators. The
 * table holds six recipes for each of the types 0 to 7, and each row has its own seed. Rows that
 * stop after the chest flag leave the cut corner fields at the defaults of StandardRecipe;
 * family_flat, by contrast, gives corner 3 and size 7 by 6. Building the list generates no
 * standard floor: GenerateStandard runs when a caller invokes that entry's generate function.
 */
#include "tools/layoutgen/Catalogue.h"

#include "tools/layoutgen/SpecialFloors.h"
#include "tools/layoutgen/StandardFloor.h"

namespace tools {
namespace {

// name, type, seed, width, depth, height, rooms, window spacing, window rows, chest, cut corner and size
const StandardRecipe STANDARD[] = {
    {"studio_flat", 0, 1101, 12, 12, 5, 2, 3, 1, false},
    {"family_flat", 0, 1102, 18, 16, 5, 5, 3, 1, true, 3, 7, 6},
    {"loft", 0, 1103, 16, 20, 6, 3, 2, 2, false},
    {"dormitory", 0, 1104, 20, 14, 5, 6, 3, 1, false},
    {"penthouse", 0, 1105, 22, 20, 6, 6, 2, 2, true, 1, 8, 7},
    {"twin_flats", 0, 1106, 20, 12, 5, 4, 3, 1, false},
    {"cow_barn", 1, 1201, 18, 14, 6, 2, 4, 1, false},
    {"greenhouse", 1, 1202, 16, 16, 5, 2, 2, 2, false},
    {"hay_loft", 1, 1203, 14, 18, 6, 3, 4, 1, true},
    {"orchard", 1, 1204, 20, 20, 5, 3, 3, 1, false, 2, 8, 8},
    {"stable", 1, 1205, 20, 12, 5, 4, 4, 1, false},
    {"vegetable_garden", 1, 1206, 16, 14, 5, 3, 2, 1, true},
    {"carpentry", 2, 1301, 16, 14, 5, 3, 3, 1, false},
    {"forge", 2, 1302, 14, 14, 6, 2, 4, 1, true},
    {"garage", 2, 1303, 20, 16, 6, 3, 4, 1, false, 0, 7, 6},
    {"toy_workshop", 2, 1304, 16, 18, 5, 4, 3, 1, false},
    {"tailor_shop", 2, 1305, 14, 12, 5, 3, 3, 1, false},
    {"pottery", 2, 1306, 18, 14, 5, 3, 3, 2, true},
    {"diner", 3, 1401, 18, 12, 5, 2, 2, 1, false},
    {"cafe", 3, 1402, 14, 14, 5, 2, 2, 2, false},
    {"sushi_bar", 3, 1403, 16, 12, 5, 3, 3, 1, true},
    {"bakery", 3, 1404, 14, 16, 5, 3, 3, 1, false},
    {"banquet_hall", 3, 1405, 22, 18, 6, 3, 2, 2, false, 3, 8, 6},
    {"canteen", 3, 1406, 20, 16, 5, 3, 3, 1, true, 1, 6, 6},
    {"open_office", 4, 1501, 20, 18, 5, 3, 2, 2, false},
    {"call_center", 4, 1502, 18, 16, 5, 2, 2, 1, false},
    {"boardroom", 4, 1503, 14, 14, 5, 2, 2, 2, true},
    {"startup", 4, 1504, 16, 14, 5, 4, 3, 1, false},
    {"archive", 4, 1505, 14, 18, 5, 5, 4, 1, true},
    {"executive_suite", 4, 1506, 22, 18, 6, 5, 2, 2, false, 2, 8, 7},
    {"chemistry_lab", 5, 1601, 18, 14, 5, 3, 3, 1, false},
    {"potion_lab", 5, 1602, 14, 14, 6, 2, 3, 2, true},
    {"robotics_lab", 5, 1603, 20, 16, 5, 4, 3, 1, false, 3, 7, 6},
    {"clean_room", 5, 1604, 16, 16, 5, 2, 2, 1, false},
    {"server_room", 5, 1605, 18, 12, 5, 3, 4, 1, false},
    {"biology_lab", 5, 1606, 16, 18, 5, 4, 3, 2, true},
    {"painting_gallery", 6, 1701, 20, 14, 6, 2, 4, 1, false},
    {"sculpture_hall", 6, 1702, 18, 18, 6, 2, 3, 2, false},
    {"portrait_hall", 6, 1703, 22, 12, 5, 3, 4, 1, true},
    {"modern_art", 6, 1704, 16, 16, 5, 3, 3, 2, false},
    {"exhibition", 6, 1705, 20, 20, 6, 4, 3, 2, false, 0, 8, 8},
    {"museum_wing", 6, 1706, 24, 14, 5, 4, 4, 1, true, 1, 8, 6},
    {"vault", 7, 1801, 14, 14, 5, 2, 5, 1, true},
    {"trading_floor", 7, 1802, 22, 18, 5, 3, 2, 2, false, 2, 8, 6},
    {"teller_hall", 7, 1803, 18, 14, 6, 3, 3, 2, false},
    {"safe_deposit", 7, 1804, 16, 16, 5, 4, 4, 1, true},
    {"treasury", 7, 1805, 20, 18, 6, 4, 3, 2, true, 3, 7, 7},
    {"counting_room", 7, 1806, 14, 16, 5, 3, 3, 1, false},
};

} // namespace

// The special floors come first and the standard ones follow in table order, so a new row changes
// the position of the rows after it. Names are not compared here, so a row that repeats a name
// would simply give a second entry.
std::vector<CatalogueEntry> Catalogue() {
    std::vector<CatalogueEntry> entries = SpecialFloors();
    // Each lambda captures its recipe by value, so the entry carries its own copy and can be
    // called long after this loop has ended.
    for (const StandardRecipe& recipe : STANDARD)
        entries.push_back({recipe.name, [recipe] { return GenerateStandard(recipe); }});
    return entries;
}

} // namespace tools
