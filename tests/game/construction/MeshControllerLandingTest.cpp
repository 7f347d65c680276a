/*
 * Checks what becomes of a block from its landing on: the coin, sound and host calls it sets off,
 * how it settles, and how objects in the air or standing follow when a finished floor lowers the
 * building. Most cases call the controller directly and then read what the fixture's ui, sound,
 * host and stream recorded. Time moves in two ways: Wait and Frame suffice where only a spacing or
 * cool-down counts, while cases about flights run whole frames of the scene through an
 * Application. Landings and settling are separate calls, so each can be tested without a real
 * fall.
 */
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MeshData.h"
#include "game/construction/BlockPlacement.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Character.h"
#include "game/scene/Coin.h"
#include "game/scene/Door.h"
#include "game/scene/Pickup.h"
#include "tests/game/construction/MeshControllerFixture.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

class MeshControllerLandingTest : public MeshControllerFixture {
protected:
    // A drop-in holding `info`, as the world hands it to FirstHitOfObject.
    Bounce& DropIn(const BlockInfo& info) {
        // Each call makes a new object whose Bounce carries only its type. No fall is started, so
        // a landing can be reported without running a frame.
        auto* bounce = scene.CreateObject("falling")->AddComponent<Bounce>();
        bounce->type = info;
        return *bounce;
    }
    // Advances game time by whole frames of at most 0.1 s.
    void Wait(double seconds) {
        // Repeated subtraction of 0.1 can leave a tiny rounding remainder, as it does for 0.5. The
        // threshold keeps that remainder from beginning one more, almost empty, frame.
        while (seconds > 1e-9) {
            double step = std::min(seconds, 0.1);
            engine::Time::BeginFrame(step);
            seconds -= step;
        }
    }
    // Point and surface are the same for every landing, so results differ only through the block
    // and the time since earlier landings.
    void Land(const BlockInfo& info) { mesh->FirstHitOfObject(DropIn(info), glm::vec3(5, 3, 5), "stone"); }
    std::vector<std::string> CoinTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : ui.calls) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. Calls keep their order, which the expectations compare as well.
            if (call.rfind("ShowCointText", 0) == 0) texts.push_back(call);
        }
        return texts;
    }
};

TEST_F(MeshControllerLandingTest, BlocksLandingWithinTheSpacingAddToTheNextCoin) {
    // At the idle rate the spacing is 0.2 s: of three blocks 0.15 s apart the first pays a coin,
    // the second none, the third a coin for both.
    Wait(0.3);
    Land(Block(1, 0, 1));
    Wait(0.15);
    Land(Block(2, 0, 1));
    Wait(0.15);
    Land(Block(3, 0, 1));
    // Each block is worth 10. The landings come at 0.30, 0.45 and 0.60 s: the second is 0.15 s
    // after a coin and only adds its 10, the third is 0.30 s after it and pays 10 + 10.
    EXPECT_EQ(CoinTexts(), (std::vector<std::string>{"ShowCointText(10)", "ShowCointText(20)"}));
    EXPECT_EQ(ActiveCount(mesh->CoinPool()), 2);
    EXPECT_EQ(sound.landings.size(), 2u);
    EXPECT_EQ(host.Count("AddBlock"), 3);
    EXPECT_TRUE(host.coinsFlew.empty());  // paid on arrival, not on landing
}

TEST_F(MeshControllerLandingTest, LastBlockAlwaysReleasesThePendingCoinAndEndsTheFloor) {
    Wait(0.3);
    Land(Block(1, 0, 1));
    Wait(0.01);
    Land(Block(2, 0, 1));
    Wait(0.01);
    // This landing comes 0.02 s after the paid coin, far inside the 0.2 s spacing. Only the LAST
    // flag can release the 20 still owed for blocks two and three.
    BlockInfo last = Block(3, 0, 1, BlockOrderMask::LAST);
    last.level = 7;
    Land(last);
    EXPECT_EQ(CoinTexts(), (std::vector<std::string>{"ShowCointText(10)", "ShowCointText(20)"}));
    // The end of the floor has to be the final host call, after the last block's own calls, and it
    // carries the level of that block.
    EXPECT_EQ(host.calls.back(), "EndOfTheLevel 7");
}

