#pragma once

#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiCamera.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfaceSprites.h"
#include "tests/game/ui/HudFixture.h"

namespace game {

// The real heads-up display, built from its panel files with the game's art, on a canvas of the
// reference width.
class HudDisplayFixture : public HudFixture {
protected:
    HudDisplayFixture() {
        InterfaceSprites::Load();
        engine::UiCamera::Create(scene);
        hud = scene.CreateObject("HeadsUpDisplay")->AddComponent<HeadsUpDisplay>();
        hud->Build(*canvasObject);
        Frames(1);
    }
    ~HudDisplayFixture() override {
        InterfaceSprites::Clear();
        engine::SpriteAtlas::ClearRegistry();
    }

    HeadsUpDisplay* hud = nullptr;
};

}  // namespace game
