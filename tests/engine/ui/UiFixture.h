#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace uitest {

// A scene with an event system and a canvas on a screen of the reference width (one pixel per
// unit, 1125 x 2000), stepped in frames of 1/64 s, with helpers that place pictures and move a
// finger the way the platform reports it.
class UiFixture : public ::testing::Test {
protected:
    static constexpr double DT = 1.0 / 64.0;

    UiFixture() : app(scene) {
        engine::Camera::SetScreenSize(1125, 2000);
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
    }
    ~UiFixture() override {
        engine::Input::Reset();
        engine::Camera::SetScreenSize(540, 960);
    }

    // A white picture whose lower-left corner sits at `at` in its parent (the canvas by default).
    engine::UiImage* Box(const std::string& name, glm::vec2 at, glm::vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = scene.CreateObject(name, parent ? parent : root);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return object->AddComponent<engine::UiImage>();
    }

    void Frames(int count) { app.RunFrames(count, DT); }
    void Down(glm::vec2 at, int finger = 0) {
        engine::Input::PointerDown(finger, at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at, int finger = 0) {
        engine::Input::PointerMove(finger, at);
        Frames(1);
    }
    void Up(glm::vec2 at, int finger = 0) {
        engine::Input::PointerUp(finger, at);
        Frames(1);
    }
    void Tap(glm::vec2 at, int finger = 0) {
        Down(at, finger);
        Up(at, finger);
    }

    engine::Scene scene;
    engine::Application app;
    engine::GameObject* root;
    engine::Canvas* canvas;
};

}  // namespace uitest