TEST_F(MeshControllerLandingTest, WithoutCoinsTheSoundKeepsItsSpacingAndTheCountIsReset) {
    mesh->spawnCoin = false;
    Wait(0.3);
    Land(Block(1, 0, 1));
    Wait(0.1);
    Land(Block(2, 0, 1));
    EXPECT_TRUE(CoinTexts().empty());
    EXPECT_EQ(ActiveCount(mesh->CoinPool()), 0);
    EXPECT_EQ(sound.landings.size(), 1u);
    // Two blocks landed but the count is 1: the first one sounded and cleared it, and the second,
    // 0.1 s later, was only added. Without the reset the count would go on growing while no coins
    // are spawned.
    EXPECT_EQ(mesh->currentBlocksCount, 1);
}

TEST_F(MeshControllerLandingTest, CharacterPaysItsShareButNoCoinAndNoSound) {
    Wait(0.3);
    Land(Block(1, 0, 1, 0, Kind(BlockModelType::NPC, BlockGroup::NPC)));
    // The whole call list is compared, so the order is part of the rule: the profit is pulled
    // before the block is counted.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"PullProfit", "AddBlock"}));
    EXPECT_TRUE(CoinTexts().empty());
    EXPECT_TRUE(sound.landings.empty());
}

TEST_F(MeshControllerLandingTest, LandingPitchRisesWithTheLevelUnlessFloorOrFast) {
    struct Case {
        int y, mask, speed;
        bool pitched;
    };
    // The second and third case each change one thing against the first, the mask or the speed, so
    // a missing pitch can be traced to that one cause.
    for (Case c : {Case{2, 0, 5, true}, Case{2, BlockOrderMask::FLOOR_OR_CEILING, 5, false}, Case{2, 0, 20, false}}) {
        sound.landings.clear();
        mesh->blocksSpeed = c.speed;
        // Half a second puts each landing beyond the sound spacing of the case before, otherwise
        // it would stay silent and the size check would fail.
        Wait(0.5);
        Land(Block(1, c.y, 1, c.mask));
        ASSERT_EQ(sound.landings.size(), 1u);
        EXPECT_EQ(sound.landings[0].pitch.has_value(), c.pitched);
        if (c.pitched) {
            // For level 2 the middle is 0.9 + 0.5 * 2 = 1.9. The pitch may lie a tenth to either
            // side, and the extra 0.0001 absorbs float rounding.
            EXPECT_NEAR(*sound.landings[0].pitch, 0.9f + 0.5f * c.y, 0.1001f);
        }
    }
}

