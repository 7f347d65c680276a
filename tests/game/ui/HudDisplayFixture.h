#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiCamera.h"
#include "game/foundation/CharacterInfo.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfaceSprites.h"
#include "tests/game/ui/HudFixture.h"

namespace game {

// A character of the menus' tests: "The <name>" with a line "About <name>.", giving money.
inline std::shared_ptr<const CharacterInfo> MenuCharacter(const std::string& name, const std::string& mesh,
                                                          int rank, int floor = 0) {
    auto info = std::make_shared<CharacterInfo>();
    info->name = name;
    info->mesh = mesh;
    info->rank = rank;
    info->floor = floor;
    info->bonus = CharacterBoost::MONEY_BOOST;
    info->displayedName = "The " + name;
    info->description = "About " + name + ".";
    return info;
}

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
