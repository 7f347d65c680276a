/*
 * Drives the tutorial overlay through a simulated clock and checks who holds it, how its dimmer
 * and speech cloud run, and how the scroll hint lives beside it. Test scenes are coroutines handed
 * to Do; each takes the overlay with Initialize, appends to a shared log and gives the overlay
 * back with Release, so the log shows the order in which they ran. Time moves only when a test
 * calls Frames, Seconds or RunTo, so a flag set by a test takes effect on a later frame. The
 * scroll hint tests reuse the same setup and add a hand template and scroll mode.
 */
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/core/LevelsController.h"
#include "tests/game/ui/OverlayFixture.h"

namespace game {
namespace {

// The overlay over a bare level controller.
class OverlayTest : public OverlayFixture {
protected:
    OverlayTest() {
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        BuildOverlay();
        // Must follow BuildOverlay, which sets the overlay pointers that this call dereferences.
        ActivateOverlay();
    }

    // A scene that takes the overlay, writes what it does and gives it back when told to.
    engine::Routine Scene(std::string name, bool* end, float waitFirst = 0) {
        if (waitFirst > 0) co_await engine::WaitForSeconds(waitFirst);
        overlay->Initialize();
        log.push_back(name + " shown");
        while (!*end) co_await engine::NextFrame();
        log.push_back(name + " done");
        overlay->Release();
    }