TEST_F(MeshControllerLandingTest, SettlingFollowsTheModelType) {
    auto meshData = std::make_shared<engine::MeshData>();
    struct Case {
        BlockModelType type;
        bool ownMesh;
        int mask;
        bool keepForBonus;
        // The four outcomes: the block is reported to the stream as ready, its object stays in the
        // scene, its cell is marked for redrawing, and the object is put on the toDestroy list. In
        // these rows a redrawn cell goes with an object that is put away, so a block is never
        // shown twice.
        bool entered, staysActive, redrawn, keptWithFloor;
    };
    const Case cases[] = {
        {BlockModelType::BLOCK, false, 0, false, true, false, true, false},
        {BlockModelType::BLOCK, false, 0, true, true, true, false, false},  // kept for its bonus scene
        {BlockModelType::CUSTOM, true, 0, false, true, true, false, false},
        {BlockModelType::DOOR, true, 0, false, true, true, false, false},  // also kept in the door grid
        {BlockModelType::CHEST, true, BlockOrderMask::BONUS_CHEST, false, false, true, false, true},
        {BlockModelType::CHEST, true, 0, false, true, true, false, false},
        {BlockModelType::TRANSLUCENT, false, 0, false, true, false, true, false},
        {BlockModelType::TRANSLUCENT, true, 0, false, true, true, false, false},
    };
    FakeAnalytics analytics;
    for (const Case& c : cases) {
        // The controller, stream and analytics are shared by all rows and their lists only grow,
        // so each is emptied first. TakeDirtyCells is called here just for its side effect of
        // clearing the marks.
        analytics.events.clear();
        stream.ready.clear();
        mesh->toDestroy.clear();
        mesh->TakeDirtyCells();
        stream.keepForBonus = c.keepForBonus;
        auto kind = Kind(c.type);
        // The mesh data is empty and shared between rows, since only its presence changes how a
        // block settles. It makes a TRANSLUCENT block stay as an object instead of going to the
        // chunks.
        if (c.ownMesh) kind->mesh = meshData;
        engine::GameObject* object = scene.CreateObject("settled");
        mesh->AddToMesh(*object, Block(4, 2, 6, c.mask, kind));
        std::string label = "type " + std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(stream.ready.size(), c.entered ? 1u : 0u) << label;
        EXPECT_EQ(object->ActiveSelf(), c.staysActive) << label;
        std::vector<glm::ivec3> dirty = mesh->TakeDirtyCells();
        std::vector<glm::ivec3> expected;
        // Dirty cells are given in window rows, not floor levels: level 2 plus the offset of 1 is
        // row 3.
        if (c.redrawn) expected.emplace_back(4, 3, 6);
        EXPECT_EQ(dirty, expected) << label;
        EXPECT_EQ(mesh->toDestroy.size(), c.keptWithFloor ? 1u : 0u) << label;
        EXPECT_EQ(analytics.events, c.keptWithFloor ? std::vector<std::string>{"bonus_chest_falled:"}
                                                    : std::vector<std::string>{})
            << label;
    }
}

// Landing heights are world heights: the floor's level 0 lies at the window row `offset`, where the
// blocks are drawn, whatever the offset.
TEST_F(MeshControllerLandingTest, LandingPointLiesTowardTheCentreOnTopOfItsColumn) {
    for (int offset : {1, 7}) {
        stream.offset = offset;
        stream.taken.clear();
        // The centre lies 6 cells toward -x and 6 toward +z from here. One to two cells that way
        // give x from 18 to 19 and z from 9 to 10.
        glm::vec3 point = mesh->GetRandomPointNear(glm::vec3(20, 5, 8));
        EXPECT_GE(point.x, 18.0f);  // toward the centre (14, 14): -x, +z, one to two cells
        EXPECT_LE(point.x, 19.0f);
        EXPECT_GE(point.z, 9.0f);
        EXPECT_LE(point.z, 10.0f);
        EXPECT_EQ(point.y, static_cast<float>(offset)) << "an empty column: on the floor's level 0";

        // Columns holding blocks up to level 2 (every column the point can fall in): on top of the
        // level-2 block as the block world draws it.
        for (int x : {15, 16}) {
            for (int z : {15, 16}) {
                for (int level = 0; level <= 2; ++level) stream.taken.insert({x, offset + level, z});
            }
        }
        BlockInfo top = Block(15, 2, 15);
        top.offset = offset;
        // The expected height comes from the placement code that draws the blocks, so the two
        // cannot drift apart unnoticed. Adding 1 goes from the block's position to its top face.
        float drawnTop = BlockPlacement::Place(top, top.parameters.y + top.offset).position.y + 1.0f;
        point = mesh->GetRandomPointNear(glm::vec3(17.5f, 3, 17.5f));
        EXPECT_EQ(point.y, drawnTop) << "offset " << offset;
    }
}

