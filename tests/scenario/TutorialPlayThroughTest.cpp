// A new game played only with a finger on the interface (no keys, no calls into the game): the
// four tutorial steps as a new player meets them, then building on to floor 12 by tapping the
// fast-build buttons and holding the screen, the tenth floor's bonus scene declined, or taken for
// the desktop's stand-in video. Each step is checked for what the player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Localization.h"
#include "game/services/Ad.h"
#include "game/services/AdVideo.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/FastUpgrade.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/TutorialController.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/HeadlessGame.h"

namespace {

class TutorialPlayThrough : public tests::HeadlessGame {
protected:
    TutorialPlayThrough() { commandLine.blocksPerClick = 4; }
    // This device answered the ads' consent question in an earlier run, so the finger meets the
    // tutorial first (the ads ask only once their service has started, after the first frame).
    void SetUp() override {
        HeadlessGame::SetUp();
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
    }

    game::HeadsUpDisplay& Hud() const { return *dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui); }
    game::TutorialController& Overlay() const { return *game::Controller::tutorial; }
    engine::GameObject& Node(const std::string& path) const {
        engine::GameObject* found = Hud().Root().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static glm::vec2 Centre(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    // A finger on a point for a number of frames (at least one), then lifted.
    void Touch(glm::vec2 at, int frames = 1) {
        engine::Input::PointerDown(0, at);
        Frames(frames);
        engine::Input::PointerUp(0, at);
        Frames(1);
    }
    void Tap(const engine::GameObject& button) { Touch(Centre(button)); }
    glm::vec2 MiddleOfTheWorld() const { return {270, 560}; }

    bool OverlayDimmed() const { return Overlay().container->GetGameObject().ActiveInHierarchy(); }
    std::string CloudText() const {
        const engine::Text& text = *Overlay().speechCloudText;
        return Overlay().speechCloud->GetGameObject().ActiveInHierarchy() ? text.GetText() : std::string();
    }
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& event : analytics.EventsStartingWith(name + ":")) {
            found.push_back(event.substr(name.size() + 2));
        }
        return found;
    }
    // What a player does while waiting: keeps a floor in the queue with a tap on the bar (the
    // highest open type it can build), unless the teacher dims the screen.
    void KeepBuilding() {
        if (OverlayDimmed() || Levels().levels.Count() > 0) return;
        for (int i = game::LevelsController::TYPES_COUNT - 1; i >= 0; --i) {
            const game::TypeFloor& type = Levels().Type(i);
            if (type.isOpen && type.canBuild && TapFastBuild(i)) return;
        }
    }
    // Taps the first shown, pressable button below `root` that `wanted` picks.
    bool TapButtonBelow(engine::GameObject& root, const std::function<bool(const engine::Button&)>& wanted) {
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
            if (!button->interactable || !wanted(*button)) continue;
            Tap(button->GetGameObject());
            return true;
        }
        return false;
    }
    static bool Labelled(const engine::Button& button, const std::function<bool(const std::string&)>& wanted) {
        const engine::Text* label = button.GetGameObject().GetComponentInChildren<engine::Text>();
        return label && wanted(label->GetText());
    }
    // A bonus floor waits for its scene's answer: the player says no to a video offer once its
    // decline button comes, and takes what is given for free. A popup (the tap challenge's end,
    // which may fall in those floors) is answered with its bottom button, its answer without a
    // video: the plain claim of a win, or no thanks. True when it pressed one.
    bool AnswerTheOverlay() {
        const game::Localization& words = *game::Controller::localization;
        auto plainAnswer = [&](const engine::Button& button) {
            return Labelled(button, [&](const std::string& text) { return text == words.NO_THANKS || text == words["take"]; });
        };
        auto bottom = [](const engine::Button& button) { return button.GetGameObject().Name() == "Bottom"; };
        return TapButtonBelow(Overlay().container->GetGameObject(), plainAnswer) || TapButtonBelow(Node("Popups"), bottom);
    }
    // The player takes a bonus floor's offer: its watch button, then the stand-in video, which
    // counts down, ends with a tick and waits for its close button (top right); then what the
    // scene gives; any other offer is declined. False while there is nothing to press.
    bool AcceptTheOverlay() {
        engine::GameObject* canvas = scene->Find("AdCanvas");
        game::AdVideo* video = canvas ? canvas->GetComponentInChildren<game::AdVideo>(true) : nullptr;
        if (video && video->IsPlaying()) {
            engine::GameObject* done = video->GetGameObject().Find("SafeArea/Countdown/Done");
            if (!done || !done->ActiveInHierarchy()) {
                Frames(10);
                return true;
            }
            const glm::vec2 close = Centre(video->close->GetGameObject());
            EXPECT_NEAR(close.x, 482, 20) << "the close button sits at the top right";
            EXPECT_NEAR(close.y, 960 - 55, 20);
            Tap(video->close->GetGameObject());
            ++videosClosed;
            return true;
        }
        const game::Localization& words = *game::Controller::localization;
        auto offer = [&](const engine::Button& button) {
            return Labelled(button, [&](const std::string& text) {
                return text.find(words.OPEN) != std::string::npos || text.find(words["get_last"]) != std::string::npos;
            });
        };
        // The teacher's offers of the boosts are declined.
        return TapButtonBelow(Overlay().container->GetGameObject(), offer) || AnswerTheOverlay();
    }
    // Whether the one bonus floor's scene was taken, as its report says ("true" or "false").
    std::string BonusFloorAnswer() const {
        const std::string report = Events("bonus_floor").front();
        const size_t from = report.find(", ") + 2;
        return report.substr(from, report.find(',', from) - from);
    }
    // Taps the shown fast-build button of the type with that index, if there is one.
    bool TapFastBuild(int typeIndex) {
        for (int i = 0; i < game::HeadsUpDisplay::FAST_COUNT; ++i) {
            game::FastNewFloor* button = Hud().GetFastFloorByIndex(i);
            if (button->GetGameObject().ActiveInHierarchy() && button->Type() && button->Type()->index == typeIndex) {
                Tap(button->GetGameObject());
                return true;
            }
        }
        return false;
    }

    // The four tutorial steps as a new player meets them, each checked for what the player sees.
    void LearnTheFourSteps() {
        const auto& words = *game::Controller::localization;
        engine::GameObject& fast0 = *Hud().FastBuildButton(0);
        EXPECT_EQ(Hud().FloorsCounter().GetText(), words.FLOOR + " 0");
        EXPECT_TRUE(fast0.ActiveInHierarchy()) << "the first floor type waits on the fast-build bar";

        // Step 0: no tap in the first two seconds, so the teacher shows the button above the dimmer.
        Seconds(2.6);
        EXPECT_EQ(Events("tutorial_step_started"), std::vector<std::string>{"1"});
        EXPECT_TRUE(OverlayDimmed());
        EXPECT_EQ(fast0.Parent(), &Overlay().container->GetGameObject()) << "the button is lifted above the dimmer";
        EXPECT_EQ(Overlay().teacherAnimator->Triggers().front(), "TutorAddToQueue");
        const engine::Animator* figure = Overlay().teacher->GetComponentInChildren<engine::Animator>();
        ASSERT_NE(figure, nullptr) << "the teacher is a figure on the overlay's stage";
        EXPECT_TRUE(Overlay().teacher->ActiveInHierarchy());
        EXPECT_TRUE(std::any_of(figure->clips->begin(), figure->clips->end(),
                                [&](const engine::AnimationClip& clip) { return clip.name == figure->State(); }))
            << "she plays a clip of her rig, not the rest pose: " << figure->State();
        Seconds(1.0);
        EXPECT_EQ(CloudText(), words["tutorial_add_to_queue"]);
        Seconds(5.0);
        EXPECT_NE(Overlay().container->GetGameObject().Find("Arrow"), nullptr) << "after 5 s an arrow points at it";
        Tap(fast0);
        Seconds(0.5);
        EXPECT_EQ(Events("tutorial_step_completed"), std::vector<std::string>{"1"});
        EXPECT_EQ(Events("add_to_queue").size(), 1u) << "the tap queued the floor as usual";
        EXPECT_EQ(fast0.Parent(), &Node("SafeArea/Bottom")) << "the button is back in the bar";
        EXPECT_FALSE(OverlayDimmed());

        // Step 1: hold the screen; a short touch does not end it, half a second does.
        Seconds(3.5);
        EXPECT_EQ(Events("tutorial_step_started").back(), "2");
        EXPECT_EQ(CloudText(), words["tutorial_tap"]);
        EXPECT_TRUE(Overlay().container->GetGameObject().ActiveInHierarchy()) << "the step's strips hang from the dimmer";
        EXPECT_FALSE(Overlay().container->Enabled()) << "but no dark layer covers the building";
        Touch(MiddleOfTheWorld(), 6);
        EXPECT_EQ(Events("tutorial_step_completed").size(), 1u);
        Touch(MiddleOfTheWorld(), 20);
        Seconds(1.5);
        EXPECT_EQ(Events("tutorial_step_completed").back(), "2");

        // Step 2: once the fast upgrade can be paid, the teacher points at it; holding it upgrades.
        ASSERT_TRUE(RunUntil(
            [&] {
                KeepBuilding();
                return Levels().isFastUpgradeEnabled();
            },
            30 * 300));
        ASSERT_TRUE(RunUntil([&] { return Events("tutorial_step_started").size() == 3; }, 30 * 10));
        EXPECT_EQ(Events("tutorial_step_started").back(), "4") << "the fast-upgrade step sends the upgrade id";
        Seconds(1.0);
        EXPECT_EQ(CloudText(), words["tutorial_fast_upgrade"]);
        int levelBefore = Levels().min->Level();
        Touch(Centre(Hud().GetFastUpgrade().Button()), 18);  // a hold that repeats once
        Seconds(1.0);
        EXPECT_EQ(Events("tutorial_step_completed").back(), "3");
        EXPECT_GT(Events("floor_was_upgraded").size(), 0u) << "level " << levelBefore;

        // Step 3 waits for the second floor type: the player unlocks it from the bar when it can pay
        // (the bar offers it once the coins reach half its price; a touch off the bar refreshes it).
        ASSERT_TRUE(RunUntil(
            [&] {
                Touch(MiddleOfTheWorld(), 15);
                if (!Levels().isFarmOpened() && Levels().points >= Levels().Type(1).price) TapFastBuild(1);
                KeepBuilding();
                return Levels().isFarmOpened();
            },
            30 * 600));
        // The queue held at most one floor, so after five seconds the teacher asks for three taps.
        ASSERT_TRUE(RunUntil([&] { return OverlayDimmed(); }, 30 * 12));
        EXPECT_EQ(Events("tutorial_step_started").back(), "3") << "the fill-queue step sends the add-to-queue id";
        Seconds(2.5);
        EXPECT_EQ(CloudText(), words["tutorial_queue"]);
        EXPECT_EQ(Hud().Queue().GetGameObject().Parent(), &Overlay().container->GetGameObject()) << "the strip is lifted";
        engine::GameObject* counter = Overlay().container->GetGameObject().Find("TapCounter");
        ASSERT_NE(counter, nullptr) << "a counter of the taps so far";
        for (int i = 0; i < 3; ++i) {
            std::vector<engine::GameObject*> shown = Hud().GetFloorTypes();
            ASSERT_FALSE(shown.empty());
            Tap(*shown.front());
            if (i == 1) {
                EXPECT_EQ(counter->Find("Text")->GetComponent<engine::Text>()->GetText(), "2<sprite=4><color=#68FF60>3</color>");
            }
        }
        Seconds(2.0);
        EXPECT_EQ(Hud().Queue().GetGameObject().Parent(), &Node("SafeArea/Top")) << "and put back where it was";
        EXPECT_EQ(Events("tutorial_step_completed"), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_TRUE(game::Controller::game->IsAllTutorials());
        EXPECT_FALSE(OverlayDimmed());
    }

    game::FakeAnalytics analytics;
    int videosClosed = 0;
};