    LevelsController* levels = nullptr;
    std::vector<std::string> log;
};

// Release hands the overlay on within the same frame: when a's flag is set, one frame logs both "a
// done" and "b shown". Scene c stays queued until b is released in its turn.
TEST_F(OverlayTest, ScenesTakeTheOverlayOneAtATimeFirstInFirstOut) {
    bool endA = false, endB = false, endC = false;
    overlay->Do(Scene("a", &endA));
    EXPECT_EQ(log, std::vector<std::string>{"a shown"}) << "a free overlay starts the scene within the call";
    EXPECT_TRUE(overlay->foreground->ActiveSelf());
    EXPECT_NE(overlay->camera->targetTexture, nullptr) << "the camera draws into the overlay's picture";
    overlay->Do(Scene("b", &endB));
    overlay->Do(Scene("c", &endC));
    EXPECT_EQ(overlay->Waiting(), 2);

    endA = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a done", "b shown"})) << "one waiting scene per release";
    endB = true;
    Frames(1);
    EXPECT_EQ(log.back(), "c shown");
    endC = true;
    Frames(1);
    EXPECT_FALSE(overlay->IsBusy());
    EXPECT_FALSE(overlay->foreground->ActiveSelf());
    EXPECT_EQ(overlay->camera->targetTexture, nullptr) << "the picture is released with the overlay";
}

// The teacher's places are in stage units of 100 interface units: the camera's view is as wide as
// the interface (1125 units) whatever the screen's shape, so she stays on a tall phone's screen.
TEST_F(OverlayTest, TheTeachersStageIsAsWideAsTheInterfaceOnEveryScreen) {
    // The interface's 1125 units make 11.25 stage units, so half the height is 5.625 times height
    // over width: 5.625 * 960 / 540 = 10 for the first screen, 5.625 * 2048 / 1536 = 7.5 for the
    // last.
    const struct {
        int width, height;
        float halfHeight;
    } screens[] = {{540, 960, 10.0f}, {1080, 2340, 12.1875f}, {1536, 2048, 7.5f}};
    // The screen size is static and outlives the test, so it is put back at the end. The check in
    // the loop is an EXPECT, which lets a failing run still reach that restore.
    const glm::ivec2 before = engine::Camera::ScreenSize();
    for (const auto& screen : screens) {
        engine::Camera::SetScreenSize(screen.width, screen.height);
        overlay->Initialize(true);
        EXPECT_FLOAT_EQ(overlay->camera->orthographicSize, screen.halfHeight) << screen.width << "x" << screen.height;
        overlay->Release();
    }
    engine::Camera::SetScreenSize(before.x, before.y);
}

TEST_F(OverlayTest, AScenePausingBeforeItTakesTheStageStillHoldsTheOverlay) {
    bool endA = false, endB = false;
    overlay->Do(Scene("gathering", &endA, 0.3f));  // like a scene that waits for its frames first
    overlay->Do(Scene("next", &endB));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(overlay->Waiting(), 1) << "the second scene must not start under the first";
    Seconds(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"gathering shown"});
    endA = true;
    Frames(1);
    EXPECT_EQ(log.back(), "next shown");
    // The running scene still reads this local through its pointer, so it is ended before the test
    // returns.
    endB = true;
    Frames(1);
}

TEST_F(OverlayTest, TheDimmerLowersTheMusicAndPausesTheBoostsWhileItIsUp) {
    levels->speedFeature.Enable();  // only a running four-times speed pauses
    // The double income has to be running here, otherwise finding it not paused below would prove
    // nothing.
    levels->doubleMoneyFeature.RunAfterDelay(30, [] {});
    overlay->FadeIn();
    EXPECT_EQ(music.lowered, 1);
    EXPECT_TRUE(levels->speedFeature.isPaused);
    EXPECT_FALSE(levels->doubleMoneyFeature.isPaused) << "the double income keeps running";
    EXPECT_FALSE(levels->holdManagerFeature.isPaused) << "the hold manager waits only while building is paused";
    Seconds(0.35);
    EXPECT_NEAR(overlay->container->alpha, TutorialController::DIMMER_ALPHA, 1e-4f);

    // With true, the dimmer's object is switched off once the fade is over; the next test passes
    // false, which leaves it active at zero alpha.
    overlay->FadeOut(true);
    EXPECT_EQ(music.lowered, 0);
    EXPECT_FALSE(levels->speedFeature.isPaused) << "the boosts resume at once, while the dimmer still fades";
    EXPECT_TRUE(overlay->container->GetGameObject().ActiveSelf());
    Seconds(0.35);
    EXPECT_FALSE(overlay->container->GetGameObject().ActiveSelf());
}

TEST_F(OverlayTest, AfterAFadeOutThatKeepsTheDimmerWaitingForItToHideWaitsForItsHolder) {
    overlay->Initialize();
    overlay->FadeIn();
    Seconds(0.35);
    overlay->FadeOut(false);
    bool hidden = false;
    // The lambda captures nothing and takes both pointers as parameters, which are copied into the
    // coroutine's frame and so stay valid after each suspension.
    auto wait = [](TutorialController* o, bool* done) -> engine::Routine {
        co_await o->WaitForHiding();
        *done = true;
    };
    overlay->StartRoutine(wait(overlay, &hidden));
    Seconds(1.0);
    EXPECT_FALSE(hidden);
    EXPECT_FLOAT_EQ(overlay->container->alpha, 0.0f);
    // What ends the wait is the object going inactive, not its alpha, which has been zero for some
    // time already.
    overlay->container->GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(hidden);
}

// The factor follows the width in proportion: 200 * 540 / 1125 = 96.
TEST(OverlayScale, TheOverlayCanvasScaleIs200OnAScreen1125PixelsWide) {
    EXPECT_FLOAT_EQ(TutorialController::CanvasScaleFactor(1125), 200.0f);
    EXPECT_FLOAT_EQ(TutorialController::CanvasScaleFactor(540), 96.0f);
}

// The speech cloud pops in, then types one character per wait and tells the teacher to stop
// talking one wait after the last character.
TEST_F(OverlayTest, TheCloudTypesItsTextByCodePointsThenTheTeacherFallsSilent) {
    overlay->Initialize();
    std::string text = "Привет, строитель";  // 17 code points, 32 bytes
    overlay->ShowSpeechCloud({0, 0}, {-1, 1, 1}, {500, 400}, text, 0.0005f, 0.2f);
    EXPECT_EQ(overlay->speechCloudText->GetTransform().LocalScale().x, -1.0f) << "a mirrored cloud's text is mirrored back";
    Seconds(0.21);  // the pop-in
    ASSERT_TRUE(overlay->speechCloud->GetComponent<Tessellation>()->isEnable);
    // Some characters may have appeared since the pop-in ended, so the count is read and only the
    // frames missing up to 16 are run. The 0.0005 s wait is short enough that each frame shows one
    // character.
    int shown = overlay->speechCloudText->maxVisibleCharacters;
    Frames(16 - shown);
    EXPECT_EQ(overlay->speechCloudText->maxVisibleCharacters, 16);
    EXPECT_NE(overlay->teacherAnimator->Current(), "ShutUp");
    Frames(1);
    EXPECT_EQ(overlay->speechCloudText->maxVisibleCharacters, 17);
    EXPECT_NE(overlay->teacherAnimator->Current(), "ShutUp");
    Frames(1);
    EXPECT_EQ(overlay->teacherAnimator->Current(), "ShutUp");
}

TEST_F(OverlayTest, ACloudHiddenWhilePoppingInNeitherWobblesNorTypes) {
    overlay->Initialize();
    overlay->ShowSpeechCloud({0, 0}, {1, 1, 1}, {500, 400}, "Hello", 0.015f, 0.5f);
    Seconds(0.1);
    overlay->HideSpeechCloud({1, 0});
    // Long enough for the cancelled work to have shown itself: the 0.5 s pop-in and five
    // characters at 0.015 s would be over after about 0.58 s, and 1.1 s have passed by the end.
    Seconds(1.0);
    EXPECT_FALSE(overlay->speechCloud->GetGameObject().ActiveSelf());
    EXPECT_FALSE(overlay->speechCloud->GetComponent<Tessellation>()->isEnable);
    EXPECT_TRUE(overlay->teacherAnimator->Triggers().empty()) << "no typing ran on the hidden cloud";
}

// --- the scroll hint: two hands beside the overlay, while scroll mode lasts ---

class ScrollHintTest : public OverlayTest {
protected:
    ScrollHintTest() {
        engine::GameObject* hand = scene.CreateTemplate("ScrollHand");
        hand->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
        hand->AddComponent<engine::UiImage>();
        overlay->handTemplate = hand;
        levels->isScrollMode = true;
    }
    std::vector<engine::GameObject*> Hands() const {
        std::vector<engine::GameObject*> hands;
        for (int i = 0; i < overlay->foreground->ChildCount(); ++i) {
            engine::GameObject& child = overlay->foreground->GetChild(i);
            // A hand that is already marked destroyed but still listed under its parent does not
            // count.
            if (child.Name() == "ScrollHand" && !child.IsDestroyed()) hands.push_back(&child);
        }
        return hands;
    }
    static glm::vec2 At(const engine::GameObject* hand) {
        return hand->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // Runs the game's clock on to `time` seconds after the hint started.
    void RunTo(double time) {
        // Times are absolute from the hint's start, so calls must go forward: RunTo(2.4) followed
        // by RunTo(3.6) advances the clock by 1.2 s.
        Seconds(time - elapsed);
        elapsed = time;
    }
    double elapsed = 0;
};

TEST_F(ScrollHintTest, TheHandsSpreadAndCloseThenOneSwipesAndAllFadeBesideTheOverlay) {
    overlay->StartScrollTutorial();
    std::vector<engine::GameObject*> hands = Hands();
    ASSERT_EQ(hands.size(), 2u);
    engine::GameObject* left = hands[0];
    engine::GameObject* right = hands[1];
    EXPECT_FLOAT_EQ(left->GetTransform().LocalScale().x, -1.0f) << "the left hand is mirrored";
    EXPECT_EQ(At(left), glm::vec2(-300, 0));
    EXPECT_EQ(At(right), glm::vec2(300, 0));

    bool end = false;
    overlay->Do(Scene("bonus", &end));
    EXPECT_EQ(log, std::vector<std::string>{"bonus shown"}) << "the hint does not hold the overlay";
    // Nothing runs until the next RunTo, whose first frame lets the bonus scene release the
    // overlay. The positions checked from there on show that the hint carries on after that
    // release.
    end = true;

    RunTo(2.4);
    EXPECT_NEAR(At(right).x, 500, 0.5f);
    EXPECT_NEAR(At(left).x, -500, 0.5f);
    RunTo(3.6);
    ASSERT_EQ(Hands().size(), 2u) << "the left hand fades before it goes";
    EXPECT_EQ(At(right), glm::vec2(0, -200));
    RunTo(4.6);
    ASSERT_EQ(Hands().size(), 1u);
    RunTo(6.4);
    EXPECT_NEAR(At(right).y, 200, 0.5f) << "the swipe up";
    RunTo(7.6);
    EXPECT_EQ(Hands().size(), 1u) << "the last fade lasts 0.2 s";
    RunTo(7.8);
    EXPECT_TRUE(Hands().empty());
}

// Scroll mode is looked at only between the moves: the hands stay until the next check and vanish there.
TEST_F(ScrollHintTest, LeavingScrollModeTakesTheHandsAwayAtTheNextCheck) {
    // The checks fall near 0.5, 2.5 and 6.5 s, and each case looks 0.05 s before and after one of
    // them. Leaving at 1.0 s, for example, keeps both hands until the check at 2.5 s. In the last
    // case the left hand has already faded out, so one remains.
    const struct {
        double leaveAt, stillThereAt, goneAt;
        size_t hands;
    } cases[] = {
        {0.2, 0.45, 0.55, 2},  // before the first move: nothing moves
        {1.0, 2.45, 2.55, 2},  // while the hands spread
        {5.0, 6.45, 6.55, 1},  // while the one hand swipes up
    };
    for (const auto& c : cases) {
        levels->isScrollMode = true;
        // The game's clock runs on between cases, so the count starts again with each new hint.
        elapsed = 0;
        overlay->StartScrollTutorial();
        RunTo(c.leaveAt);
        levels->isScrollMode = false;
        RunTo(c.stillThereAt);
        EXPECT_EQ(Hands().size(), c.hands) << c.leaveAt;
        if (c.leaveAt < 0.5) {
            // The left hand is created first, so the last in the list is the right one, still at
            // its starting place.
            EXPECT_EQ(At(Hands().back()), glm::vec2(300, 0)) << "nothing moved";
        }
        RunTo(c.goneAt);
        EXPECT_TRUE(Hands().empty()) << c.leaveAt;
        Frames(1);
    }
}

}  // namespace
}  // namespace game