TEST_F(MeshControllerLandingTest, LandingPointAtTheEdgesNeverLooksOutsideTheWindow) {
    // A point stepping off the grid (a chest in the outermost rows paying toward -x, -z) lies on the
    // floor's level 0, and a floor whose top reaches beyond the 40 rows is scanned within the window.
    stream.center = glm::ivec3(40, 0, 40);
    glm::vec3 point = mesh->GetRandomPointNear(glm::vec3(29.5f, 3, 29.5f));
    EXPECT_GE(point.x, 30.0f);
    EXPECT_EQ(point.y, 1.0f);
    stream.center = glm::ivec3(14, 0, 14);
    stream.offset = 37;
    // Offset 37 with a height of 6 would span rows 37 to 42, but the window ends at row 39. The
    // scan has to start at 39 and still find the blocks there, whose tops are at 40.
    stream.size = glm::ivec3(30, 6, 30);
    for (int x : {11, 12}) {
        for (int z : {11, 12}) stream.taken.insert({x, 39, z});  // level 2, the window's top row
    }
    point = mesh->GetRandomPointNear(glm::vec3(10.5f, 3, 10.5f));
    EXPECT_EQ(point.y, 40.0f);
    // A query outside the window could still lead to the right height, so such queries are counted
    // on their own, over both halves of the test.
    EXPECT_EQ(stream.outOfWindowQueries, 0);
}

TEST_F(MeshControllerLandingTest, KnockedOffBlockFliesOutwardAndOneOnTheCentreStraightUp) {
    mesh->DrawFallingBlock(Block(20, 0, 14), 5);
    Bounce* outward = DropOf(20);
    ASSERT_NE(outward, nullptr);
    // The block stands 6 cells from the centre along +x. That direction is brought to length 1 and
    // scaled to 10, so the distance flown does not depend on how far out the block stood.
    EXPECT_EQ(outward->target, glm::vec3(10, -20, 0));
    EXPECT_EQ(outward->Step(), BounceAnimation::FALLING);
    EXPECT_EQ(mesh->TakeDirtyCells(), (std::vector<glm::ivec3>{{20, 5, 14}}));

    mesh->DrawFallingBlock(Block(14, 0, 14), 5);  // no outward direction
    Bounce* centre = DropOf(14);
    ASSERT_NE(centre, nullptr);
    // At the centre the direction has length zero, and normalising it would give 0 / 0. The NaN
    // would then spread into the target and every position computed from it.
    EXPECT_FALSE(std::isnan(centre->target.x) || std::isnan(centre->target.z));
    EXPECT_EQ(centre->target, glm::vec3(0, -20, 0));
}

TEST_F(MeshControllerLandingTest, CellsOutsideTheWindowAreNotMarked) {
    tests::LogCapture log;
    // Rows run from 0 to 39, so 40 is the first one above the window. The cell is dropped with a
    // warning that names it by x, row and z.
    mesh->DrawFallingBlock(Block(20, 0, 14), 40);
    EXPECT_TRUE(mesh->TakeDirtyCells().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "(20, 40, 14)"));
}

TEST_F(MeshControllerLandingTest, DoorSoundsAreSpacedByTheCoolDown) {
    Frame(0.05f);
    mesh->PlayDoorClip(DoorSound::OPEN);
    Frame(0.1f);
    mesh->PlayDoorClip(DoorSound::CLOSE);
    // The CLOSE falls 0.1 s after the OPEN and is discarded, not queued. That is why the list
    // further down holds one CLOSE, from the second request, and not two.
    EXPECT_EQ(sound.doors, (std::vector<DoorSound>{DoorSound::OPEN}));
    for (int i = 0; i < 20; ++i) Frame(0.1f);  // past the longest cool-down of 2 s
    mesh->PlayDoorClip(DoorSound::CLOSE);
    EXPECT_EQ(sound.doors, (std::vector<DoorSound>{DoorSound::OPEN, DoorSound::CLOSE}));
}

