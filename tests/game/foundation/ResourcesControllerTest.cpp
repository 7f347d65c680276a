/*
 * Checks that the game's data tables load into ResourcesController, that its lookups answer by
 * tier, palette and layout, and that faulty data is refused with a message naming the place. A
 * shared fixture supplies a small set of data files, scripted random draws and a fixed mesh
 * source, then runs the load. Tests that need other data overwrite a file before loading, because
 * the tables are read during the load. The tests outside the fixture choose the static resource
 * root themselves and set it back at the end.
 */
#include "game/foundation/ResourcesController.h"

#include <deque>

#include <gtest/gtest.h>

#include "engine/core/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/foundation/Controller.h"
#include "game/foundation/GameDataReader.h"
#include "game/foundation/Localization.h"
#include "tests/game/foundation/GameDataFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

// A loader over the fixture with scripted draws and a one-quad mesh for the "window" model.
class Loader : public ::testing::Test {
protected:
    // Sets the localization and both hooks before resources.Load(), because the load itself uses
    // them. A test that wants different data has to write its files before calling this.
    void Load() {
        // This pointer is static and outlives a test, so whatever an earlier test left in it is
        // dropped before the load.
        Controller::localization = nullptr;
        resources.localization = &localization;
        // Notes the range asked for, then answers with the front of draws, or with min once the
        // queue is empty. A test therefore scripts only the draws it cares about. The scripted
        // value is not checked against the range, so it has to fit.
        resources.randomRange = [this](int min, int max) {
            ranges.push_back({min, max});
            int value = draws.empty() ? min : draws.front();
            if (!draws.empty()) draws.pop_front();
            return value;
        };
        // Only the window and lamp models get a mesh, a single triangle. Other paths give nullptr,
        // which is how the tests reach the handling of a mesh file that cannot be found.
        resources.meshLoader = [](const std::string& path) -> std::shared_ptr<engine::MeshData> {
            if (path != "Models/Blocks/window" && path != "Models/Blocks/lamp") return nullptr;
            auto mesh = std::make_shared<engine::MeshData>();
            mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
            mesh->uv0 = {{0, 0}, {0.5f, 0}, {0, 0.5f}};
            mesh->indices = {0, 1, 2};
            return mesh;
        };
        resources.Load();
    }

