#include <algorithm>
#include <future>
#include <string>

#include "tests/game/scene/NpcFixture.h"

namespace game {
namespace {

using NpcControllerTest = NpcFixture;

bool Contains(const std::vector<glm::vec2>& cells, glm::vec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST_F(NpcControllerTest, TheWalkMapMarksTilesWallsDoorsBedsAndWhatStandsInTheWay) {
    auto floor = Floor({2, 2}, {10, 10},
                       {{"wall", 2, 1, 5},
                        {"oak_door", 12, 1, 12},  // a door where there is no tile: walkable, no goal
                        {"oak_door", 10, 1, 10},  // a door on a tile: a goal like free floor
                        {"red_bed", 6, 1, 6, 0},
                        {"red_bed", 8, 1, 3, 90},
                        {"rug", 4, 1, 4},
                        {"wall", 5, 0, 5},  // the tile level never blocks
                        {"wall", 7, 3, 7},  // nor what stands above the two walking levels
                        {"wall", 9, 2, 9},
                        {"unknown_block", 3, 2, 8},  // an unknown name falls back to "error", which blocks
                        {"red_bed", 0, 1, 20, 0}});  // its foot would lie off the grid
    npcs->GenerateMapAndFreeCellsByBlockSequence(*floor);
    struct Case {
        int x, z, code;
        bool goal;
    };
    const Case cases[] = {
        {3, 3, NpcController::POSSIBLE, true},     {0, 0, NpcController::NOT_ENABLED, false},
        {2, 5, NpcController::NOT_ENABLED, false}, {12, 12, NpcController::DOOR, false},
        {6, 6, NpcController::NOT_ENABLED, false}, {5, 6, NpcController::BED_SECOND_CELL, false},
        {8, 3, NpcController::NOT_ENABLED, false}, {8, 4, NpcController::BED_SECOND_CELL, false},
        {4, 4, NpcController::POSSIBLE, true},     {5, 5, NpcController::POSSIBLE, true},
        {7, 7, NpcController::POSSIBLE, true},     {9, 9, NpcController::NOT_ENABLED, false},
        {3, 8, NpcController::NOT_ENABLED, false}, {0, 20, NpcController::NOT_ENABLED, false},
        {10, 10, NpcController::DOOR, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(npcs->MapAt(c.x, c.z), c.code) << c.x << ", " << c.z;
        EXPECT_EQ(Contains(npcs->cells, glm::vec2(c.x, c.z)), c.goal) << c.x << ", " << c.z;
    }
    EXPECT_EQ(npcs->cells.size(), 81u - 7u);  // the tiles, less five blocked and two bed feet
    ASSERT_NE(npcs->grid, nullptr);
    EXPECT_NE(npcs->grid->CellAt(5, 6), nullptr);  // a bed's foot can be walked
    EXPECT_NE(npcs->grid->CellAt(12, 12), nullptr);
    EXPECT_EQ(npcs->grid->CellAt(6, 6), nullptr);
}

TEST_F(NpcControllerTest, SkinsComeFromTheSkinGivenTheRecordTheFloorOrTheDefaults) {
    skinsFake.layoutSkins["vault"] = {"guard"};
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {5, 5}, {}, "hall"));
    Spawn(1, 1);
    ASSERT_FALSE(skinsFake.requests.empty());
    const std::string plain = skinsFake.requests.back();
    EXPECT_TRUE(plain == "orange_hoodie" || plain == "red_hoodie" || plain == "girl1") << plain;

    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {5, 5}, {}, "vault"));
    Spawn(1, 1);
    EXPECT_EQ(skinsFake.requests.back(), "guard");
    Spawn(1, 1, "npc", "duckgirl");
    EXPECT_EQ(skinsFake.requests.back(), "duckgirl");
    Npc* cow = Spawn(1, 1, "cow", "duckgirl");
    EXPECT_EQ(skinsFake.requests.back(), "cow");
    EXPECT_EQ(cow->type, NpcType::COW);

    auto info = std::make_shared<CharacterInfo>();
    info->name = "farmer";
    Character own{ManagedInt(3), info};
    host.places = {&own};
    Npc* farmer = Spawn(1, 1);
    EXPECT_EQ(skinsFake.requests.back(), "farmer");
    ASSERT_TRUE(farmer->GetCharacter());
    EXPECT_EQ(farmer->GetCharacter()->info, info);
}

TEST_F(NpcControllerTest, CatsComeFromTheirOwnPoolWhichGrowsForASecondCat) {
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {5, 5}, {}));
    auto info = std::make_shared<CharacterInfo>();
    info->name = "ginger_cat";
    info->mesh = "cat";
    Character one{ManagedInt(1), info}, two{ManagedInt(1), info};
    host.places = {&one, &two};
    EXPECT_EQ(npcs->CatPool().AsList().size(), 1u);
    Npc* first = Spawn(1, 1);
    Npc* second = Spawn(2, 2);
    EXPECT_EQ(first->type, NpcType::CAT);
    EXPECT_EQ(second->type, NpcType::CAT);
    EXPECT_NE(first, second);
    EXPECT_EQ(npcs->CatPool().AsList().size(), 2u);
    EXPECT_EQ(npcs->HumanPool().AsList().size(), 20u);
    EXPECT_EQ(npcs->CowPool().AsList().size(), 3u);
}

