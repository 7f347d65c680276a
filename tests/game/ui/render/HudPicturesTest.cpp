// The heads-up display of a new game as the GL backend draws it, on the narrowest screen and on a
// tall phone with a notch, played with a finger from the first frame:
// the tutorial's first step and its arrow, a floor being built with its coins floating up, the lines of a built
// floor, the toast of a full build queue and a burst of coins flying to the counter; and the
// screens it opens: the loading screen, the settings, the shop and the offline earnings offer.
// Compared with reviewed references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/services/Ad.h"
#include "game/foundation/Localization.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/OfflineProgress.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/Shop.h"
#include "game/ui/TutorialController.h"
#include "game/ui/PullCoinType.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/ForgetTheRun.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Screen {
    int width, height;
    const char* insets;  // the safe area's "top,bottom,left,right" in pixels, or none
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class HudPictures : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        const Screen& screen = GetParam();
        if (screen.insets) setenv("BRICKSPIRE_SAFE_AREA", screen.insets, 1);
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::Random::Shared().Seed(11);
        engine::DataPath::SetOverride(dataFolder.Path());
        game::Localization::systemLanguage = [] { return std::string("English"); };
        platform = std::make_unique<engine::SdlPlatform>(
            testing_support::PictureWindow("hud pictures", screen.width, screen.height));
        engine::Platform::SetCurrent(platform.get());
        engine::AudioDevice::SetCurrent(audio.get());
        renderer = engine::CreateGlRenderer(platform->GetWindow());
        scene = std::make_unique<engine::Scene>();
        application = std::make_unique<engine::Application>(*scene);
        application->SetPollHook([this] { platform->PollEvents(*application); });
        // Every frame lays the interface out as the game does; only the pictures asked for are drawn.
        application->SetRenderHook([this] {
            engine::Canvas::RebuildAll(*scene, GetParam().width, GetParam().height);
            if (!draw) return;
            if (interfaceOnly) PlainSky();
            engine::SceneRenderer().Render(*scene, *renderer, GetParam().width, GetParam().height);
        });
        app::CommandLine commandLine;
        commandLine.blocksPerClick = 4;
        app::GameScene::Build(*scene, commandLine);
        // A device that answered the ads' consent question in an earlier run: these pictures are of
        // the display, not of the question.
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
    }
    void TearDown() override {
        application.reset();
        scene.reset();
        renderer.reset();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        platform.reset();
        tests::ForgetTheRun();
        engine::DataPath::SetOverride({});
        unsetenv("BRICKSPIRE_SAFE_AREA");
    }

    game::HeadsUpDisplay& Hud() const { return *dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui); }
    game::LevelsController& Levels() const { return *game::Controller::levels; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->RunFrame(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    static glm::vec2 Centre(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void Tap(const engine::GameObject& button) {
        engine::Input::PointerDown(0, Centre(button));
        Frames(1);
        engine::Input::PointerUp(0, Centre(button));
        Frames(1);
    }
    glm::vec2 MiddleOfTheWorld() const { return {GetParam().width * 0.5f, GetParam().height * 0.55f}; }

    // The world's camera draws only a sky of one colour: the pictures check the interface (over the
    // dimmer, the teacher, the texts and coins where the blocks land), not the building or the
    // scenery, whose looks are checked where they are made.
    void PlainSky() {
        for (engine::GameObject* object : scene->FindWithTag("MainCamera")) {
            auto* camera = object->GetComponent<engine::Camera>();
            camera->cullingMask = 0;
            camera->clearFlags = engine::ClearFlags::SOLID_COLOR;
            camera->backgroundColor = {0.48f, 0.74f, 0.96f, 1.0f};
        }
    }

    void Expect(const std::string& name) {
        draw = true;
        interfaceOnly = true;
        application->RunFrame(FRAME);
        draw = false;
        const Screen& screen = GetParam();
        testing_support::ExpectMatchesReference(
            renderer->CaptureFrame(), "game/ui/render/reference",
            "hud_" + name + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    }

    game::FakeAnalytics analytics;
    tests::TempFolder dataFolder{"hud-pictures"};
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> application;
    bool draw = true;  // the first frames draw, so what is made once in the first one is made
    bool interfaceOnly = false;
};

TEST_P(HudPictures, ANewGameFromItsFirstFrameThroughItsFirstFloor) {
    Frames(2);
    draw = false;
    Expect("first_frame");

    Seconds(4.5);
    Expect("tutorial_first_step");
    Seconds(4.6);
    Expect("tutorial_arrow");

    engine::GameObject& fast0 = *Hud().FastBuildButton(0);
    Tap(fast0);
    engine::Input::PointerDown(0, MiddleOfTheWorld());
    Seconds(1.2);
    Expect("building_with_coins");

    for (int i = 0; i < 60 * 20 && Levels().floorsFinished < 1; ++i) Frames(1);
    engine::Input::PointerUp(0, MiddleOfTheWorld());
    ASSERT_EQ(Levels().floorsFinished, 1) << "holding the screen builds the first floor within 20 s";
    Seconds(1.0);
    Expect("floor_built");

    Seconds(3.0);
    for (int taps = 0; taps < 10 && Levels().levels.Count() < Levels().levels.count; ++taps) Tap(fast0);
    ASSERT_EQ(Levels().levels.Count(), Levels().levels.count) << "taps fill the queue";
    // The bar's buttons go grey with the queue full; the level controller answers a floor asked for
    // all the same (a bonus, an offer) with this toast.
    Hud().ShowFullFloorsQueue();
    Seconds(0.3);
    Expect("toast");

    Seconds(2.0);
    Hud().PullCoins(MiddleOfTheWorld(), nullptr, [] {}, game::PullCoinType::COIN);
    Seconds(0.45);
    Expect("reward_burst");
}

// The screens the display opens over the game: the loading screen with its block, the settings,
// the shop, a milestone's popup and the offline earnings offer, each settled after its motion.
TEST_P(HudPictures, TheLoadingScreenTheShopAndThePopupsOverTheGame) {
    Frames(2);
    draw = false;
    // A player past the tutorial: its teacher stands over none of these.
    game::Controller::tutorial->GetGameObject().SetActive(false);
    Hud().ShowLoading();
    Seconds(0.5);
    Expect("loading");
    Hud().HideLoading();

    Hud().OpenSettings();
    Seconds(1.0);
    ASSERT_TRUE(Hud().Settings().IsShown());
    Expect("settings_popup");
    Hud().Settings().Close();
    Seconds(1.0);

    Hud().GetShop().Open(game::Shop::ScrollToPlace::MAIN);
    Seconds(0.5);
    Expect("shop");
    Hud().CloseShop();

    game::UIController::Amounts earned{};
    earned[0] = 1250;
    earned[1] = 80;
    Hud().ShowOfflineProgress(2.5e6, earned, game::OfflineProgress::gemsMult,
                              [](game::OfflineProgress::ClickAction, glm::vec2) { return true; });
    Seconds(1.5);
    ASSERT_TRUE(Hud().Offline().IsShown());
    Expect("offline_popup");
}

std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

const Screen SCREENS[] = {{540, 960, nullptr}, {1080, 2340, "132,68,0,0"}};
INSTANTIATE_TEST_SUITE_P(Screens, HudPictures, ::testing::ValuesIn(SCREENS), ScreenName);

}  // namespace
