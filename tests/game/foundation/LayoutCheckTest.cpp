/*
 * Checks LayoutCheck on two levels. The geometry tests build floors in memory and look for size,
 * bounds and wall-walk faults. The folder tests write a small valid content folder, damage one
 * aspect of it and run CheckFolder, which returns its findings as a list of error texts. The
 * damage has to come before CheckFolder, because the check reads the files from disk.
 */
#include "game/foundation/LayoutCheck.h"

#include <fstream>

#include <gtest/gtest.h>

#include "game/foundation/LayoutJson.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The walls of a size.x by size.z rectangle's rim, walked in order from (0, 0).
std::vector<BlockType> Rim(int sx, int sz, int id = 1) {
    std::vector<BlockType> walls;
    auto add = [&](int x, int z) { walls.push_back({id, x, 0, z, 0, 0, 0, 0, std::nullopt}); };
    // The ranges of the four loops are offset so that each corner is added once. A 5 by 5 rim has
    // 16 walls, 2 * (5 + 5) - 4.
    for (int z = 0; z < sz; ++z) add(0, z);
    for (int x = 1; x < sx; ++x) add(x, sz - 1);
    for (int z = sz - 2; z >= 0; --z) add(sx - 1, z);
    for (int x = sx - 2; x >= 1; --x) add(x, 0);
    return walls;
}

// The smallest floor these tests treat as sound: a closed rim with id 1 and one tile with id 0.
// Both ids fit a palette of two entries.
Floor Room(int sx, int sy, int sz) {
    Floor floor;
    floor.size = {sx, sy, sz};
    floor.layout.outerWalls = Rim(sx, sz);
    floor.layout.floor = {{0, 1, 0, 1, 0, 0, 0, 0, std::nullopt}};
    return floor;
}