TEST_F(TutorialPlayThrough, ANewPlayerLearnsTheFourStepsWithAFingerAndBuildsOnToFloor12) {
    const auto& words = *game::Controller::localization;
    LearnTheFourSteps();
    if (HasFatalFailure()) return;

    // On to floor 12, with taps on the bar whenever the queue is short and the screen held, and
    // the tenth floor's bonus scene answered.
    ASSERT_TRUE(RunUntil(
        [&] {
            KeepBuilding();
            if (!AnswerTheOverlay()) Touch(MiddleOfTheWorld(), 30);
            return Levels().floorsFinished >= 12;
        },
        30 * 60 * 10));
    ASSERT_EQ(Events("bonus_floor").size(), 1u) << "the bonus floor's scene played and was answered";
    EXPECT_EQ(BonusFloorAnswer(), "false") << Events("bonus_floor").front();
    EXPECT_TRUE(Levels().characters.empty()) << "a declined scene gives no character";
    EXPECT_EQ(Hud().FloorsCounter().GetText(), words.FLOOR + " " + std::to_string(Levels().levelsCount));
    EXPECT_EQ(Events("floor_was_built").size(), static_cast<size_t>(Levels().floorsFinished));
}

// The other answer: the player takes the tenth floor's offer, watches the desktop's stand-in video
// to its tick, closes it with its button at the top right and takes what the scene gives.
TEST_F(TutorialPlayThrough, APlayerWhoWatchesTheTenthFloorsVideoGetsItsCharacter) {
    LearnTheFourSteps();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(RunUntil(
        [&] {
            if (!AcceptTheOverlay()) {
                KeepBuilding();
                Touch(MiddleOfTheWorld(), 30);
            }
            return Levels().floorsFinished >= 12;
        },
        30 * 60 * 10));
    EXPECT_EQ(videosClosed, 1) << "one video, closed once its countdown ended";
    ASSERT_EQ(Events("bonus_floor").size(), 1u);
    EXPECT_EQ(BonusFloorAnswer(), "true") << Events("bonus_floor").front();
    const std::string character = Events("bonus_floor").front().substr(0, Events("bonus_floor").front().find(','));
    ASSERT_EQ(Levels().characters.size(), 1u) << "the floor's character is the player's";
    EXPECT_EQ(Levels().characters.front().info->name, character);
    EXPECT_EQ(Levels().characters.front().level, 1);
}

}  // namespace
