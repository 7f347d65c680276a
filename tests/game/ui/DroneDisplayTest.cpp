#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/ui/DroneTextPoint.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

// What the display shows of the drone: its four lights over the propellers and the free reward's
// rising text.
class DroneDisplayTest : public HudDisplayFixture {
protected:
    DroneDisplayTest() {
        mainCamera = scene.CreateObject("Main")->AddComponent<engine::Camera>();
        mainCamera->GetTransform().SetPosition({0, 12, -30});
        CameraForwardSmooth::main = mainCamera;
        sceneCamera = scene.CreateObject("Scene")->AddComponent<engine::Camera>();
        sceneCamera->GetTransform().SetPosition({5, 12, -10});
        for (int i = 0; i < 4; ++i) {
            propellers.push_back(scene.CreateObject("Propeller" + std::to_string(i)));
            propellers.back()->GetTransform().SetPosition({i % 2 ? 1.0f : -1.0f, 12, i < 2 ? 1.0f : -1.0f});
        }
    }
    ~DroneDisplayTest() override { CameraForwardSmooth::main = nullptr; }

    glm::vec2 LightAt(size_t i) const { return glm::vec2(hud->DroneLightSprites()[i]->GetTransform().Position()); }
    glm::vec2 Expected(const engine::Camera& camera, size_t i, float below) const {
        return glm::vec2(camera.WorldToScreenPoint(propellers[i]->GetTransform().Position() - glm::vec3(0, below, 0)));
    }
    bool LightsShown() const { return hud->Root().Find("DroneLights")->ActiveSelf(); }

    engine::Camera* mainCamera = nullptr;
    engine::Camera* sceneCamera = nullptr;
    std::vector<engine::GameObject*> propellers;
};

// Light i stands over propeller i, 0.6 below it through the main camera and 1 below it through a
// scene's own camera; a drone that has gone takes its lights with it.
TEST_F(DroneDisplayTest, EachLightStandsUnderItsPropellerAsTheDronesCameraSeesIt) {
    ASSERT_EQ(hud->DroneLightSprites().size(), 4u);
    EXPECT_FALSE(LightsShown()) << "no drone yet";
    hud->DroneLights(propellers);
    EXPECT_TRUE(LightsShown());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::distance(LightAt(i), Expected(*mainCamera, i, 0.6f)), 0.0f, 0.01f) << i;
    }
    EXPECT_NE(LightAt(0), LightAt(1));

    hud->SetDroneCamera(sceneCamera);
    hud->DroneLights(propellers);
    EXPECT_NEAR(glm::distance(LightAt(3), Expected(*sceneCamera, 3, 1.0f)), 0.0f, 0.01f);
    hud->SetDroneCamera(nullptr);
    hud->DroneLights(propellers);
    EXPECT_NEAR(glm::distance(LightAt(3), Expected(*mainCamera, 3, 0.6f)), 0.0f, 0.01f);

    hud->DroneLights({});
    EXPECT_FALSE(LightsShown());
}

// The reward rises 500 units from the drone, stays opaque for a second, fades by 1.5 a second and
// goes; a second reward while one rises starts again from its own point.
TEST_F(DroneDisplayTest, TheFreeRewardRisesFromTheDroneAndFadesAfterASecond) {
    DroneTextPoint& text = hud->DroneCoins();
    const glm::vec2 from{500, 900};
    hud->ShowFreeDroneCoins(from, 1500);
    EXPECT_EQ(text.text->GetText(), "<sprite=\"coin_icon\" index=0> " + Extensions::ToKMB(1500));
    ASSERT_TRUE(text.GetGameObject().ActiveSelf());
    const float startY = text.GetTransform().Position().y;
    EXPECT_NEAR(text.GetTransform().Position().x, from.x, 0.01f);
    Seconds(0.95);
    EXPECT_FLOAT_EQ(text.text->alpha, 1.0f);
    Seconds(0.55);
    EXPECT_NEAR(text.text->alpha, 1.0f - 1.5f * 0.5f, 0.05f);
    Seconds(0.15);
    EXPECT_GT(text.GetTransform().Position().y, startY) << "rising";
    Seconds(0.1);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf()) << "gone once faded";

    hud->ShowFreeDroneCoins(from, 10);
    Seconds(0.5);
    hud->ShowFreeDroneCoins({100, 300}, 20);
    EXPECT_FLOAT_EQ(text.text->alpha, 1.0f);
    Seconds(1.7);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
