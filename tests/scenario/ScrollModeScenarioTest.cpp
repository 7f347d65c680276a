// Scroll mode played in the whole game: the player looks down the building and comes back, and the
// time spent below the top is built when the view returns.
#include <algorithm>
#include <filesystem>

#include "app/Autoplay.h"
#include "engine/core/Input.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/LocalSettings.h"
#include "game/core/PersistentManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/TutorialController.h"
#include "tests/support/HeadlessGame.h"

namespace {

constexpr double STEP = 0.1;  // the longest frame the engine takes; ten make a second of game time
constexpr int BLOCKS_PER_SECOND = 4;

class ScrollModeScenario : public tests::HeadlessGame {
protected:
    ScrollModeScenario() { commandLine.autoplay = true; }

    game::Sequence& Building() const { return *game::Controller::sequence; }

    // Plays until `floors` floors are counted and the floor under construction has closed the ceiling
    // below and stands some way into its stream, with floors queued after it; then the player lets go.
    void PlayTo(int floors) {
        ASSERT_TRUE(RunUntil(
            [&] {
                const game::Sequence& building = Building();
                return Levels().levelsCount >= floors && building.offset == 1 && building.index >= 30 &&
                       building.index + 200 < building.GetSequenceLength() && Levels().levels.Count() >= 2;
            },
            60 * 60 * 30))
            << "the autoplayer built " << Levels().levelsCount << " floors";
        if (auto* player = scene->FindObjectOfType<app::Autoplay>()) player->SetEnabled(false);
        engine::Input::PointerUp(0, {270.0f, 480.0f});  // the autoplayer's held finger
    }
    void Seconds(double seconds) { application->RunFrames(static_cast<int>(seconds / STEP + 0.5), STEP); }
};

// Below the top building waits; a return by single steps rebuilds the floor under construction with
// the blocks it had plus four for every second spent below (60 s: 240 more), and nothing is owed.
TEST_F(ScrollModeScenario, AReturnStepByStepBuildsTheTimeSpentBelowIntoTheTopFloor) {
    PlayTo(6);
    game::LevelsController& levels = Levels();
    const int floors = levels.levelsCount;
    levels.ViewClicked();
    ASSERT_TRUE(levels.isScrollMode);
    EXPECT_FALSE(levels.IsBelowTheTop()) << "entering changes nothing in the building";

    const int left = Building().index;
    levels.GoDown();
    levels.GoDown();
    EXPECT_EQ(levels.currentFloor, floors - 3);
    EXPECT_TRUE(levels.IsBelowTheTop());
    EXPECT_EQ(levels.scrollSettings.lastSequenceIndex, left);
    EXPECT_EQ(levels.scrollSettings.lastFloor, floors - 1);
    Seconds(60);
    EXPECT_EQ(levels.levelsCount, floors) << "no floor is built below the top";

    levels.GoUp();
    EXPECT_TRUE(levels.IsBelowTheTop());
    levels.GoUp();
    EXPECT_FALSE(levels.IsBelowTheTop());
    EXPECT_EQ(levels.currentFloor, floors - 1);
    EXPECT_EQ(Building().index, left + 60 * BLOCKS_PER_SECOND);
    EXPECT_EQ(levels.scrollSettings.remainingForNextFloors, 0);
    // Building resumes: the floor is finished and the next one begins.
    ASSERT_TRUE(RunUntil([&] { return levels.levelsCount > floors; }, 60 * 30 * 10));
}

// A stay long enough to finish the top floor with blocks to spare: with floors queued the spare
// blocks are owed, and the next drag up builds the next queued floor at once with them.
TEST_F(ScrollModeScenario, BlocksLeftOverOnAReturnAreOwedToTheNextQueuedFloor) {
    PlayTo(5);
    game::LevelsController& levels = Levels();
    const int floors = levels.levelsCount;
    const int queued = levels.levels.Count();
    levels.ViewClicked();
    const int left = Building().index;
    const int length = Building().GetSequenceLength();
    const int spare = 120;
    const int seconds = (length - left + spare) / BLOCKS_PER_SECOND;
    levels.GoDown();
    Seconds(seconds);
    levels.GoUp();
    const int owed = left + seconds * BLOCKS_PER_SECOND - length;
    EXPECT_EQ(Building().index, length);
    EXPECT_EQ(levels.scrollSettings.remainingForNextFloors, owed);

    levels.GoUp();
    EXPECT_EQ(levels.levelsCount, floors + 1);
    EXPECT_EQ(levels.levels.Count(), queued - 1);
    EXPECT_EQ(levels.currentFloor, floors);
    EXPECT_EQ(Building().index, std::min(owed, Building().GetSequenceLength()));
    EXPECT_EQ(levels.scrollSettings.remainingForNextFloors, 0);
}

// The eye button below the top brings the view back to the top in one jump and stays in scroll
// mode; pressed again it leaves scroll mode. The first entry on a device starts the scroll
// tutorial and marks it done.
TEST_F(ScrollModeScenario, TheEyeButtonReturnsToTheTopThenLeaves) {
    PlayTo(6);
    game::LevelsController& levels = Levels();
    game::LocalSettings::Get().SetScrollTutorialCompleted(false);
    const int floors = levels.levelsCount;
    levels.ViewClicked();
    EXPECT_TRUE(game::LocalSettings::Get().ScrollTutorialCompleted());
    for (int i = 0; i < 3; ++i) levels.GoDown();
    ASSERT_TRUE(levels.IsBelowTheTop());
    levels.ViewClicked();
    EXPECT_TRUE(levels.isScrollMode);
    EXPECT_FALSE(levels.IsBelowTheTop());
    EXPECT_EQ(levels.currentFloor, floors - 1);
    EXPECT_EQ(game::Controller::mesh->mode, game::GameMode::AUTO);
    levels.ViewClicked();
    EXPECT_FALSE(levels.isScrollMode);
    ASSERT_TRUE(RunUntil([&] { return levels.levelsCount > floors; }, 60 * 30 * 10)) << "building goes on";
}

// At the top building goes on in scroll mode, so the game is saved there; below the top the window
// shows an older floor and nothing is written.
TEST_F(ScrollModeScenario, TheGameIsSavedAtTheTopOfScrollModeButNotBelowIt) {
    PlayTo(3);
    game::LevelsController& levels = Levels();
    const std::filesystem::path saving = game::PersistentManager::SavingPath();
    levels.ViewClicked();
    std::filesystem::remove(saving);
    levels.ForceSave();
    EXPECT_TRUE(std::filesystem::exists(saving));
    levels.GoDown();
    std::filesystem::remove(saving);
    levels.ForceSave();
    EXPECT_FALSE(std::filesystem::exists(saving));
}

// Steps beyond the ends do nothing: down from the first floor, up at the top with nothing owed.
TEST_F(ScrollModeScenario, StepsBeyondTheEndsDoNothing) {
    PlayTo(3);
    game::LevelsController& levels = Levels();
    const int floors = levels.levelsCount;
    levels.ViewClicked();
    for (int i = 0; i < floors + 2; ++i) levels.GoDown();
    EXPECT_EQ(levels.currentFloor, 0);
    for (int i = 0; i < floors + 2; ++i) levels.GoUp();
    EXPECT_EQ(levels.currentFloor, floors - 1);
    EXPECT_EQ(levels.levelsCount, floors);
    EXPECT_FALSE(levels.IsBelowTheTop());
}

// The view button on the screen: a tap enters scroll mode, slides the controls away and leaves the
// button showing the way out, with the hint's two hands the first time; a second tap leaves.
TEST_F(ScrollModeScenario, TheViewButtonOnTheScreenEntersScrollModeWithItsHintAndLeavesIt) {
    PlayTo(3);
    game::LocalSettings::Get().SetScrollTutorialCompleted(false);
    auto& hud = dynamic_cast<game::HeadsUpDisplay&>(*game::Controller::ui);
    const glm::vec2 at = hud.ViewButton().ScreenRect().Center();
    auto tap = [&] {
        engine::Input::PointerDown(0, at);
        Seconds(0.1);
        engine::Input::PointerUp(0, at);
        Seconds(0.1);
    };
    auto picture = [&] { return hud.Root().Find("SafeArea/View/Icon")->GetComponent<engine::UiImage>()->sprite; };
    auto bottomY = [&] { return hud.Root().Find("SafeArea/Bottom")->GetComponent<engine::RectTransform>()->AnchoredPosition().y; };
    auto hands = [] {
        const engine::GameObject& beside = *game::Controller::tutorial->container->GetGameObject().Parent();
        int count = 0;
        for (int i = 0; i < beside.ChildCount(); ++i) count += beside.GetChild(i).Name() == "HandPointer" ? 1 : 0;
        return count;
    };
    const int before = hands();

    tap();
    ASSERT_TRUE(Levels().isScrollMode);
    EXPECT_EQ(picture(), game::InterfaceSprites::Get("icon_exit"));
    EXPECT_EQ(hands(), before + 2) << "the first entry on a device shows the hint";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bottomY(), game::HeadsUpDisplay::BOTTOM_HIDDEN_Y);
    EXPECT_EQ(hud.ViewButton().ScreenRect().Center(), at) << "the way out stays";

    tap();
    EXPECT_FALSE(Levels().isScrollMode);
    EXPECT_EQ(picture(), game::InterfaceSprites::Get("icon_eye"));
    Seconds(2.5);
    EXPECT_NEAR(bottomY(), 0.0f, 1e-3f);
    EXPECT_EQ(hands(), before) << "the hint ends with scroll mode";
}

}  // namespace