// Looks for a part of a message, so the tests do not depend on the full wording.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& problem : problems) {
        if (problem.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(LayoutCheckGeometry, AClosedRimPassesEveryPlacement) {
    EXPECT_TRUE(LayoutCheck::CheckGeometry(Room(6, 4, 5), "room").empty());
    // This is just within the limits: the next test shows that 20 rows or a width of 31 is
    // reported.
    EXPECT_TRUE(LayoutCheck::CheckGeometry(Room(30, 19, 30), "full").empty());
}

TEST(LayoutCheckGeometry, FindsSizeAndBoundsFaults) {
    struct Case {
        const char* what;
        Floor floor;
        const char* expect;
    };
    Floor tall = Room(5, 20, 5);
    Floor wide = Room(31, 3, 5);
    Floor outside = Room(5, 3, 5);
    // x runs from 0 to 4 in a room 5 wide, so 5 is the first value outside.
    outside.layout.furniture = {{0, 5, 0, 1, 0, 0, 0, 0, std::nullopt}};
    Floor stairsHigh = Room(5, 3, 5);
    stairsHigh.layout.stairs = {{0, 1, 1, 1, 0, 0, 0, 0, std::nullopt}};
    Floor stairsLow = Room(5, 3, 5);
    // With three rows the lowest level for stairs is 1 - 3 = -2, so this floor must pass, while
    // level 1 above fails.
    stairsLow.layout.stairs = {{0, 1, -2, 1, 0, 0, 0, 0, std::nullopt}};
    const Case cases[] = {
        {"20 rows", tall, "20 rows"},
        {"31 wide", wide, "30 by 30"},
        {"furniture past x", outside, "furniture[0]"},
        {"stairs above the top level", stairsHigh, "stairs[0]"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Mentions(LayoutCheck::CheckGeometry(c.floor, "f"), c.expect)) << c.what;
    }
    EXPECT_TRUE(LayoutCheck::CheckGeometry(stairsLow, "f").empty())
        << "stairs reach down to level 1 - size.y";
}

TEST(LayoutCheckGeometry, WallsTheWalkCannotReachAreReported) {
    Floor gap = Room(6, 3, 6);
    // Indexes 0 to 5 are the side at x = 0 and 6 is (1, 5), so this removes the wall at (2, 5).
    gap.layout.outerWalls.erase(gap.layout.outerWalls.begin() + 7);  // break the rim once
    EXPECT_TRUE(Mentions(LayoutCheck::CheckGeometry(gap, "gap"), "wall walk misses"));
    Floor island = Room(6, 3, 6);
    // The wall at (3, 3) touches no part of the rim, so the walk does not get to it, and it is the
    // one cell reported.
    island.layout.outerWalls.push_back({1, 3, 0, 3, 0, 0, 0, 0, std::nullopt});
    EXPECT_EQ(LayoutCheck::UnreachedWalls(island, 0, false, false), std::vector<std::string>({"(3, 3)"}));
}

// A content folder written into a temporary directory: layout sources and game data.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("layoutcheck_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Write(
            "data/palettes.json",
            R"({"order": ["t0"], "tiers": {"t0": {"main": ["p_small", "p_big"]}, "bonus": {"main": ["p_gold"]}}})");
        // The palettes hold two, three and four entries, so id 2 is outside p_small but inside the
        // other two.
        Write("data/Floors/Palettes/p_small.json", R"({"palette": ["tile", "wall"]})");
        Write("data/Floors/Palettes/p_big.json", R"({"palette": ["tile", "wall", "lamp"]})");
        Write("data/Floors/Palettes/p_gold.json", R"({"palette": ["tile", "wall", "lamp", "chest"]})");
        Write("data/layouts.json", R"({"order": ["homes"], "types": {"homes": ["flat"]}})");
        Write("data/bonus_floors.json", R"({"floors": [{"layout": "vault", "palette": "p_gold"}]})");
        Write("data/characters.json", R"({"characters": {}})");
        Write("data/blocks.json", R"({"prefabs": {"window": {}}, "materials": {"brick": {}},
                                  "blocks": {"tile": {}, "wall": {}, "lamp": {}, "error": {}}})");
        WriteLayout("hall", Room(5, 3, 5));
        WriteLayout("flat", Room(5, 3, 5));
        WriteLayout("vault", Room(5, 3, 5));
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& rel, const std::string& text) {
        // An output stream does not create folders, and without them the write would fail
        // silently.
        fs::create_directories((dir / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // check reads it.
        std::ofstream(dir / rel) << text;
    }
    void WriteLayout(const std::string& name, const Floor& floor) {
        Write("layouts/" + name + ".json", LayoutJson::ToJson(floor).dump());
    }

    fs::path dir;
};

TEST_F(ContentFolder, SoundContentPasses) {
    LayoutCheckReport report = LayoutCheck::CheckFolder(dir);
    // The message is evaluated just when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
}

TEST_F(ContentFolder, IdsAreCheckedAgainstThePalettesALayoutMeets) {
    Floor lamp = Room(5, 3, 5);
    lamp.layout.furniture = {{2, 2, 0, 2, 0, 0, 0, 0, std::nullopt}};
    WriteLayout("flat", lamp);   // type layouts meet p_small, which has two entries
    WriteLayout("vault", lamp);  // bonus layouts meet their own palette only
    LayoutCheckReport report = LayoutCheck::CheckFolder(dir);
    // One error means that the same furniture in vault was accepted and that p_big raised no
    // complaint for flat.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_TRUE(Mentions(report.errors, "flat: furniture[0] has id 2, outside palette 'p_small'"));
}

TEST_F(ContentFolder, ItemsMustNameBlockKinds) {
    Floor items = Room(5, 3, 5);
    // The name brick_window is not listed in blocks.json, but brick is a material and window a
    // prefab there, and the pair is accepted. Sofa matches nothing.
    items.layout.furniture = {{0, 2, 0, 2, 0, 0, 0, 0, std::string("brick_window")},
                              {0, 2, 0, 3, 0, 0, 0, 0, std::string("sofa")}};
    WriteLayout("flat", items);
    LayoutCheckReport report = LayoutCheck::CheckFolder(dir);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_TRUE(Mentions(report.errors, "furniture[1]: item 'sofa'"));
}

TEST_F(ContentFolder, MissingFilesAndLayoutsAreNamed) {
    fs::remove(dir / "data/Floors/Palettes/p_big.json");
    fs::remove(dir / "layouts/vault.json");
    // The text ends in the middle of an object, so it cannot be parsed. The three faults are
    // expected in one report, which means that the check goes on after the first.
    Write("layouts/broken.json", "{\"size\": ");
    LayoutCheckReport report = LayoutCheck::CheckFolder(dir);
    EXPECT_TRUE(Mentions(report.errors, "p_big.json: missing"));
    EXPECT_TRUE(Mentions(report.errors, "layout 'vault' has no source file"));
    EXPECT_TRUE(Mentions(report.errors, "broken.json"));
}

TEST_F(ContentFolder, MoreThan255NamesFail) {
    std::string list;
    for (int i = 0; i < 253; ++i) {
        std::string name = "l" + std::to_string(i);
        list += (i ? ", \"" : "\"") + name + "\"";
        WriteLayout(name, Room(5, 3, 5));
    }
    // This replaces the list that named flat, yet flat still counts, as does hall, which no list
    // names: their source files remain in the folder.
    Write("data/layouts.json", "{\"order\": [\"homes\"], \"types\": {\"homes\": [" + list + "]}}");
    // 253 + hall, flat and vault layouts and 3 palettes: 259 names.
    EXPECT_TRUE(Mentions(LayoutCheck::CheckFolder(dir).errors, "259 distinct"));
}

}  // namespace
}  // namespace game
