#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "tests/support/FakeSceneEffects.h"

namespace game {

// A scene with an interface canvas on a 1125 x 2000 screen (one pixel per canvas unit), the
// English table and recording sound and music, driven by frames of 1/64 s.
class HudFixture : public ::testing::Test {
protected:
    static constexpr double DT = 1.0 / 64.0;

    HudFixture() : app(scene) {
        engine::Camera::SetScreenSize(1125, 2000);
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        localization.LoadTable(Localization::Lang::ENGLISH, engine::Resources::LoadJson("Localizations/english"));
        Controller::localization = &localization;
        Controller::sound = &sound;
        Controller::ambient = &music;
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
    }
    ~HudFixture() override {
        Controller::localization = nullptr;
        Controller::sound = nullptr;
        Controller::ambient = nullptr;
        engine::Input::Reset();
        engine::Resources::SetRoot({});
        engine::Camera::SetScreenSize(540, 960);
    }

    // A rectangle under `parent` (the canvas when none), anchored and pivoted at the bottom left.
    engine::RectTransform* Rect(const std::string& name, glm::vec2 at, glm::vec2 size,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject* object = scene.CreateObject(name, parent ? parent : canvasObject);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return rect;
    }
    engine::Text* Label(const std::string& name, glm::vec2 at, glm::vec2 size, engine::GameObject* parent = nullptr) {
        auto* text = Rect(name, at, size, parent)->GetGameObject().AddComponent<engine::Text>();
        text->fontSize = 60;
        return text;
    }
    void Frames(int count) { app.RunFrames(count, DT); }
    // A finger (or the mouse) going down and up, each in a frame of its own.
    void Down(glm::vec2 at) {
        engine::Input::PointerDown(0, at);
        Frames(1);
    }
    void Up(glm::vec2 at) {
        engine::Input::PointerUp(0, at);
        Frames(1);
    }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
    void Seconds(double seconds) { app.RunSeconds(seconds, DT); }

    engine::Scene scene;
    engine::Application app;
    Localization localization;
    FakeSound sound;
    FakeAmbientMusic music;
    engine::GameObject* canvasObject = nullptr;
};

}  // namespace game
