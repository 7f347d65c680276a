// Walks the whole content set (game-data JSON, palette files, layout sources, cost table) and
// checks what the game relies on when it loads and builds them. Each test collects every fault it
// finds, naming the file and entry, so one run lists them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/GameDataReader.h"
#include "game/foundation/LayoutFormat.h"
#include "game/foundation/LayoutJson.h"
#include "tests/content/ContentSet.h"

namespace {

using nlohmann::ordered_json;
using content::ContentSet;

// The set is read on the first call and then shared by the tests of this program, so no test may
// change it. If Load throws, the static stays unset: the calling test fails with the message that
// names the file, and the next caller tries the load again. Because the set is const, `[]` on its
// JSON adds no missing key; the key has to be there, which is why optional keys go through
// `contains` or `value`.
const ContentSet& Content() {
    static const ContentSet set = ContentSet::Load(std::string(BS_TEST_DIR) + "/../assets");
    return set;
}

// Puts each fault on a new line of its own, indented by two spaces, so the list starts below the
// text gtest prints. An empty list gives an empty string.
std::string Join(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

// The game's own reader takes every data file as it is, so start-up cannot stop on them.
TEST(ContentSet, TheGameDataReaderAcceptsEveryDataFile) {
    // EXPECT_NO_THROW lets the test run on after a failure, so one bad file does not hide a second
    // one.
    const ContentSet& c = Content();
    using game::GameDataReader;
    EXPECT_NO_THROW(GameDataReader::ReadPalettes(c.palettes, "palettes"));
    EXPECT_NO_THROW(GameDataReader::ReadLayouts(c.layouts, "layouts"));
    EXPECT_NO_THROW(GameDataReader::ReadBonusFloors(c.bonusFloors, "bonus_floors"));
    EXPECT_NO_THROW(GameDataReader::ReadOddFloors(c.oddFloors, "odd_floors"));
    EXPECT_NO_THROW(GameDataReader::ReadBlocks(c.blocks, "blocks"));
    EXPECT_NO_THROW(GameDataReader::ReadTiersPreview(c.tiersPreview, "tiers_preview"));
    EXPECT_NO_THROW(GameDataReader::ReadCharacters(c.characters, "characters"));
    // The set keeps a palette file as its bare list of names, so the list is wrapped again as
    // {"palette": [...]} before it goes to the reader.
    for (const auto& [name, entries] : c.paletteFiles)
        EXPECT_NO_THROW(GameDataReader::ReadPalette(nlohmann::ordered_json{{"palette", entries}}, name));
}

TEST(ContentSet, PalettesHaveTenTiersPlusBonusAndEveryEntryIsABlock) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    if (c.palettes["order"].size() != 10) faults.push_back("palettes: order must name the 10 tiers of the cost table");
    // "bonus" is looked up by itself because the loop below covers the tiers named in `order`, and
    // "bonus" stands beside them.
    if (!c.palettes["tiers"].contains("bonus")) faults.push_back("palettes: tier \"bonus\" is missing");
    for (const auto& tier : c.palettes["order"])
        if (!c.palettes["tiers"].contains(tier.get<std::string>()))
            faults.push_back("palettes: tier " + tier.get<std::string>() + " of order has no entry");
    // Zero means no length is set yet. The first file in name order sets it and the others are
    // held against it: after a first file of 40 entries, one of 39 is reported. The lengths must
    // agree because a layout's block id is an index into whichever palette it is built with, so a
    // shorter palette would leave some ids without a block.
    size_t length = 0;
    for (const auto& [name, entries] : c.paletteFiles) {
        if (length == 0) length = entries.size();
        if (entries.size() != length)
            faults.push_back(name + ": " + std::to_string(entries.size()) + " entries, others have " + std::to_string(length));
        for (size_t id = 0; id < entries.size(); ++id)
            if (!c.IsBlock(entries[id])) faults.push_back(name + ": entry " + std::to_string(id) + " \"" + entries[id] + "\" is no block");
    }
    // The later tests take the name from PaletteShownWith and pass it to `paletteFiles.at`, which
    // throws for a name without a file. Here such a name becomes a readable fault.
    for (const std::string& name : c.MainPalettes())
        if (!c.paletteFiles.count(name)) faults.push_back("palettes: " + name + " has no file Floors/Palettes/" + name);
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ContentSet, BlocksHoldTheKindsTheGameNamesWithModelsAndSounds) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    for (const char* needed : {"error", "npc", "painting", "golden_chest", "cauldron", "cobblestone", "red_bed", "chest"})
        if (!c.blocks["blocks"].contains(needed)) faults.push_back(std::string("blocks: \"") + needed + "\" is missing");
    // Each counter grows by a comparison or flag worth 0 or 1. Chests are counted by their "chest"
    // flag and not by name, so a block called a chest without the flag does not count.
    int doors = 0, glass = 0, chests = 0;
    for (const auto& [name, b] : c.blocks["blocks"].items()) {
        std::string group = b.value("group", "");
        doors += group == "door";
        glass += group == "translucent";
        chests += b.value("chest", false);
        if (b.contains("material") && !c.blocks["materials"].contains(b["material"].get<std::string>()))
            faults.push_back("blocks: " + name + " names the unknown material " + b["material"].get<std::string>());
        // A material is enough to draw a block as a cube, even if it has no texture of its own. A
        // block with neither needs a model under its own name, except for the "npc" group and
        // "painting", which are let through without one.
        bool drawnAsCube = b.contains("texture") || b.contains("material");
        if (!drawnAsCube && group != "npc" && name != "painting" && !c.models.count(name))
            faults.push_back("blocks: " + name + " has neither a texture nor a model");
    }
    if (doors == 0 || glass == 0 || chests < 2) faults.push_back("blocks: needs doors, glass and both chests");
    for (const auto& [name, p] : c.blocks["prefabs"].items())
        if (!c.prefabModels.count(name)) faults.push_back("blocks: prefab " + name + " has no model shape");
    // A sound missing from the clip list plays nothing when the block lands.
    for (const char* section : {"prefabs", "materials", "blocks"})
        for (const auto& [name, b] : c.blocks[section].items())
            if (b.contains("sound") && !c.sounds.count(b["sound"].get<std::string>()))
                faults.push_back(std::string("blocks: ") + section + " " + name + " plays the unknown sound " + b["sound"].get<std::string>());
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ContentSet, EveryListedLayoutHasASourceAndEveryTypeHasSixOrMore) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    if (c.layouts["order"].size() != 8) faults.push_back("layouts: order must name 8 floor types");
    for (const auto& type : c.layouts["order"]) {
        // The list is found by the type's name, so a name in `order` must also be a key of
        // `types`.
        const auto& list = c.layouts["types"][type.get<std::string>()];
        if (list.size() < 6) faults.push_back("layouts: type " + type.get<std::string>() + " has fewer than 6 layouts");
    }
    for (const std::string& name : c.ListedLayouts())
        if (!c.sources.count(name)) faults.push_back("layouts: " + name + " has no source assets/layouts/" + name + ".json");
    // Gathers the layouts of the bonus floors for the check of required names below, and uses the
    // same pass to check the palettes.
    std::set<std::string> bonus;
    for (const auto& f : c.bonusFloors["floors"]) {
        bonus.insert(f["layout"].get<std::string>());
        if (!c.IsMainPalette(f["palette"])) faults.push_back("bonus_floors: palette " + f["palette"].get<std::string>() + " is in no tier's main list");
    }
    for (const char* needed : {"bonus_chest", "hell_jailed_cat", "end_portal", "viewpoint", "duck", "cake", "mushroom",
                               "pigeon", "helicopter", "nyancat", "pizza"})
        if (!bonus.count(needed)) faults.push_back(std::string("bonus_floors: ") + needed + " is missing");
    // Layouts and palettes go into one set, so a name used by both counts once. With no name in
    // common, 200 layouts and 55 palettes make 255 and still pass; one more name fails.
    std::set<std::string> names(c.ListedLayouts().begin(), c.ListedLayouts().end());
    for (const auto& [name, palette] : c.paletteFiles) names.insert(name);
    if (names.size() > 255) faults.push_back("more than 255 layout and palette names");
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// The six odd floors are offered in play: each kind once, built from its own bonus floor, named by
// that floor's text and drawn by two pictures of the interface art.
TEST(ContentSet, EveryOddFloorIsABonusFloorWithItsTextAndPictures) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    std::set<std::string> bonus, kinds;
    for (const auto& f : c.bonusFloors["floors"]) bonus.insert(f["layout"].get<std::string>());
    std::ifstream englishFile(std::string(BS_TEST_DIR) + "/../assets/data/Localizations/english.json");
    // Parsing a stream that did not open throws, so a missing English table fails the test instead
    // of passing as an empty one.
    const ordered_json english = ordered_json::parse(englishFile);
    for (const auto& odd : c.oddFloors["floors"]) {
        const std::string layout = odd["layout"].get<std::string>();
        kinds.insert(odd["floor"].get<std::string>());
        if (!bonus.count(layout)) faults.push_back("odd_floors: " + layout + " is not a bonus floor");
        if (!english["layouts"].contains(odd["translationKey"].get<std::string>()))
            faults.push_back("odd_floors: " + layout + "'s text key is not a layout's text");
        // The loop variable is both the JSON key to read and the word that tells in the message
        // which of the two pictures is at fault.
        for (const char* sprite : {"iconSprite", "imageSprite"})
            if (!c.interfaceSprites.count(odd[sprite].get<std::string>()))
                faults.push_back("odd_floors: " + layout + "'s " + sprite + " is painted by no interface art file");
    }
    // Both sizes are needed. Seven entries with six different kinds pass the first check and fail
    // the second, while six entries that repeat a kind fail the first.
    if (kinds.size() != 6 || c.oddFloors["floors"].size() != 6) faults.push_back("odd_floors: the six kinds, each once");
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Cells a character can stand on: a floor tile with no wall, stairs or solid furniture at level 1.
std::set<int> Walkable(const ContentSet& c, const game::Floor& f, const std::vector<std::string>& palette) {
    // A cell is kept as one number, x * 100 + z, so x 3, z 7 is 307. AllReachable steps through
    // the same numbers, by 1 along z and by 100 along x. This holds while z stays within 0 to 98:
    // from z 0 a step of -1 gives z 99 of the row before, which must not be a real cell.
    std::set<int> open;
    for (const auto& t : f.layout.floor) open.insert(t.x * 100 + t.z);
    // Closes the cells of pieces at level 1; pieces at other levels leave a cell open. With
    // `onlySolid` the block's id is looked up in the palette, and walk-through blocks leave the
    // cell open too.
    auto block = [&](const std::vector<game::BlockType>& cells, bool onlySolid) {
        for (const auto& b : cells)
            if (b.y == 1 && (!onlySolid || !c.IsWalkThrough(palette.at(static_cast<size_t>(b.id))))) open.erase(b.x * 100 + b.z);
    };
    block(f.layout.outerWalls, false);
    block(f.layout.innerWalls, false);
    block(f.layout.furniture, true);
    block(f.layout.bonus, false);
    // Stairs close their cell whatever their level, unlike the pieces above.
    for (const auto& s : f.layout.stairs) open.erase(s.x * 100 + s.z);
    // Doors must come last: a door may share its cell with a wall piece, and adding it after the
    // walls opens that cell again.
    for (const auto& d : f.layout.doors) open.insert(d.x * 100 + d.z);
    return open;
}

