/*
 * Checks how the block world turns character blocks into figures from the character controller's
 * pool, and what becomes of them on landing, on settling and when their floor ends. The tests feed
 * blocks to the world, find the resulting figure by its column, then call the world's hooks by
 * hand instead of running frames. The fake host supplies the floor number and the player's
 * characters, and records the calls the world makes on it.
 */
#include <vector>

#include "engine/core/Application.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Character.h"
#include "game/scene/Door.h"
#include "game/scene/Npc.h"
#include "game/scene/NpcController.h"
#include "tests/game/construction/MeshControllerFixture.h"
#include "tests/support/FakeSkins.h"

namespace game {
namespace {

// The block world with a character controller: character blocks drop in as walking figures.
class MeshControllerCharactersTest : public MeshControllerFixture {
protected:
    // The owner stays inactive until levels is set, so the controller has its host by the time it
    // becomes active.
    MeshControllerCharactersTest() {
        engine::GameObject* owner = scene.CreateObject("Npcs");
        owner->SetActive(false);
        npcs = owner->AddComponent<NpcController>();
        npcs->levels = &host;
        owner->SetActive(true);
        mesh->npcs = npcs;
    }
    // The dropping figure of the character block at column x.
    Bounce* DropOf(int x) const {
        // Hides the fixture's method of the same name, which looks only through the cube and
        // custom pools. Inactive figures are skipped, so a pooled one that is not in use cannot
        // match by column.
        for (Npc* npc : npcs->HumanPool()) {
            auto* drop = npc->GetGameObject().GetComponent<Bounce>();
            if (npc->GetGameObject().ActiveSelf() && drop && drop->type.parameters.x == x) return drop;
        }
        return nullptr;
    }
    Npc* Dropped(int x) const {
        Bounce* drop = DropOf(x);
        return drop ? drop->GetGameObject().GetComponent<Npc>() : nullptr;
    }
    FakeSkins skins;
    NpcController* npcs;
};

TEST_F(MeshControllerCharactersTest, APlayersCharacterBringsItsRewardAndAPlainOneItsShare) {
    Character own{ManagedInt(2), std::make_shared<CharacterInfo>()};
    host.places = {&own};  // the floor's first place is the player's, the next a plain one
    auto character = Kind(BlockModelType::NPC, BlockGroup::NPC);
    mesh->CreateBlock(Block(1, 0, 1, 0, character), 0.0f);
    mesh->CreateBlock(Block(2, 0, 1, 0, character), 0.0f);
    for (int x : {1, 2}) {
        Bounce* drop = DropOf(x);
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(drop->GetGameObject().GetComponent<Npc>(), nullptr);
        mesh->FirstHitOfObject(*drop, glm::vec3(x, 3, 1), "stone");
    }
    EXPECT_EQ(host.calls, (std::vector<std::string>{"FalledCharacter", "AddBlock", "PullProfit", "AddBlock"}));
}

TEST_F(MeshControllerCharactersTest, ACharacterDropsInToItsRowKnowsItsFloorAndDoorsAndWalksOnceSettled) {
    host.levelsCount = 7;
    mesh->CreateBlock(Block(4, 1, 6, 0, Kind(BlockModelType::NPC, BlockGroup::NPC)), 0.0f);
    Npc* npc = Dropped(4);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->level, 7);
    EXPECT_EQ(DropOf(4)->target, glm::vec3(4, 2, 6));  // level 1 of a floor at row 1
    EXPECT_EQ(npc->GetAsDoor(4, 0, 6), nullptr);
    auto* door = scene.CreateObject("door")->AddComponent<Door>();
    BlockInfo doorBlock = Block(4, 1, 7, 0, Kind(BlockModelType::DOOR, BlockGroup::DOOR));
    // The door is handed over at row 1 but asked for below at height 0, with x and z unchanged.
    mesh->AddToMesh(door->GetGameObject(), doorBlock);
    EXPECT_EQ(npc->GetAsDoor(4, 0, 7), door);
    npc->SetPath({{4, 6}, {4, 9}});
    mesh->AddToMesh(npc->GetGameObject(), DropOf(4)->type);
    EXPECT_TRUE(npc->isWalk);
}

TEST_F(MeshControllerCharactersTest, AFloorPlacedAtOnceBringsItsCharactersOnlyWhenAsked) {
    BlockInfo block = Block(3, 1, 3, 0, Kind(BlockModelType::NPC, BlockGroup::NPC));
    mesh->CreateBlockWithoutFall(block, false);
    EXPECT_EQ(ActiveCount(npcs->HumanPool()), 0);
    mesh->CreateBlockWithoutFall(block, true);
    EXPECT_EQ(ActiveCount(npcs->HumanPool()), 1);
}

TEST_F(MeshControllerCharactersTest, TheEndOfAFloorSendsItsCharactersBackAndTakesTheNextFloorsDown) {
    auto character = Kind(BlockModelType::NPC, BlockGroup::NPC);
    // The count at creation becomes the figure's level, so the two figures belong to floors 3 and
    // 4.
    host.levelsCount = 3;
    mesh->CreateBlock(Block(1, 1, 1, 0, character), 0.0f);
    host.levelsCount = 4;
    mesh->CreateBlock(Block(2, 1, 1, 0, character), 0.0f);
    Npc* lower = Dropped(1);
    Npc* upper = Dropped(2);
    // Copied before the floor ends, because the drop's own target is then shifted. Row 1 plus
    // offset 1 gives (2, 2, 1), which has to become (2, -2, 1).
    glm::vec3 target = DropOf(2)->target;
    mesh->EndOfTheLevel(4, 3);
    EXPECT_FALSE(lower->GetGameObject().ActiveSelf());
    ASSERT_TRUE(upper->GetGameObject().ActiveSelf());
    EXPECT_EQ(upper->GetGameObject().GetComponent<Bounce>()->target, target - glm::vec3(0, 4, 0));
}

}  // namespace
}  // namespace game