TEST_F(NpcControllerTest, AFirstWalkIsSearchedOffTheMainThreadAndEndsOnAFreeCell) {
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {9, 9}, {{"wall", 5, 1, 0}, {"wall", 5, 1, 1}}));
    // The executor is held busy: frames go on while the search waits behind it, and no path comes.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    npcs->SearchExecutor().Post([opened] { opened.wait(); });
    Npc* npc = Spawn(1, 1);
    Run(0.5);
    EXPECT_TRUE(npc->Path().empty());
    gate.set_value();
    Deliver();
    ASSERT_FALSE(npc->Path().empty());
    EXPECT_TRUE(npc->isGenerated);
    EXPECT_EQ(npc->Path().front(), glm::vec2(1, 1));
    EXPECT_TRUE(Contains(npcs->cells, npc->Path().back()));
}

TEST_F(NpcControllerTest, APathForAReusedCharacterIsDroppedAndAFailedSearchGivesAnEmptyOne) {
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {9, 9}, {}));
    Npc* npc = Spawn(1, 1);
    npc->GetGameObject().SetActive(false);
    Npc* reused = Spawn(2, 2);
    ASSERT_EQ(reused, npc);  // the pool hands the same object out again
    npcs->WaitForSearches();
    // Both searches are done; the first, planned for its earlier life, must not be walked.
    app.RunFrame(DT);
    ASSERT_FALSE(reused->Path().empty());
    EXPECT_EQ(reused->Path().front(), glm::vec2(2, 2));

    // Off the grid the search fails: an empty path comes, to a character switched off too.
    reused->GetGameObject().SetActive(false);
    npcs->RegenerateNewPath(*reused, glm::vec2(40, 2));
    Deliver();
    EXPECT_TRUE(reused->Path().empty());
    EXPECT_TRUE(reused->isGenerated);
}

TEST_F(NpcControllerTest, EachCowFillsItsRoomAndTheLastFilledRoomIsEveryCowsGoal) {
    // Two rooms parted by a wall along x = 5, each with a cow.
    std::vector<Placed> wall;
    for (int z = 0; z <= 9; ++z) wall.push_back({"wall", 5, 1, z});
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {9, 9}, wall));
    Npc* first = Spawn(1, 1, "cow");
    EXPECT_EQ(npcs->rooms.size(), 50u);
    for (glm::vec2 cell : npcs->rooms) EXPECT_LT(cell.x, 5.0f);
    Npc* second = Spawn(8, 8, "cow");
    EXPECT_EQ(npcs->rooms.size(), 40u);
    for (glm::vec2 cell : npcs->rooms) EXPECT_GT(cell.x, 5.0f);
    EXPECT_EQ(npcs->MapAt(1, 1), NpcController::COW_ROOM);
    // A cow on a cell filled already refills nothing, so it too picks its goal in the second room,
    // which it cannot reach: it gets an empty path.
    npcs->RegenerateNewPath(*first, glm::vec2(2, 2));
    EXPECT_EQ(npcs->rooms.size(), 40u);
    Deliver();
    ASSERT_FALSE(second->Path().empty());
    EXPECT_GT(second->Path().back().x, 5.0f);
    EXPECT_TRUE(first->Path().empty());
    // A start off the grid fills nothing and touches no memory outside the map.
    npcs->RegenerateNewPath(*second, glm::vec2(-7, 45));
    EXPECT_EQ(npcs->rooms.size(), 40u);
}

TEST_F(NpcControllerTest, WithoutAFreeCellNoSearchIsMadeAndNoPathComes) {
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {-1, -1}, {}));
    EXPECT_TRUE(npcs->cells.empty());
    Npc* npc = Spawn(3, 3);
    Deliver();
    EXPECT_FALSE(npc->isGenerated);
}

TEST_F(NpcControllerTest, TheEndOfAFloorSendsBackItsCharactersAndClearSendsBackAll) {
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 0}, {9, 9}, {}));
    Npc* lower = Spawn(1, 1);
    lower->level = 4;
    Npc* upper = Spawn(2, 2);
    upper->level = 5;
    npcs->EndOfTheFloor(4);
    EXPECT_FALSE(lower->GetGameObject().ActiveSelf());
    EXPECT_TRUE(upper->GetGameObject().ActiveSelf());
    npcs->Clear();
    EXPECT_FALSE(upper->GetGameObject().ActiveSelf());
    EXPECT_EQ(upper->level, 0);
    EXPECT_EQ(Active(npcs->HumanPool()), 0);
}

}  // namespace
}  // namespace game