TEST_F(MeshControllerLandingTest, DoorsAreFoundByCellUntilTheirFloorEndsAndThenStayAsTheyStand) {
    auto kind = Kind(BlockModelType::DOOR, BlockGroup::DOOR);
    kind->mesh = std::make_shared<engine::MeshData>();
    BlockInfo info = Block(4, 0, 6, 0, kind);
    info.parameters.d = 90;
    mesh->CreateBlock(info, 0.0f);
    Bounce* drop = DropOf(4);
    ASSERT_NE(drop, nullptr);
    engine::GameObject& object = drop->GetGameObject();
    Door* door = object.GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->isClosed());  // closed at once, silently
    // The block is turned by d = 90, but the closed door reads a yaw of 0: closing has already
    // been applied when CreateBlock returns, with no frame run.
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(sound.doors.empty());
    EXPECT_EQ(mesh->GetAsDoor(4, 0, 6), nullptr);  // in the grid once it has settled

    mesh->AddToMesh(object, drop->type);
    EXPECT_EQ(mesh->GetAsDoor(4, 7, 6), door);  // the level is not part of the lookup
    // These cells lie one step outside the 30 by 30 grid on each side. The lookup must answer null
    // for them instead of reading past the grid.
    for (glm::ivec2 off : {glm::ivec2(-1, 6), glm::ivec2(30, 6), glm::ivec2(4, -1), glm::ivec2(4, 30)}) {
        EXPECT_EQ(mesh->GetAsDoor(off.x, 0, off.y), nullptr);
    }
    Frame(0.1f);  // past the door sound cool-down
    door->Open();
    EXPECT_EQ(sound.doors, (std::vector<DoorSound>{DoorSound::OPEN}));

    glm::quat standing = object.GetTransform().Rotation();
    // Zero rows are passed, so the building does not move and any change to the object comes from
    // the door being released.
    mesh->EndOfTheLevel(0, 1);
    EXPECT_EQ(mesh->GetAsDoor(4, 0, 6), nullptr);
    // The component itself is removed, so the pointer `door` must not be used from here on. The
    // object remains, at the angle it had when the floor ended.
    EXPECT_EQ(object.GetComponent<Door>(), nullptr);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().Rotation(), standing);
}

TEST_F(MeshControllerLandingTest, SettledObjectsMoveDownWithTheWorldAndThoseOfTheBakedRowsArePutAway) {
    auto kind = Kind(BlockModelType::CUSTOM);
    kind->mesh = std::make_shared<engine::MeshData>();
    BlockInfo low = Block(2, 1, 2, 0, kind);   // row 2: inside the 5 rows that leave the window
    BlockInfo high = Block(3, 6, 2, 0, kind);  // row 7: stays, 5 rows lower
    for (const BlockInfo& info : {low, high}) mesh->CreateBlock(info, 0.0f);
    engine::Application app(scene);
    app.RunFrames(200, 1.0 / 64);  // both have landed and settled
    Bounce* kept = DropOf(3);
    ASSERT_NE(kept, nullptr);
    // Settled objects are no longer moved by their own animation, so only EndOfTheLevel can
    // account for the new height checked below.
    ASSERT_FALSE(kept->IsRunning());
    ASSERT_NE(DropOf(2), nullptr);
    mesh->EndOfTheLevel(5, 2);
    EXPECT_EQ(DropOf(2), nullptr);
    EXPECT_FLOAT_EQ(kept->GetTransform().Position().y, 7.0f - 5.0f);
}

TEST_F(MeshControllerLandingTest, CollectingInFlightCreditsOnceThroughTheCollector) {
    std::vector<std::pair<int, double>> summed;
    // The collector gets one call per kind: index -1 carries the money and other indices name the
    // resource.
    auto sum = [&summed](int index, double value) { summed.emplace_back(index, value); };
    mesh->PickupMoneyAndResources(sum);
    EXPECT_TRUE(summed.empty());  // nothing in flight: no call with -1

    mesh->PullCoin(glm::vec3(5, 3, 5), 3);
    mesh->PullCoin(glm::vec3(6, 3, 5), 5);
    mesh->PullProfit(glm::vec3(7, 3, 5), 2, [](int) { return glm::vec2(10, 10); }, 7.5);
    EXPECT_TRUE(ui.Has("ShowResourceText(7.5,2)"));
    engine::Application app(scene);
    app.RunFrames(20, 1.0 / 64);
    mesh->PickupMoneyAndResources(sum);
    // The coins stand for 3 and 5 blocks, 30 + 50 = 80, and are merged into one call. The run
    // before this lasted 20 / 64, about 0.3 s, so everything was still in flight.
    EXPECT_EQ(summed, (std::vector<std::pair<int, double>>{{-1, 80}, {2, 7.5}}));
    app.RunFrames(300, 1.0 / 64);
    // The further 300 frames would be ample for a flight to end. The host hearing nothing shows
    // that collected items do not arrive a second time.
    EXPECT_TRUE(host.coinsFlew.empty());
    EXPECT_TRUE(host.resourcesFlew.empty());
}