// Floods outwards from the first place over open cells and then asks whether the other places were
// met. The first place counts as reached from the start; the others must be in `open` to be
// stepped on. With no places there is nothing to reach, so the answer is true, and the caller
// reports the empty list itself.
bool AllReachable(const std::set<int>& open, const std::vector<int>& places) {
    if (places.empty()) return true;
    std::set<int> seen = {places[0]};
    std::vector<int> stack = {places[0]};
    while (!stack.empty()) {
        int at = stack.back();
        stack.pop_back();
        // `insert` tells whether the cell is new, so a cell goes on the stack once and the loop
        // ends even where open cells form a ring.
        for (int step : {1, -1, 100, -100})
            if (open.count(at + step) && seen.insert(at + step).second) stack.push_back(at + step);
    }
    return std::all_of(places.begin(), places.end(), [&](int p) { return seen.count(p); });
}

TEST(ContentSet, EveryLayoutBuildsAndItsCharacterPlacesAreReachable) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    for (const auto& [name, floor] : c.sources) {
        const std::vector<std::string>& palette = c.paletteFiles.at(c.PaletteShownWith(name));
        // Building levels run from 0 to `top`, stairs from 0 down to -top. With a height of 4,
        // `top` is 3: blocks may stand at 0 to 3 and stairs at 0 to -3.
        int top = floor.size.y - 1;
        try {
            // Caught here and not left to gtest, so that one layout that cannot be encoded is
            // listed by name and the remaining layouts are still checked.
            game::LayoutFormat::Encode(floor, name);
        } catch (const std::exception& e) {
            faults.push_back(name + ": does not encode: " + e.what());
        }
        if (floor.layout.floor.empty()) faults.push_back(name + ": no floor tiles, so the floor phase is empty");
        for (const auto& s : floor.layout.stairs)
            if (s.y > 0 || s.y < -top) faults.push_back(name + ": stairs at level " + std::to_string(s.y) + " are outside the floor");
        // Pointers let one loop walk several lists without copying them. This check takes the
        // outer walls and leaves out the bonus pieces; the floor check below does the opposite.
        for (const auto* list : {&floor.layout.outerWalls, &floor.layout.innerWalls, &floor.layout.doors, &floor.layout.furniture})
            for (const auto& b : *list)
                if (b.y < 0 || b.y > top) faults.push_back(name + ": a block at level " + std::to_string(b.y) + " is never built");
        // Nothing may hang in the air beside the building: every piece stands over a floor tile.
        std::set<int> tiles;
        for (const auto& t : floor.layout.floor) tiles.insert(t.x * 100 + t.z);
        for (const auto* list : {&floor.layout.innerWalls, &floor.layout.doors, &floor.layout.furniture, &floor.layout.bonus})
            for (const auto& b : *list)
                if (!tiles.count(b.x * 100 + b.z))
                    faults.push_back(name + ": a block at " + std::to_string(b.x) + ", " + std::to_string(b.z) + " has no floor under it");
        // A character place is a furniture piece whose id means "npc" in the palette the layout is
        // shown with. An "npc" among the bonus pieces does not count here.
        std::vector<int> places;
        for (const auto& b : floor.layout.furniture)
            if (palette.at(static_cast<size_t>(b.id)) == "npc") places.push_back(b.x * 100 + b.z);
        if (places.empty()) faults.push_back(name + ": no character place, so the floor's yield goes to no one");
        if (!AllReachable(Walkable(c, floor, palette), places)) faults.push_back(name + ": a character place is walled off");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Window models face -x at rotation 0 with their pane near that face: each window must be
// turned to face out of the building, or it stands edge-on in its wall, or shows its room side.
TEST(ContentSet, EveryWindowFacesOutOfItsWall) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    int windows = 0;
    for (const auto& [name, floor] : c.sources) {
        const std::vector<std::string>& palette = c.paletteFiles.at(c.PaletteShownWith(name));
        std::set<int> tiles;
        for (const auto& t : floor.layout.floor) tiles.insert(t.x * 100 + t.z);
        for (const auto& w : floor.layout.outerWalls) {
            const std::string& block = palette.at(static_cast<size_t>(w.id));
            // Just blocks that have a model of their own and a name ending in "_window" are
            // judged; other wall blocks have no side that must face out.
            if (!c.models.count(block) || !block.ends_with("_window")) continue;
            ++windows;
            // Where a turn by d points the model's -x: 90 turns -x to +z, 180 to +x, 270 to -z.
            const int turns = ((w.d % 360) + 360) % 360 / 90;
            const int dx[] = {-1, 0, 1, 0}, dz[] = {0, 1, 0, -1};
            // The cell the window looks at must have no floor tile. A window at x 0, z 5 with
            // rotation 0 looks at x -1, z 5, which is outside; turned by 180 it looks at x 1,
            // where a room tile makes it a fault. The first test catches angles such as 45, which
            // the division would round down to a valid turn.
            if (w.d % 90 != 0 || tiles.count((w.x + dx[turns]) * 100 + w.z + dz[turns]))
                faults.push_back(name + ": the window at " + std::to_string(w.x) + ", " + std::to_string(w.y) + ", " +
                                 std::to_string(w.z) + " turned " + std::to_string(w.d) + " does not face outside");
        }
    }
    // Guards against an empty pass: if the filter above matched no block, there would be no faults
    // and the test would seem fine.
    EXPECT_GT(windows, 100);
    EXPECT_TRUE(faults.empty()) << faults.size() << " windows:" << Join(faults);
}

