// The odd floor met in play: a game past floor 10 whose player keeps building sees an odd floor
// offered on the fast-build bar after a minute and a half, takes it for the desktop's stand-in
// video (watched to its tick, then closed with its button at the top right), and the building
// goes on with that odd floor's own layout, its blocks paying three times the open types' average.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/construction/MapGenerator.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"
#include "game/services/Ad.h"
#include "game/services/AdVideo.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/TutorialController.h"
#include "tests/support/SavedGame.h"

namespace {

class OddFloorScenario : public tests::SavedGame {
protected:
    OddFloorScenario() : SavedGame("odd_floor_save.json") {}
    void SetUp() override {
        SavedGame::SetUp();
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
    }

    static glm::vec2 Centre(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void TapAt(glm::vec2 at, int frames = 1) {
        engine::Input::PointerDown(0, at);
        Frames(frames);
        engine::Input::PointerUp(0, at);
        Frames(1);
    }
    // The timed boosts offer themselves on the overlay now and then: the player says no to them.
    void DeclineOtherOffers() {
        if (engine::Button* no = OverlayButton(game::Controller::localization->NO_THANKS)) TapAt(Centre(no->GetGameObject()));
    }
    // The finger keeps the building going with short holds on the world until `done` holds, for
    // at most `seconds` of game time; whether it came to hold.
    bool BuildUntil(const std::function<bool()>& done, double seconds) {
        constexpr int HOLD = 20;
        for (int frames = 0; frames < seconds / FRAME; frames += HOLD + 1) {
            if (done()) return true;
            DeclineOtherOffers();
            TapAt({270, 560}, HOLD);
        }
        return done();
    }
    // The overlay's button whose label reads `label`, or null while none is offered.
    engine::Button* OverlayButton(const std::string& label) const {
        game::TutorialController& overlay = *game::Controller::tutorial;
        for (engine::Button* button : overlay.container->GetGameObject().GetComponentsInChildren<engine::Button>()) {
            const engine::Text* text = button->GetGameObject().GetComponentInChildren<engine::Text>();
            if (button->interactable && text && text->GetText().find(label) != std::string::npos) return button;
        }
        return nullptr;
    }
    game::AdVideo& Video() const {
        engine::GameObject* canvas = scene->Find("AdCanvas");
        game::AdVideo* video = canvas ? canvas->GetComponentInChildren<game::AdVideo>(true) : nullptr;
        EXPECT_NE(video, nullptr) << "the desktop's video screen";
        return *video;
    }
};

TEST_F(OddFloorScenario, AnOddFloorOfTheGameDataIsOfferedTakenForAVideoAndBuiltWithItsLayout) {
    game::LevelsController& levels = Levels();
    ASSERT_GT(levels.levelsCount, 10);
    ASSERT_EQ(game::Controller::resources->oddFloors.size(), 6u) << "the game data's odd floors";

    game::FastNewFloor& first = *Hud().GetFastFloorByIndex(0);
    ASSERT_TRUE(BuildUntil([&] { return first.Type() == levels.oddFloor.get(); }, 150))
        << "no odd floor on the bar after 150 s";
    const game::OddFloor offered = levels.nextOddFloor;
    ASSERT_NE(game::InterfaceSprites::Get(offered.iconSprite), nullptr) << offered.iconSprite;
    EXPECT_EQ(first.Icon()->sprite, game::InterfaceSprites::Get(offered.iconSprite)) << "the bar shows its icon";

    // The offer, on the overlay: the build button starts the stand-in video.
    TapAt(Centre(first.GetGameObject()));
    const std::string build = game::Controller::localization->BUILD;
    ASSERT_TRUE(RunUntil(
        [&] {
            DeclineOtherOffers();
            return OverlayButton(build) != nullptr;
        },
        static_cast<int>(30 / FRAME)))
        << "the offer of the odd floor";
    TapAt(Centre(OverlayButton(build)->GetGameObject()));
    game::AdVideo& video = Video();
    ASSERT_TRUE(RunUntil([&] { return video.IsPlaying(); }, static_cast<int>(5 / FRAME))) << "the video starts";
    engine::GameObject* done = video.GetGameObject().Find("SafeArea/Countdown/Done");
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done->ActiveInHierarchy(); }, static_cast<int>(8 / FRAME)))
        << "the countdown ends with a tick";
    Frames(30);
    EXPECT_TRUE(video.IsPlaying()) << "the film waits for its close button";
    EXPECT_TRUE(levels.levels.Empty()) << "nothing is given before it is closed";
    const glm::vec2 close = Centre(video.close->GetGameObject());
    const glm::ivec2 screen = engine::Camera::ScreenSize();
    EXPECT_GT(close.x, screen.x * 0.8f) << "the close button is at the top right";
    EXPECT_GT(close.y, screen.y * 0.85f);
    TapAt(close);
    EXPECT_FALSE(video.IsPlaying());

    // Taken: the odd floor is first in the queue and earns three times the open types' average.
    ASSERT_TRUE(RunUntil([&] { return !game::Controller::tutorial->IsBusy(); }, static_cast<int>(5 / FRAME)));
    double average = 0;
    int open = 0;
    for (int i = 0; i < game::LevelsController::TYPES_COUNT; ++i) {
        if (!levels.Type(i).isOpen) continue;
        average += levels.Type(i).moneyPerBlock;
        ++open;
    }
    EXPECT_DOUBLE_EQ(levels.oddFloor->moneyPerBlock, 3 * average / open);

    ASSERT_TRUE(BuildUntil([&] { return levels.current == levels.oddFloor.get(); }, 120))
        << "the odd floor never started";
    ASSERT_NE(game::Controller::map->cur, nullptr);
    EXPECT_EQ(game::Controller::map->cur->settings->layoutName, offered.layout) << "built from its own layout";
    const int finished = levels.floorsFinished;
    EXPECT_TRUE(BuildUntil([&] { return levels.floorsFinished > finished; }, 300)) << "the odd floor was never finished";
}

}  // namespace