TEST_F(MeshControllerLandingTest, CoinsAndPickupsArriveOnTheirOwnOnce) {
    mesh->PullCoin(glm::vec3(5, 3, 5), 3);
    mesh->PullProfit(glm::vec3(7, 3, 5), 1, [](int) { return glm::vec2(10, 10); }, 4);
    engine::Application app(scene);
    app.RunFrames(400, 1.0 / 64);
    EXPECT_EQ(host.coinsFlew, (std::vector<double>{30}));
    EXPECT_EQ(host.resourcesFlew, (std::vector<std::pair<int, double>>{{1, 4}}));
}

TEST_F(MeshControllerLandingTest, FinishedFloorMovesTheBlocksInTheAirTheCameraAndThePlanes) {
    mesh->CreateBlock(Block(3, 0, 3), 0.0f);
    Bounce* falling = DropOf(3);
    ASSERT_NE(falling, nullptr);
    float restBefore = falling->target.y;
    float cameraBefore = camera->smoothTarget.y;
    mesh->EndOfTheLevel(5, 2);
    // The resting height and the block's own offset must drop by the same 5 rows. If only one did,
    // the block would come to rest in a different row from the one it is entered in.
    EXPECT_EQ(falling->target.y, restBefore - 5);
    EXPECT_EQ(falling->type.offset, 1 - 5);
    EXPECT_EQ(camera->smoothTarget.y, cameraBefore - 5);
    EXPECT_FLOAT_EQ(mesh->PlanesTranslation(), 5.0f);
    mesh->TranslatePlanesByFloors(2);
    // The translation adds up: 5 from the finished floor, then two floors of 3.65 each, 12.3 in
    // all.
    EXPECT_FLOAT_EQ(mesh->PlanesTranslation(), 5.0f + 2 * 3.65f);
}

TEST_F(MeshControllerLandingTest, CoinInItsHopsLandsWhereTheLoweredBuildingPutItsPoint) {
    mesh->PullCoin(glm::vec3(5, 3, 5), 1);
    Coin* flying = nullptr;
    // PullCoin's result is not used here, so the coin is found as the active one in the pool. Its
    // landing height is read before the floor ends, because the target may be changed by that.
    for (Coin* coin : mesh->CoinPool()) {
        if (coin->GetGameObject().ActiveSelf()) flying = coin;
    }
    ASSERT_NE(flying, nullptr);
    float landing = flying->target.y;
    engine::Application app(scene);
    app.RunFrames(10, 1.0 / 64);
    mesh->EndOfTheLevel(4, 1);
    // The hops go on about the lowered point: between hops the coin touches it.
    float lowest = 1e9f;
    // A frame runs before each check, and the height is sampled once per frame while the hops
    // last. If the coin were not hopping, `lowest` would stay at 1e9 and the check would fail.
    for (app.RunFrame(1.0 / 64); flying->Step() == Coin2AnimationStep::BOUNCE; app.RunFrame(1.0 / 64)) {
        lowest = std::min(lowest, flying->GetTransform().Position().y);
    }
    // At its lowest the coin's position is 0.4 above its target. The tolerance is needed because
    // frames 1/64 s apart can miss the exact moment of touching.
    EXPECT_NEAR(lowest, landing - 4 + 0.4f, 0.05f);
}

TEST_F(MeshControllerLandingTest, OuterWallSweepEndsWhenTheProgressReachesTheWhole) {
    mesh->StartOuterWallsSweep();
    EXPECT_TRUE(camera->IsRotation);
    mesh->SetOuterWalls(0.5f);
    EXPECT_TRUE(camera->IsRotation);
    // The progress jumps from 0.5 past 1 without ever equalling it, so the sweep has to end on
    // reaching or passing the whole.
    mesh->SetOuterWalls(1.25f);  // a walk that counted past its planned total
    EXPECT_FALSE(camera->IsRotation);
}

}  // namespace
}  // namespace game