TEST(ContentSet, BonusFloorsCarryTheirBonusObjects) {
    const ContentSet& c = Content();
    struct Case {
        const char* layout;
        const char* object;
        size_t count;
    };
    // "viewpoint" expects no pieces, so its empty object name is not compared with anything.
    const Case cases[] = {{"bonus_chest", "golden_chest", 1}, {"hell_jailed_cat", "cat_cage", 1},
                          {"duck", "npc", 1}, {"end_portal", "end_portal_frame", 12}, {"viewpoint", "", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout);
        // Stops the test when the layout is missing, because `at` below would throw.
        ASSERT_TRUE(c.sources.count(k.layout));
        const auto& bonus = c.sources.at(k.layout).layout.bonus;
        const auto& palette = c.paletteFiles.at(c.PaletteShownWith(k.layout));
        EXPECT_EQ(bonus.size(), k.count);
        for (const auto& b : bonus) EXPECT_EQ(palette.at(static_cast<size_t>(b.id)), k.object);
    }
}

TEST(ContentSet, CharactersCoverEveryBoostTypeAndBonusFloor) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    const auto& all = c.characters["characters"];
    if (all.size() < 10 || all.size() > 15) faults.push_back("characters: " + std::to_string(all.size()) + " characters, expected 10 to 15");
    std::set<int> boosts, floors;
    int cats = 0, taps = 0, bonusCharacters = 0;
    const std::set<std::string> bonusNames = {"bonus_chest", "hell_jailed_cat", "end_portal", "viewpoint", "duck"};
    for (const auto& [name, ch] : all.items()) {
        boosts.insert(ch["bonus"].get<int>());
        floors.insert(ch["floor"].get<int>());
        cats += ch["mesh"] == "cat";
        taps += ch.value("tap", false);
        // Types run from 0 to 7, and -1 is accepted as well. The coverage loop further down asks
        // for 0 to 7, so a character with -1 fills no type's place.
        if (ch["floor"].get<int>() < -1 || ch["floor"].get<int>() > 7) faults.push_back("characters: " + name + " has no such floor type");
        // The checks below need the character's own layout, so those that concern all characters
        // have to stay above this line.
        if (!ch.contains("layout")) continue;
        ++bonusCharacters;
        // A character's own floor must count as a bonus floor and be decoded with the bonus floors.
        std::string layout = ch["layout"]["layout"];
        if (!bonusNames.count(layout)) faults.push_back("characters: " + name + " layout " + layout + " is not a bonus floor");
        if (!c.IsMainPalette(ch["layout"]["palette"])) faults.push_back("characters: " + name + " palette is in no tier's main list");
    }
    for (int kind = 0; kind <= 4; ++kind)
        if (!boosts.count(kind)) faults.push_back("characters: no character with boost kind " + std::to_string(kind));
    for (int type = 0; type < 8; ++type)
        if (!floors.count(type)) faults.push_back("characters: floor type " + std::to_string(type) + " has no character");
    if (cats == 0 || taps == 0 || bonusCharacters == 0) faults.push_back("characters: needs cats, tap and bonus-floor characters");
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ContentSet, CostTableIsTenByTenAndEveryTypeAboveTheFirstCostsALowerResource) {
    const ContentSet& c = Content();
    // These sizes are asserted and not just expected, because the loops below index the table
    // directly and would read past a short line.
    ASSERT_EQ(c.costTable.size(), 10u) << "cost_and_profit: 10 lines of 10 tab-separated integers";
    for (size_t i = 0; i < 10; ++i) ASSERT_EQ(c.costTable[i].size(), 10u) << "cost_and_profit: line " << i + 1;
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE("type " + std::to_string(j));
        EXPECT_GT(c.costTable[static_cast<size_t>(j)][static_cast<size_t>(j)], 0) << "a floor yields its resource";
        int costs = 0;
        // The first index is the resource, the second the floor type. For type 2 this looks at
        // entries [0][2] and [1][2] and counts the negative ones, which are costs. One lower
        // resource with a cost is enough; for type 0 the loop does not run and both sides of the
        // check are false.
        for (int i = 0; i < j; ++i) costs += c.costTable[static_cast<size_t>(i)][static_cast<size_t>(j)] < 0;
        EXPECT_EQ(costs > 0, j > 0) << "type 0 is free, every other type costs lower resources";
    }
}

