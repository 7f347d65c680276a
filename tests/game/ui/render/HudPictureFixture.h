#pragma once

// The whole game's scene as the GL backend draws it in a hidden window, for pictures of the
// heads-up display and the screens it opens, compared with reviewed references. A shot is a screen
// size (with the safe area of a phone with a notch, or none) and the device's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/services/Ad.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/TutorialController.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/ForgetTheRun.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/SystemLocale.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

struct HudShot {
    int width, height;
    const char* insets;    // the safe area's "top,bottom,left,right" in pixels, or none
    const char* language;  // as the references' names carry it: "english", "russian"
    const char* locale;    // the device's locale, which the game takes its language from
};
inline void PrintTo(const HudShot& s, std::ostream* out) { *out << s.language << " at " << s.width << "x" << s.height; }

// The narrowest screen and a tall phone with a notch, in English and in Russian (the longest texts).
inline const HudShot HUD_SCREENS_ENGLISH[] = {{540, 960, nullptr, "english", "en_US.UTF-8"},
                                              {1080, 2340, "132,68,0,0", "english", "en_US.UTF-8"}};
inline const HudShot HUD_SCREENS_RUSSIAN[] = {{540, 960, nullptr, "russian", "ru_RU.UTF-8"},
                                              {1080, 2340, "132,68,0,0", "russian", "ru_RU.UTF-8"}};

// English pictures keep the names they had before the display had a language.
inline bool IsEnglish(const HudShot& shot) { return std::string(shot.language) == "english"; }
inline std::string HudShotName(const ::testing::TestParamInfo<HudShot>& info) {
    std::string size = std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    return IsEnglish(info.param) ? size : std::string(info.param.language) + "_" + size;
}

class HudPictureFixture : public ::testing::TestWithParam<HudShot> {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        const HudShot& shot = GetParam();
        if (shot.insets) setenv("BRICKSPIRE_SAFE_AREA", shot.insets, 1);
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::Random::Shared().Seed(11);
        engine::DataPath::SetOverride(dataFolder.Path());
        // The platform reads the device's language from the locale.
        locale.emplace(shot.locale);
        platform = std::make_unique<engine::SdlPlatform>(PictureWindow("hud pictures", shot.width, shot.height));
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
        locale.reset();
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
    // A tap on the display's part at `path` (below "Hud").
    void Tap(const std::string& path) {
        engine::GameObject* part = Hud().Root().Find(path);
        ASSERT_NE(part, nullptr) << path;
        Tap(*part);
    }
    glm::vec2 MiddleOfTheWorld() const { return {GetParam().width * 0.5f, GetParam().height * 0.55f}; }

    // A game past its tutorial, loaded again from `save` after the first frames, a second in.
    void LoadPastTheTutorial(game::SettingsV2 save) {
        Frames(2);
        draw = false;
        save.tutorialSteps = 4;
        game::Controller::game->LoadGame(save);
        game::Controller::tutorial->GetGameObject().SetActive(false);
        Seconds(1.0);
    }
    // A location of `floors` built halls, rich in coins.
    static game::LocationSettings Location(int index, int floors) {
        game::LocationSettings location = game::GameController::CreateEmptyLocation(index);
        location.floorsHistory.assign(static_cast<size_t>(floors), {"hall", "brick_grey", 0, false, false, 0, 0});
        location.points = 5e6;
        return location;
    }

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

    // Draws one frame and compares it with "hud_<name>_<W>x<H>" (English) or
    // "hud_<name>_<language>_<W>x<H>".
    void Expect(const std::string& name) {
        draw = true;
        interfaceOnly = true;
        application->RunFrame(FRAME);
        draw = false;
        const HudShot& shot = GetParam();
        std::string language = IsEnglish(shot) ? "" : std::string(shot.language) + "_";
        ExpectMatchesReference(renderer->CaptureFrame(), "game/ui/render/reference",
                               "hud_" + name + "_" + language + std::to_string(shot.width) + "x" +
                                   std::to_string(shot.height));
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
    std::optional<tests::SystemLocale> locale;
};

}  // namespace testing_support
