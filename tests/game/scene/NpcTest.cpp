#include <vector>

#include "engine/core/Rotation.h"
#include "game/scene/Door.h"
#include "tests/game/scene/NpcFixture.h"

namespace game {
namespace {

// Characters walking a corridor along z = 5 with a door at x = 5.
class NpcTest : public NpcFixture {
protected:
    NpcTest() {
        npcs->GenerateMapAndFreeCellsByBlockSequence(*Floor({0, 5}, {12, 5}, {}));
        engine::GameObject* doorObject = scene.CreateObject("Door");
        doorObject->GetTransform().SetPosition(glm::vec3(5, 1, 5));
        doorObject->SetActive(false);
        door = doorObject->AddComponent<Door>();
        door->playClip = [this](DoorSound clip) { clips.push_back(clip); };
        doorObject->SetActive(true);
    }
    // A character standing at (x, 5) with its door lookup, about to walk the given path.
    Npc* Walker(float x, std::vector<glm::vec2> path) {
        Npc* npc = Spawn(static_cast<int>(x), 5);
        npc->GetTransform().SetPosition(glm::vec3(x, 1, 5));
        npc->GetTransform().SetRotation(engine::Rotation::LookRotation(glm::vec3(1, 0, 0)));  // facing +x
        npc->speed = 2.0f;
        npc->GetAsDoor = [this](int cx, int, int cz) { return cx == 5 && cz == 5 ? door : nullptr; };
        npcs->WaitForSearches();
        app.RunFrame(DT);  // the controller's own first walk arrives; the test's replaces it
        npc->SetPath(std::move(path));
        npc->current = 0;
        return npc;
    }
    Door* door;
    std::vector<DoorSound> clips;
};

TEST_F(NpcTest, AClosedDoorAheadStopsTheWalkerWhileItSwingsAndIsClosedBehindIt) {
    Npc* npc = Walker(1.0f, {{1, 5}, {10, 5}});
    ASSERT_TRUE(door->isClosed());
    float stoppedAt = -1.0f;
    bool closedBehind = false;
    for (int frame = 0; frame < 64 * 10; ++frame) {
        app.RunFrame(DT);
        if (stoppedAt < 0.0f && !npc->isWalk && door->GetState() == Door::State::OPENING) {
            stoppedAt = npc->GetTransform().Position().x;
            EXPECT_FLOAT_EQ(npc->idleTime, 0.5f - static_cast<float>(DT) * 0.0f);
        }
        if (door->GetState() == Door::State::CLOSING) {
            closedBehind = true;
            // Closed only once the walker is a cell and a half past it.
            EXPECT_GE(npc->GetTransform().Position().x, 5.0f + 1.5f - 0.5f);
            break;
        }
    }
    // It stopped about a cell before the door and waited the swing out.
    EXPECT_NEAR(stoppedAt, 4.0f, 0.6f);
    EXPECT_TRUE(closedBehind);
    EXPECT_EQ(clips, (std::vector<DoorSound>{DoorSound::OPEN, DoorSound::CLOSE}));
}

TEST_F(NpcTest, ASecondWalkerFindsTheDoorSwingingAndWalksOn) {
    Npc* first = Walker(3.6f, {{10, 5}});
    Npc* second = Walker(3.7f, {{10, 5}});
    app.RunFrame(DT);
    EXPECT_EQ(door->GetState(), Door::State::OPENING);
    EXPECT_FALSE(first->isWalk);
    EXPECT_TRUE(second->isWalk);
    EXPECT_EQ(clips.size(), 1u);
}

TEST_F(NpcTest, ADoorStillSwingingOpenBehindIsLeftToFinish) {
    door->Open();
    Npc* npc = Walker(7.0f, {{11, 5}});
    for (int i = 0; i < 4; ++i) app.RunFrame(DT);
    EXPECT_EQ(door->GetState(), Door::State::OPENING);
    for (int i = 0; i < 64; ++i) app.RunFrame(DT);
    EXPECT_TRUE(npc->isWalk);
    // Open now, but the walker is too far past to close it.
    EXPECT_TRUE(door->isOpened());
}

TEST_F(NpcTest, AtTheEndOfAWalkItStandsTwoToFiveSecondsAndAsksFromItsLastWaypoint) {
    Npc* npc = Walker(1.0f, {{1, 5}, {3, 5}});
    int frames = 0;
    while (npc->isWalk && frames++ < 64 * 5) app.RunFrame(DT);
    ASSERT_FALSE(npc->isWalk);
    EXPECT_GE(npc->idleTime, 2.0f - 0.05f);
    EXPECT_LE(npc->idleTime, 5.0f);
    npcs->WaitForSearches();
    app.RunFrame(DT);
    ASSERT_FALSE(npc->Path().empty());
    EXPECT_EQ(npc->Path().front(), glm::vec2(3, 5));  // the next walk starts at the waypoint reached
    EXPECT_FALSE(npc->isWalk);  // still standing its time out
}

TEST_F(NpcTest, WithoutAPathAWalkerWalksInPlaceAndOneThatLandsWaitsForItsFirstPath) {
    auto* animator = npcs->HumanPool().AsList().front()->GetGameObject().GetComponent<engine::Animator>();
    Npc* npc = npcs->GenerateNpcInRandomPlaceWithTarget(2, 1, 5, "npc");
    npc->GetGameObject().SetActive(true);
    ASSERT_EQ(npc->GetGameObject().GetComponent<engine::Animator>(), animator);
    npcs->WaitForSearches();
    app.RunFrame(DT);  // the controller's own walk has come; the test takes it away again
    EXPECT_TRUE(npc->isWalk);
    EXPECT_EQ(animator->PendingTrigger().empty() ? animator->State() : animator->PendingTrigger(), "Walking");
    npc->SetPath({});
    npc->isGenerated = false;  // as if nothing came: it walks in place
    glm::vec3 at = npc->GetTransform().Position();
    app.RunFrame(DT);
    EXPECT_EQ(npc->GetTransform().Position(), at);
    npc->OnTheGround();  // landed with no path: it stands and waits
    EXPECT_FALSE(npc->isWalk);
    for (int i = 0; i < 64; ++i) app.RunFrame(DT);
    EXPECT_FALSE(npc->isWalk);
    npc->SetPath({{2, 5}, {6, 5}});  // the path comes after the landing and starts it
    app.RunFrame(DT);
    app.RunFrame(DT);
    EXPECT_TRUE(npc->isWalk);
}

TEST_F(NpcTest, PlayersCharactersGlowWithoutShadowsAndAPlainReuseHidesTheGlow) {
    auto info = std::make_shared<CharacterInfo>();
    info->name = "ginger_cat";
    info->mesh = "cat";
    Character cat{ManagedInt(1), info};
    auto humanInfo = std::make_shared<CharacterInfo>();
    humanInfo->name = "farmer";
    Character farmer{ManagedInt(1), humanInfo};
    host.places = {&cat, &farmer};
    Npc* catNpc = Spawn(1, 5);
    Npc* farmerNpc = Spawn(2, 5);
    ASSERT_NE(catNpc->Glow(), nullptr);
    ASSERT_NE(farmerNpc->Glow(), nullptr);
    EXPECT_EQ(catNpc->Glow()->GetTransform().LocalScale(), glm::vec3(3.0f, 1.5f, 3.0f));
    EXPECT_EQ(farmerNpc->Glow()->GetTransform().LocalScale(), glm::vec3(3.0f));
    auto* renderer = farmerNpc->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->receiveShadows);

    farmerNpc->GetGameObject().SetActive(false);
    Npc* plain = Spawn(3, 5);  // the next place is a plain one, on the same pooled object
    ASSERT_EQ(plain, farmerNpc);
    EXPECT_FALSE(plain->GetCharacter());
    EXPECT_FALSE(plain->Glow()->ActiveSelf());
    EXPECT_TRUE(renderer->castShadows);
}

TEST_F(NpcTest, APaceIsDrawnOnceAndTheWalkClipFollowsIt) {
    Npc* npc = Spawn(1, 5);
    float pace = npc->speed;
    EXPECT_GE(pace, 1.4f);
    EXPECT_LE(pace, 2.5f);
    auto* animator = npc->GetGameObject().GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(animator->speed, pace / 1.6f);
    npc->GetGameObject().SetActive(false);
    EXPECT_EQ(Spawn(1, 5)->speed, pace);
    Npc* cow = Spawn(1, 5, "cow");
    EXPECT_GE(cow->speed, 0.8f);
    EXPECT_LE(cow->speed, 1.2f);
}

}  // namespace
}  // namespace game