TEST(ContentSet, PreviewsAndSkinsNameKnownTiersBlocksAndLayouts) {
    const ContentSet& c = Content();
    std::vector<std::string> faults;
    for (const auto& tier : c.palettes["order"]) {
        // A tier needs a preview under its own name, and the blocks in its "main" list are checked
        // just when that preview exists, so a missing preview is told as one fault.
        const auto& preview = c.tiersPreview["preview"];
        if (!preview.contains(tier.get<std::string>())) faults.push_back("tiers_preview: no preview of tier " + tier.get<std::string>());
        else
            for (const auto& b : preview[tier.get<std::string>()]["main"])
                if (!c.IsBlock(b)) faults.push_back("tiers_preview: " + b.get<std::string>() + " is no block");
    }
    for (const auto& b : c.tiersPreview["loading"])
        if (!c.IsBlock(b)) faults.push_back("tiers_preview: loading block " + b.get<std::string>() + " is no block");
    if (c.skins["types"].size() != 8) faults.push_back("skins: types must hold 8 lists");
    // The count above shows there is a list for each of the 8 types; this shows that none of them
    // is empty.
    for (const auto& list : c.skins["types"])
        if (list.empty()) faults.push_back("skins: a floor type has no skins");
    for (const auto& [layout, list] : c.skins["layouts"].items())
        if (!c.sources.count(layout)) faults.push_back("skins: layouts names the unknown layout " + layout);
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

} // namespace