    // Returns the text of the exception, or an empty string when the load went through. Searching
    // the empty string for an expected message finds nothing, so a load that wrongly succeeds
    // fails the calling test too.
    std::string LoadError() {
        try {
            Load();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // Declared before the loader, so it is built first and destroyed last, and the data outlives
    // the object that reads it.
    GameDataFixture data;
    Localization localization;
    ResourcesController resources;
    std::deque<int> draws;
    // One {min, max} pair per draw in call order, including draws answered by the empty-queue
    // default.
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(Loader, LoadsEveryTableInOrder) {
    Load();
    EXPECT_EQ(Controller::resources, &resources);
    EXPECT_EQ(resources.palettes.size(), 7u);
    // The ground floor's layout, those of the floor types and those of the bonus floors all land
    // in one map, keyed by name.
    for (const char* layout : {"hall", "flat", "loft", "barn", "bonus_chest", "viewpoint"}) {
        EXPECT_TRUE(resources.floors.count(layout)) << layout;
    }
    EXPECT_EQ(resources.LoadFloor("flat")->size, glm::ivec3(3, 2, 3));
    ASSERT_EQ(resources.characters.size(), 2u);
    EXPECT_EQ(resources.characters[0]->displayedName, "Ginger");
    EXPECT_EQ(resources.characters[1]->displayedName, "") << "no entry gives an empty name";
    ASSERT_EQ(resources.bonusFloorCharacters.size(), 1u);
    EXPECT_EQ(resources.bonusFloorCharacters[0].info->name, "ginger");
    ASSERT_EQ(resources.tapCharacters.size(), 1u);
    EXPECT_EQ(resources.tapCharacters[0]->name, "farmer");
    EXPECT_TRUE(localization.IsInit());
    EXPECT_TRUE(resources.IsLoaded());
}

TEST_F(Loader, BuildsBlockKinds) {
    Load();
    const MeshBlock& window = *resources.blocks.at("brick_window");
    EXPECT_EQ(window.type, BlockModelType::DOOR);
    EXPECT_EQ(window.sound, "stone");
    EXPECT_TRUE(window.walkthrough);
    ASSERT_TRUE(window.mesh);
    // The mesh source gives this corner the uv (0.5, 0). The tile at column 3, row 1 of a 32 by 32
    // grid adds (3/32, 1/32), so the result is (0.59375, 0.03125).
    EXPECT_FLOAT_EQ(window.mesh->uv0[1].x, 0.5f + 3 / 32.0f) << "uvs moved onto the material's tile";
    EXPECT_FLOAT_EQ(window.mesh->uv0[1].y, 1 / 32.0f);
    const MeshBlock& wall = *resources.blocks.at("wall");
    EXPECT_EQ(wall.group, BlockGroup::SOLID) << "a material makes the block solid";
    EXPECT_EQ(wall.type, BlockModelType::TRANSLUCENT) << "the model type follows the group text";
    EXPECT_EQ(wall.texture, TextureParam(TextureCoordinates{3, 1}));
    EXPECT_EQ(resources.blocks.at("painting")->type, BlockModelType::PAINTING);
    EXPECT_EQ(resources.blocks.at("lamp")->type, BlockModelType::CUSTOM);
    EXPECT_EQ(resources.blocks.at("lamp")->group, BlockGroup::FURNITURE);
    EXPECT_EQ(resources.blocks.at("tile")->type, BlockModelType::BLOCK);
    EXPECT_EQ(resources.blocks.at("tile")->texture.top, (TextureCoordinates{1, 2}));
}

TEST_F(Loader, PalettePickNeverRepeatsForTheSameIndex) {
    Load();
    // The first five values serve the five picks below. Tier 0 holds red, sand and grey in that
    // order: 1 gives sand, the repeated 1 moves on to 2 and gives grey, and 2 repeats the last
    // pick, so it wraps to 0 and gives red.
    draws = {1, 1, 2, 1, 1, 0, 0};
    std::vector<std::string> picks;
    picks.push_back(resources.GetRandomPaletteForTier(0).paletteName);  // draw 1
    picks.push_back(resources.GetRandomPaletteForTier(0).paletteName);  // draw 1 again: moved on to 2
    picks.push_back(resources.GetRandomPaletteNameForTier(0));          // draw 2 repeats 2: wraps to 0
    picks.push_back(resources.GetRandomPaletteNameForTier(9));          // past the last tier, new index
    // The last pick is remembered per index passed in, not per tier. Indices 9 and 10 both end up
    // in the last tier, yet draw 1 may give smoke for each of them.
    picks.push_back(resources.GetRandomPaletteNameForTier(10));  // same tier, another index: may repeat
    EXPECT_EQ(picks, std::vector<std::string>({"sand", "grey", "red", "smoke", "smoke"}));
    // Three palettes ask for the range 0 to 3, so the upper bound is exclusive, as the randomRange
    // hook must respect.
    EXPECT_EQ(ranges.front(), std::make_pair(0, 3));
    PaletteSettings settings = resources.GetRandomPaletteForTier(1);
    EXPECT_EQ(settings.paletteName, "oak") << "a single palette comes back every time";
    EXPECT_EQ(resources.GetRandomPaletteForTier(1).paletteName, "oak");
    EXPECT_EQ(settings.tierName, "t1");
}

TEST_F(Loader, LayoutIndexRules) {
    Load();
    struct Case {
        const char* layout;
        int index;
    };
    // A result below zero is not a position in the type order: five special layouts give -1 and
    // cake gives -2. Callers have to tell these apart from real indices before using the value to
    // look up a list.
    for (Case c : {Case{"hall", 0}, Case{"flat", 0}, Case{"barn", 1}, Case{"loft", 0}, Case{"duck", -1},
                   Case{"bonus_chest", -1}, Case{"viewpoint", -1}, Case{"end_portal", -1},
                   Case{"hell_jailed_cat", -1}, Case{"cake", -2}}) {
        EXPECT_EQ(resources.GetIndexByLayoutName(c.layout), c.index) << c.layout;
    }
    // The second layout in the list of homes is loft, so a draw of 1 selects it.
    draws = {1};
    EXPECT_EQ(resources.GetRandomLayoutForType(1), "loft");
    // There are 8 floor types, numbered 0 to 7, so 8 is the first index past the end. Unlike a
    // tier index, a type index is not brought back to the last entry.
    EXPECT_THROW(resources.GetRandomLayoutForType(8), std::out_of_range);
    EXPECT_THROW(resources.GetRandomLayoutForType(-1), std::out_of_range);
}

TEST_F(Loader, TierAndPaletteLookups) {
    Load();
    // Index 7 lies past the last tier and is answered with that tier, t2. The preview lookup below
    // follows the same rule.
    EXPECT_EQ(resources.GetNameOfTier(7), "t2");
    EXPECT_EQ(resources.GetTierPreview(7), std::vector<std::string>({"wall", "lamp"}));
    // Index 1 is a real tier, but asking for its preview throws. The load accepts a tier without a
    // preview, and the error comes only at the lookup.
    EXPECT_THROW(resources.GetTierPreview(1), GameDataError);
    EXPECT_EQ(resources.GetPaletteSettings("gold").tierName, "bonus");
    EXPECT_EQ(resources.GetPaletteSettings("red").tierName, "t0") << "the first tier in file order";
    EXPECT_THROW(resources.GetPaletteSettings("gift"), GameDataError) << "bonus lists are never loaded";
    // This lookup also searches the bonus lists, so it finds gift in t1 although
    // GetPaletteSettings has just refused that palette. A name found nowhere gives nullopt instead
    // of an exception.
    EXPECT_EQ(resources.GetTierNameByPalette("gift"), "t1");
    EXPECT_EQ(resources.GetTierNameByPalette("nowhere"), std::nullopt);
    // Assigned after the load, so it affects only the lookups below. CAKE has an entry and
    // resolves to its layout, viewpoint; PIZZA has none and falls back to bonus_chest.
    resources.oddFloors = {OddFloor{NextFloorType::CAKE, "viewpoint", "", "", ""}};
    EXPECT_EQ(resources.GetRandomBonusLevel(NextFloorType::RANDOM).layout, "bonus_chest");
    EXPECT_EQ(resources.GetRandomBonusLevel(NextFloorType::RANDOM_BONUS).layout, "bonus_chest");
    EXPECT_EQ(resources.GetLayoutName(NextFloorType::CAKE), "viewpoint");
    EXPECT_EQ(resources.GetLayoutName(NextFloorType::PIZZA), "bonus_chest");
    EXPECT_THROW(resources.LoadFloor("nowhere"), GameDataError);
}

// Every data fault stops the load with an error naming the file and the entry.
TEST_F(Loader, DataFaultsNameTheFileAndEntry) {
    // Each row replaces one data file and gives a part of the message the load must fail with. The
    // rest of the fixture data stays as it was, so the fault can only come from the replaced text.
    struct Case {
        const char* what;
        const char* resource;
        const char* text;
        const char* message;
    };
    // The order of the checks matters here. The rows for an empty list, a type without a list and
    // the layout 'attic' also name fewer than 8 floor types, yet expect the more specific message,
    // so list contents must be checked before the number of types.
    const Case cases[] = {
        {"no bonus tier", "palettes", R"({"order": ["t0"], "tiers": {"t0": {"main": ["red"]}}})",
         "the tier \"bonus\" is missing"},
        {"empty tier", "palettes",
         R"({"order": ["t0"], "tiers": {"t0": {"main": []}, "bonus": {"main": ["red"]}}})",
         "palettes: tiers.t0.main: is empty"},
        {"empty tier order", "palettes", R"({"order": [], "tiers": {"bonus": {"main": ["red"]}}})",
         "lists no tiers"},
        {"missing palette file", "palettes",
         R"({"order": ["t0"], "tiers": {"t0": {"main": ["pink"]}, "bonus": {"main": ["red"]}}})",
         "Floors/Palettes/pink"},
        {"empty layout list", "layouts", R"({"order": ["homes"], "types": {"homes": []}})",
         "layouts: types.homes: lists no layouts"},
        {"ordered type without list", "layouts",
         R"({"order": ["homes", "shops"], "types": {"homes": ["flat"]}})", "layouts: order[1]"},
        {"missing layout", "layouts", R"({"order": ["homes"], "types": {"homes": ["flat", "attic"]}})",
         "layouts: types.homes[1]: layout 'attic'"},
        {"bonus floor with an unloaded palette", "bonus_floors",
         R"({"floors": [{"layout": "viewpoint", "palette": "gift"}]})",
         "bonus_floors: floors[0]: palette 'gift'"},
        {"no plain bonus floor", "bonus_floors", R"({"floors": [{"layout": "viewpoint", "palette": "gold"}]})",
         "bonus_floors: floors: the bonus floor \"bonus_chest\" is missing"},
        {"no viewpoint", "bonus_floors", R"({"floors": [{"layout": "bonus_chest", "palette": "gold"}]})",
         "bonus_floors: floors: the bonus floor \"viewpoint\" is missing"},
        {"too few floor types", "layouts", R"({"order": ["homes"], "types": {"homes": ["flat"]}})",
         "layouts: order: lists 1 floor types; the game builds 8"},
        {"wrong kind", "characters", R"({"characters": {"ginger": {"rank": "high"}}})",
         "characters.ginger.rank"},
        {"character's own layout not loaded", "characters",
         R"({"characters": {"ginger": {"layout": {"layout": "attic", "palette": "gold"}}}})",
         "characters: ginger.layout: layout 'attic' is not loaded"},
        {"character's own palette missing", "characters",
         R"({"characters": {"ginger": {"layout": {"layout": "bonus_chest", "palette": "pink"}}}})",
         "characters: ginger.layout: palette 'pink' is not a main palette of a tier"},
        {"no error block", "blocks", R"({"blocks": {"tile": {}}})", "the block \"error\" is missing"},
        {"unknown material", "blocks", R"({"blocks": {"error": {}, "tile": {"material": "clay"}}})",
         "blocks.tile.material"},
        {"broken JSON", "tiers_preview", "{\"preview\": ", "tiers_preview: not valid JSON"},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps the text written for one fault from carrying over into
        // the next.
        GameDataFixture fresh;
        fresh.Write(c.resource, c.text);
        ResourcesController loader;
        Localization names;
        loader.localization = &names;
        // A mesh is returned for whatever path is asked, so no complaint about a missing mesh can
        // get in ahead of the fault under test.
        loader.meshLoader = [](const std::string&) { return std::make_shared<engine::MeshData>(); };
        try {
            loader.Load();
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << c.what << " loaded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_FALSE(loader.IsLoaded()) << c.what;
    }
}

TEST_F(Loader, TruncatedLayoutIsRejectedWithItsName) {
    // The length 4 is passed because the literal contains a zero byte; without it the string would
    // end there and hold only 3 bytes.
    data.WriteBytes("Floors/Layouts/Binary/loft", std::string("\x03\x02\x03\x00", 4));
    std::string error = LoadError();
    // The message carries both the place that lists the layout, the second entry of homes, and the
    // name of the layout that could not be read.
    EXPECT_NE(error.find("layouts: types.homes[1]: Layout 'loft'"), std::string::npos) << error;
}

TEST_F(Loader, LayoutIdsMustFitEveryPaletteTheyMeet) {
    // With one entry the only valid id is 0, so id 1 is out of range. The check has to pair
    // layouts with the palettes they can be built from, since each file is well formed on its own.
    data.Write("Floors/Palettes/smoke", R"({"palette": ["tile"]})");  // the fixture layouts use id 1
    std::string error = LoadError();
    EXPECT_NE(
        error.find("the ground floor: layout 'hall' uses palette id 1, past palette 'smoke' of 1 entries"),
        std::string::npos)
        << error;
}

// An odd floor is built from its bonus floor, by the first entry of its kind.
TEST_F(Loader, OddFloorsNeedABonusFloorOfTheirLayoutAndAKindOfTheirOwn) {
    // Each row breaks one rule and keeps the other: PIZZA is a new kind with a layout that is no
    // bonus floor, while the second CAKE has a proper bonus layout but repeats a kind.
    const struct {
        NextFloorType second;
        const char* layout;
        const char* message;
    } cases[] = {
        {NextFloorType::PIZZA, "pizza", "odd floors[1]: layout 'pizza' is not a bonus floor of bonus_floors"},
        {NextFloorType::CAKE, "bonus_chest", "odd floors[1]: its kind is already that of odd floors[0]"},
    };
    for (const auto& c : cases) {
        ResourcesController loader;
        loader.localization = &localization;
        loader.meshLoader = [](const std::string&) { return std::make_shared<engine::MeshData>(); };
        // Set before Load, which checks the list. The first entry is valid, so the messages must
        // point at index 1.
        loader.oddFloors = {OddFloor{NextFloorType::CAKE, "viewpoint", "", "", ""},
                            OddFloor{c.second, c.layout, "", "", ""}};
        try {
            loader.Load();
            ADD_FAILURE() << c.message << ": loaded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// The odd floors of the game data are read by kind name, with every field there.
TEST_F(Loader, OddFloorsAreReadByKindAndNameTheEntryAtFault) {
    data.Write("odd_floors", R"({"floors": [{"floor": "PIGEON", "layout": "viewpoint", "translationKey": "viewpoint",
        "iconSprite": "odd_pigeon", "imageSprite": "odd_pigeon_big"}]})");
    // Reading is static and needs no loader. It parses the entries only; whether a layout is a
    // bonus floor is checked later by Load.
    std::vector<OddFloor> read = ResourcesController::ReadOddFloors();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].floor, NextFloorType::PIGEON);
    EXPECT_EQ(read[0].layout, "viewpoint");
    EXPECT_EQ(read[0].imageSprite, "odd_pigeon_big");

    const struct {
        const char* text;
        const char* message;
    } faults[] = {
        {R"({"floors": [{"floor": "BONUS", "layout": "cake", "translationKey": "cake", "iconSprite": "a", "imageSprite": "b"}]})",
         "odd_floors: floors[0].floor: 'BONUS' is not an odd floor's kind"},
        {R"({"floors": [{"floor": "CAKE", "layout": "cake", "translationKey": "cake", "iconSprite": "a"}]})",
         "odd_floors: floors[0].imageSprite: is missing"},
        {R"({"floors": {"floor": "CAKE"}})", "odd_floors: floors: is not an array"},
    };
    for (const auto& fault : faults) {
        // Overwrites the same file on each pass, so every read sees only the text of its own row.
        data.Write("odd_floors", fault.text);
        try {
            ResourcesController::ReadOddFloors();
            ADD_FAILURE() << fault.message << ": read";
        } catch (const GameDataError& error) {
            EXPECT_NE(std::string(error.what()).find(fault.message), std::string::npos) << error.what();
        }
    }
}

// What the game draws in place of a missing piece is logged with the file or name at fault: a
// palette entry that names no block kind (the block "error" stands in) and a furniture, door or
// character block whose mesh file is missing.
TEST_F(Loader, StandInsForMissingBlocksAndMeshesAreLogged) {
    data.Write("Floors/Palettes/sand", R"({"palette": ["tile", "wal"]})");
    // The entry wall has no group and still needs a mesh file, like the door and the npc. The
    // solid tile and the painting need none, which the negative checks below rely on.
    data.Write("blocks", R"({"blocks": {"tile": {"group": "solid"}, "wall": {}, "error": {},
                             "arch": {"group": "door"}, "cow": {"group": "npc"}, "painting": {}}})");
    // Created before Load, so that the warnings given during the load are captured.
    tests::LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING,
                             "Floors/Palettes/sand: palette[1] 'wal' is no block kind; the block \"error\" stands in"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "blocks: blocks.arch: the mesh Models/Blocks/arch is missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "blocks: blocks.cow: the mesh Models/Blocks/cow is missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "blocks: blocks.wall: the mesh Models/Blocks/wall is missing"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::WARNING, "blocks.tile")) << "a solid block is a textured cube";
    EXPECT_FALSE(log.Contains(engine::LogLevel::WARNING, "blocks.painting")) << "a painting has a mesh of its own";
    EXPECT_FALSE(log.Contains(engine::LogLevel::WARNING, "'tile'"));
}

