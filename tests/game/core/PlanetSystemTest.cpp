/*
 * Checks how the planet, clouds and glow follow the camera's height, and how the layers are
 * switched on and off. TestScenery builds the objects and the fixture keeps the PlanetSystem;
 * tests call Show, then UpdateAll with a height, and read the results back from transforms and
 * material values. The next planet is tested through whole application frames instead, since it
 * turns with time and not with height.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/TestScenery.h"

namespace game {
namespace {

class PlanetSystemTest : public ::testing::Test {
protected:
    PlanetSystemTest() : app(scene), rig(scene) {
        engine::Time::Reset();
        rig.Fill(objects);
        planets = rig.planets;
        planets->SwitchMaterial(0);
    }
    float Scale(const engine::GameObject* object) const { return object->GetTransform().LocalScale().x; }
    engine::Material* CloudsMaterial() const { return planets->clouds->GetComponent<engine::MeshRenderer>()->GetMaterial(); }

    // Must stay first: app and rig are constructed from it, and members are built in declaration
    // order and destroyed in reverse.
    engine::Scene scene;
    engine::Application app;
    TestScenery rig;
    SceneryObjects objects;
    PlanetSystem* planets;
};

TEST_F(PlanetSystemTest, ThePlanetShrinksAndItsDetailZoomsWithTheCamerasHeight) {
    planets->Show(true, true);
    struct Case {
        float camY, scale, level1, level2, detail, translation, glowScale, glowY;
    };
    // At 2000 the factor is 8000 / 2000 = 4, so the scale is 3 x (4 / 3)^2 = 5.33. log2 2000 =
    // 10.966: the whole part gives _Level1 = 100000 / 2^10 = 97.66, _Level2 is half of that, and
    // the fraction is the detail. The translation is (2000 - 1000) / 2000 = 0.5, held between 0
    // and 1.
    const Case cases[] = {
        // 8000 / 800 = 10 (the largest factor): 3 x (10 / 3)^2; log2 800 = 9.64.
        {800.0f, 33.3333f, 195.3125f, 97.65625f, 0.643856f, 0.0f, 1.5f, 170.0f - 90.0f * 800.0f / 3000.0f},
        // Floor 305's camera, some 1200 above: log2 1200 = 10.2288; the clouds' close field shows.
        {1200.0f, 3.0f * (20.0f / 9.0f) * (20.0f / 9.0f), 97.65625f, 48.828125f, 0.228819f, 0.1f, 1.5f,
         170.0f - 90.0f * 0.4f},
        {8000.0f, 0.333333f, 24.41406f, 12.20703f, 0.965784f, 1.0f, 0.95f + 0.55f * 0.15f, 80.0f},
        {2000.0f, 3.0f * (4.0f / 3.0f) * (4.0f / 3.0f), 97.65625f, 48.82813f, 0.965784f, 0.5f, 0.95f + 0.55f * 0.6f,
         170.0f - 90.0f * 2000.0f / 3000.0f},
    };
    for (const Case& c : cases) {
        planets->UpdateAll(c.camY);
        EXPECT_NEAR(Scale(planets->planet), c.scale, 1e-3f) << c.camY;
        EXPECT_NEAR(planets->material->GetFloat("_Level1"), c.level1, 1e-3f) << c.camY;
        EXPECT_NEAR(planets->material->GetFloat("_Level2"), c.level2, 1e-3f) << c.camY;
        EXPECT_NEAR(planets->material->GetFloat("_TranslationDetail"), c.detail, 1e-4f) << c.camY;
        EXPECT_NEAR(planets->material->GetFloat("_Translation"), c.translation, 1e-5f) << c.camY;
        // The clouds blend from their close field to the whole cover with the planet.
        EXPECT_NEAR(CloudsMaterial()->GetFloat("_Translation"), c.translation, 1e-5f) << c.camY;
        EXPECT_NEAR(Scale(planets->glow), c.glowScale, 1e-4f) << c.camY;
        EXPECT_NEAR(planets->glow->GetTransform().LocalPosition().y, c.glowY, 1e-3f) << c.camY;
    }
}

TEST_F(PlanetSystemTest, ACameraAtOrBelowThePlanetsHeightIsTakenAsOneAbove) {
    planets->Show(false, true);
    // A height of 1 gives log2 1 = 0 and so _Level1 = 100000. Zero or less would have no finite
    // logarithm, so the same results are expected there.
    for (float camY : {0.0f, -40.0f, 1.0f}) {
        planets->UpdateAll(camY);
        EXPECT_NEAR(Scale(planets->planet), 33.3333f, 1e-3f) << camY;
        EXPECT_FLOAT_EQ(planets->material->GetFloat("_Level1"), 100000.0f) << camY;
        EXPECT_TRUE(std::isfinite(planets->material->GetFloat("_TranslationDetail"))) << camY;
    }
}

TEST_F(PlanetSystemTest, ShowingSwitchesTheLayersAndTheGlowsColour) {
    planets->Show(true, true);
    EXPECT_TRUE(planets->GetGameObject().ActiveSelf());
    EXPECT_TRUE(planets->clouds->ActiveSelf());
    EXPECT_EQ(planets->glow->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor("_Color"), planets->earthGlowColor);
    planets->Show(false, false);
    EXPECT_FALSE(planets->clouds->ActiveSelf());
    EXPECT_FALSE(planets->glow->ActiveSelf());
    EXPECT_FALSE(planets->IsGlowShowing);
    // Turns the glow back on without another Show, in the Moon's colour.
    planets->ShowMoonGlow();
    EXPECT_TRUE(planets->IsGlowShowing);
    EXPECT_EQ(planets->glow->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor("_Color"), planets->moonGlowColor);
    planets->SwitchMaterial(1);
    EXPECT_EQ(TestScenery::MaterialName(planets->planet), "moon planet");
    planets->Hide();
    EXPECT_FALSE(planets->IsShowing);
    EXPECT_FALSE(planets->IsGlowShowing);
    EXPECT_FALSE(planets->GetGameObject().ActiveSelf());
}

TEST_F(PlanetSystemTest, TheNextPlanetShowsItsMaterialAndTurnsADegreeASecond) {
    rig.nextPlanet->Show(1);
    EXPECT_TRUE(rig.nextPlanet->IsNextPlanetShow);
    // The same index means different things: 1 is "mars" for the next planet but "moon planet" in
    // SwitchMaterial.
    EXPECT_EQ(TestScenery::MaterialName(&rig.nextPlanet->GetGameObject()), "mars");
    // 600 frames of 1/60 s make 10 seconds, so 10 degrees; the tolerance absorbs rounding summed
    // over the frames.
    for (int i = 0; i < 60 * 10; ++i) app.RunFrame(1.0 / 60.0);
    EXPECT_NEAR(rig.nextPlanet->GetTransform().LocalEulerAngles().y, 10.0f, 0.05f);
    rig.nextPlanet->Hide();
    EXPECT_FALSE(rig.nextPlanet->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
