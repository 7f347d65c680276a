#include <vector>

#include "tests/game/construction/MeshControllerFixture.h"

namespace game {
namespace {

// Rates of 32 steps per second give a period of 1/32 s, exact in binary, so "whole periods passed"
// has no rounding in it.
constexpr float PERIOD = 1.0f / 32.0f;

class MeshControllerEmissionTest : public MeshControllerFixture {
protected:
    void SetUp() override {
        mesh->idleSpeed = 32;
        mesh->blocksSpeed = 32;
    }
};

TEST_F(MeshControllerEmissionTest, FirstStepComesInTheFrameBlocksAppear) {
    Frame(PERIOD / 4);  // nothing to build: nothing handed out
    EXPECT_TRUE(stream.handedOut.empty());
    EXPECT_EQ(stream.preparations, 0);  // less than a period: the sequence is not asked yet
    Queue(5);
    Frame(PERIOD / 4);
    EXPECT_EQ(stream.handedOut.size(), 1u);
    ASSERT_NE(DropOf(0), nullptr);
    EXPECT_EQ(DropOf(0)->time, 0.0f);
}

TEST_F(MeshControllerEmissionTest, LongFrameCatchesUpWithTheStepsOwedAndTheirLateness) {
    Queue(10);
    Frame(PERIOD / 4);  // the first block at once, timer at 0
    ASSERT_EQ(stream.handedOut.size(), 1u);
    // Three periods in one frame: steps for the two whose lateness is above zero, the latest
    // first; the third (lateness exactly 0) follows in the next frame.
    Frame(3 * PERIOD);
    ASSERT_EQ(stream.handedOut.size(), 3u);
    EXPECT_FLOAT_EQ(DropOf(1)->time, 2 * PERIOD);
    EXPECT_FLOAT_EQ(DropOf(2)->time, PERIOD);
    EXPECT_FLOAT_EQ(mesh->timeFromLastGen, PERIOD);
    Frame(PERIOD / 2);
    ASSERT_EQ(stream.handedOut.size(), 4u);
    EXPECT_FLOAT_EQ(DropOf(3)->time, PERIOD / 2);
}

TEST_F(MeshControllerEmissionTest, IdleRateOfFiveSpreadsALateFrameAlongTheFall) {
    mesh->idleSpeed = 5;
    mesh->blocksSpeed = 5;
    Queue(10);
    Frame(PERIOD / 4);
    // Frames are capped at 0.1 s; a timer already 0.35 s along stands for a 0.45 s stall.
    mesh->timeFromLastGen = 0.35f;
    Frame(0.1f);
    ASSERT_EQ(stream.handedOut.size(), 3u);
    EXPECT_NEAR(DropOf(1)->time, 0.25f, 1e-5f);
    EXPECT_NEAR(DropOf(2)->time, 0.05f, 1e-5f);
    EXPECT_NEAR(mesh->timeFromLastGen, 0.05f, 1e-5f);
}

TEST_F(MeshControllerEmissionTest, BlocksPerStepFollowTheBoosts) {
    struct Case {
        bool speed, doubleSpeed;
        int perStep;
    };
    for (Case c : {Case{false, false, 1}, Case{true, false, 4}, Case{false, true, 2}, Case{true, true, 8}}) {
        host.speedBoost = c.speed;
        host.doubleSpeed = c.doubleSpeed;
        mesh->UpdateSpeed();
        EXPECT_EQ(mesh->blocksPerClick, c.perStep);
        size_t before = stream.handedOut.size();
        stream.blocks.clear();
        Queue(20);
        mesh->lastHasNext = false;
        Frame(PERIOD / 4);  // blocks appear: one step at once
        EXPECT_EQ(stream.handedOut.size() - before, static_cast<size_t>(c.perStep)) << c.perStep;
    }
}

TEST_F(MeshControllerEmissionTest, StepThatMeetsTheEndAsksForTheNextFloorAndDropsTheRest) {
    host.speedBoost = true;
    host.doubleSpeed = true;
    mesh->UpdateSpeed();
    Queue(3);
    Frame(PERIOD / 4);
    EXPECT_EQ(stream.handedOut.size(), 3u);
    EXPECT_EQ(stream.preparations, 1);
    Queue(2);  // the next floor's blocks do not receive the rest of the old step
    mesh->lastHasNext = true;
    Frame(PERIOD / 4);
    EXPECT_EQ(stream.handedOut.size(), 3u);
}

TEST_F(MeshControllerEmissionTest, NothingIsEmittedWhilePausedOrOutsideAutoMode) {
    Queue(5);
    mesh->Pause();
    Frame(0.1f);
    mesh->Resume();
    mesh->mode = GameMode::TAP;
    Frame(0.1f);
    EXPECT_TRUE(stream.handedOut.empty());
    mesh->GenerateBlockPerTap(3);  // taps emit in tap mode
    EXPECT_EQ(stream.handedOut.size(), 3u);
    mesh->mode = GameMode::AUTO;
    Frame(PERIOD / 4);
    EXPECT_EQ(stream.handedOut.size(), 4u);
}

TEST_F(MeshControllerEmissionTest, PauseInTheMiddleOfACatchUpDropsTheStepsStillDue) {
    Queue(10);
    Frame(PERIOD / 4);
    // The second block of the catch-up pauses emission, as a bonus floor's last block does.
    stream.onHandOut = [this](const BlockInfo&) {
        if (stream.handedOut.size() == 2) mesh->Pause();
    };
    Frame(3 * PERIOD);
    EXPECT_EQ(stream.handedOut.size(), 2u);
    EXPECT_FLOAT_EQ(mesh->timeFromLastGen, PERIOD);
    mesh->Resume();
    stream.onHandOut = nullptr;
    Frame(PERIOD / 2);
    EXPECT_EQ(stream.handedOut.size(), 3u);
}

TEST_F(MeshControllerEmissionTest, HoldStartsWithAStepAndRaisesTheRate) {
    mesh->holdSpeed = 60;
    Queue(10);
    Frame(PERIOD / 4);
    ASSERT_EQ(stream.handedOut.size(), 1u);
    Frame(PERIOD / 4, true);
    EXPECT_TRUE(mesh->isHold);
    EXPECT_EQ(mesh->blocksSpeed, 60);
    EXPECT_EQ(stream.handedOut.size(), 2u);  // one step at once
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"HoldOn"}));
    EXPECT_EQ(music.calls, (std::vector<std::string>{"on"}));
    EXPECT_EQ(light.calls, (std::vector<std::string>{"on"}));
    Frame(PERIOD / 4, true);  // still holding: no second start
    EXPECT_EQ(ui.calls.size(), 1u);
    Frame(PERIOD / 4, false);
    EXPECT_FALSE(mesh->isHold);
    EXPECT_EQ(mesh->blocksSpeed, 32);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"HoldOn", "HoldOff"}));
    EXPECT_EQ(light.calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(MeshControllerEmissionTest, HoldIsIgnoredInScrollModeAndStartedByTheHoldManager) {
    Queue(10);
    host.scrollMode = true;
    Frame(PERIOD / 4, true);
    EXPECT_FALSE(mesh->isHold);
    host.scrollMode = false;
    host.holdManager = true;
    Frame(PERIOD / 4, false);
    EXPECT_TRUE(mesh->isHold);
}

TEST_F(MeshControllerEmissionTest, SetHoldSpeedChangesTheRateAtOnceOnlyWhileHolding) {
    Queue(10);
    mesh->SetHoldSpeed(40);
    EXPECT_EQ(mesh->blocksSpeed, 32);
    Frame(PERIOD / 4, true);
    EXPECT_EQ(mesh->blocksSpeed, 40);
    mesh->SetHoldSpeed(50);
    EXPECT_EQ(mesh->blocksSpeed, 50);
}

// The countdown in frames of 1/16 s (exact in binary): the frames on which the level controller
// is told that the player holds with nothing to build.
class HoldWithNothingTest : public MeshControllerEmissionTest {
protected:
    std::vector<int> CallFrames(int frames, bool userControl = false) {
        std::vector<int> callsAt;
        for (int frame = 1; frame <= frames; ++frame) {
            Frame(1.0f / 16, true, userControl);
            if (host.holdWithNothing > static_cast<int>(callsAt.size())) callsAt.push_back(frame);
        }
        return callsAt;
    }
};

TEST_F(HoldWithNothingTest, AsksATenthIntoTheHoldThenEveryHalfSecond) {
    Queue(1);
    Frame(1.0f / 16, true);  // holding while a block is left sets the countdown to 0.1 s
    ASSERT_FALSE(stream.HasNext());
    // 0.1 s runs out in the 2nd frame; 0.5 s is exactly 8 frames, and 0 is not below 0, so 9 more.
    EXPECT_EQ(CallFrames(24), (std::vector<int>{2, 11, 20}));
}

TEST_F(HoldWithNothingTest, FromTheVeryFirstFrameItWaitsFiveSeconds) {
    std::vector<int> callsAt = CallFrames(82);
    ASSERT_FALSE(callsAt.empty());
    EXPECT_EQ(callsAt.front(), 81);
}

TEST_F(HoldWithNothingTest, DraggingTheCameraNeverAsks) {
    EXPECT_TRUE(CallFrames(200, true).empty());
}

}  // namespace
}  // namespace game