TEST_F(Loader, PrefabWithoutMeshIsAnError) {
    // The same missing mesh that only logs a warning for a block stops the load when it belongs to
    // a prefab.
    data.Write("blocks", R"({"prefabs": {"arch": {}}, "materials": {"brick": {}}, "blocks": {"error": {}}})");
    EXPECT_NE(LoadError().find("blocks: prefabs.arch: the mesh Models/Blocks/arch is missing"),
              std::string::npos);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The shipped content loads whole: every palette, layout, block kind and character, with nothing
// standing in for a missing piece.
TEST(ShippedContent, LoadsWithoutErrors) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    Controller::localization = nullptr;
    Localization localization;
    ResourcesController resources;
    // No mesh or random hook is set here, so the loader works with its own defaults on the real
    // files.
    resources.localization = &localization;
    tests::LogCapture log;
    // ASSERT rather than EXPECT, because the checks below make sense only on tables that loaded
    // completely.
    ASSERT_NO_THROW(resources.Load());
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::WARNING) << entry.message;
    }
    EXPECT_TRUE(resources.floors.count("hall"));
    EXPECT_TRUE(resources.blocks.count("error"));
    for (const auto& [type, names] : resources.allLayouts.types) {
        for (const std::string& name : names) EXPECT_TRUE(resources.floors.count(name)) << name;
    }
    // The skins need as many types as the layout order, so adding a floor type to one file means
    // adding it to the other.
    EXPECT_EQ(ResourcesController::LoadSkins().types.size(), resources.allLayouts.order.size());
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Materials are cached by name, separately for the lit and the unlit template. Both templates must
// be set before the first request; until then the lookup throws a logic_error.
TEST(ChestMaterials, OneCopyPerNameAndTemplate) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    ResourcesController resources;
    EXPECT_THROW(resources.GetChestMaterial("chest"), std::logic_error) << "no template set";
    resources.defaultMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "chest");
    resources.unlitMaterial =
        std::make_shared<engine::Material>(engine::Shader::Find("Unlit"), "chest_unlit");
    auto first = resources.GetChestMaterial("golden_chest");
    // Compares shared pointers, so a second request must return the same object and not an equal
    // copy.
    EXPECT_EQ(resources.GetChestMaterial("golden_chest"), first);
    EXPECT_NE(first, resources.defaultMaterial) << "the template itself is never changed";
    EXPECT_NE(resources.GetUnlitChestMaterial("golden_chest"), first);
    EXPECT_NE(resources.GetChestMaterial("red_chest"), first);
    EXPECT_THROW(resources.GetChestMaterial("no_such_chest"), std::exception);
    engine::Resources::SetRoot({});
}

TEST(TextResources, SplitDropsEmptyLines) {
    tests::TempFolder folder("split");
    // The carriage return is stripped from "one", the empty second line is dropped, and "three"
    // counts although no line break follows it.
    folder.Write("list.txt", "one\r\n\ntwo\nthree");
    engine::Resources::SetRoot(folder.Path());
    EXPECT_EQ(ResourcesController::ReadFromResourcesAndSplit("list"),
              std::vector<std::string>({"one", "two", "three"}));
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace game
