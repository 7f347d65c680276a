/*
 * Checks how the controller swaps and moves the surroundings of the building: ground, water,
 * islands, planet, stars, asteroid belt and baked levels. The constructor fills a world object
 * from TestScenery while it is inactive, activates it and loads the Earth, so every test begins
 * there. The tests then change location, show or hide parts, or shift heights, and read back
 * positions, materials and active flags. Heights build on each other within a test, so the order
 * of its calls matters.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "game/foundation/Controller.h"
#include "tests/support/TestScenery.h"

namespace game {
namespace {

// A block world with the whole scenery and nothing else.
class MeshControllerSceneryTest : public ::testing::Test {
protected:
    MeshControllerSceneryTest() : app(scene), rig(scene) {
        engine::Time::Reset();
        engine::GameObject* owner = scene.CreateObject("World");
        // The object stays inactive until its scenery and shaders are set, so whatever runs on
        // activation finds them filled in.
        owner->SetActive(false);
        world = owner->AddComponent<MeshController>();
        rig.Fill(world->scenery);
        world->translucent = TestScenery::Material("translucent");
        world->scenery.translucentShaders = {engine::Shader::Find("Translucent"), engine::Shader::Find("Unlit")};
        owner->SetActive(true);
        world->Start();
        world->LoadEarth();
    }
    // The global pointer outlives the scene. Clearing it keeps the next test from reaching a
    // destroyed world.
    ~MeshControllerSceneryTest() override { Controller::mesh = nullptr; }
    SceneryObjects& S() const { return world->scenery; }
    float Y(const engine::GameObject* object) const { return object->GetTransform().Position().y; }

    // The scene must be declared before `app` and `rig`: members are built in this order and both
    // take the scene in the constructor. It is also destroyed after them.
    engine::Scene scene;
    engine::Application app;
    TestScenery rig;
    MeshController* world;
};

TEST_F(MeshControllerSceneryTest, TheEarthShowsGroundWaterAndIslandsEachWithItsOwnWaterTint) {
    EXPECT_TRUE(S().ground->ActiveSelf());
    EXPECT_EQ(S().ground->GetTransform().Position(), glm::vec3(13.5f, 0.0f, 13.5f));
    EXPECT_EQ(S().water->GetTransform().Position(), glm::vec3(15.0f, 0.875f, 15.0f));
    EXPECT_EQ(TestScenery::MeshName(S().ground), "earth ground");
    EXPECT_EQ(TestScenery::MeshName(S().water), "earth water");
    EXPECT_FALSE(S().stars->ActiveSelf());
    EXPECT_FALSE(S().planetSystem->IsShowing);
    ASSERT_EQ(S().islandsMaterials.size(), 2u);
    // Each island needs a material of its own, because a depth written to a shared one would
    // overwrite the tint of the other.
    EXPECT_NE(S().islandsMaterials[0], S().islandsMaterials[1]);
    EXPECT_FLOAT_EQ(S().islandsMaterials[0]->GetFloat("_WaterDepth"), 0.5f);  // one over its depth of 2
    // An island right on the water line tints as if barely under, not without end.
    EXPECT_TRUE(std::isfinite(S().islandsMaterials[1]->GetFloat("_WaterDepth")));
    // The water line is the height of the water plane, 0.875. It is stored in the ground and
    // island materials too, so moving the plane means updating all of them.
    EXPECT_FLOAT_EQ(S().groundMaterial->GetFloat("_WaterLevel"), 0.875f);
    EXPECT_FLOAT_EQ(S().islandsMaterials[0]->GetFloat("_WaterLevel"), 0.875f);
    EXPECT_EQ(world->main, S().mainMaterials[0]);
    EXPECT_EQ(S().chunksMain->RenderQueue(), engine::RenderQueue::CHUNKS);
    EXPECT_EQ(world->customBlocksMain->RenderQueue(), engine::RenderQueue::CUSTOM_BLOCKS);
    EXPECT_EQ(TestScenery::MaterialName(&S().chunkRenderers[0]->GetGameObject()), "earth blocks");
}

TEST_F(MeshControllerSceneryTest, TheMoonAfterTheEarthHasCratersAPlanetBelowAndNoWaterOrStars) {
    // Clouds and belt are switched on first so that loading the Moon has something to clear.
    // ShowClouds also turns on the stars and hides the ground.
    world->ShowClouds();
    world->ShowAsteroids();
    world->LoadMoon();
    EXPECT_FALSE(S().water->ActiveSelf());
    EXPECT_FALSE(S().stars->ActiveSelf());
    EXPECT_EQ(TestScenery::MeshName(S().ground), "moon ground");
    // The renderers that showed islands on the Earth are used again here, so both mesh and
    // material have to be exchanged.
    for (engine::MeshRenderer* crater : S().islands) {
        EXPECT_EQ(crater->mesh->Name(), "crater");
        EXPECT_EQ(crater->GetMaterial()->Name(), "crater");
    }
    EXPECT_TRUE(S().planetSystem->IsShowing);
    EXPECT_FALSE(S().planetSystem->IsGlowShowing);
    EXPECT_FALSE(rig.planets->clouds->ActiveSelf()) << "the Earth's clouds stay on the Earth";
    EXPECT_EQ(rig.planets->GetTransform().Position(), glm::vec3(13.5f, 1.0f, 13.5f));
    EXPECT_EQ(TestScenery::MaterialName(rig.planets->planet), "moon planet");
    EXPECT_FALSE(S().asteroids->IsShowing);  // hidden at once, without the paths finishing
    EXPECT_EQ(world->main, S().mainMaterials[1]);
    // The Moon takes the second entry of each list: mainMaterials[1] above and here "Unlit", the
    // second of the translucent shaders.
    EXPECT_EQ(world->translucent->GetShader().name, "Unlit");
}

TEST_F(MeshControllerSceneryTest, TheCloudsComeOnceAndGoBackWithTheGroundAtTheFloorsHeight) {
    world->ShowClouds();
    EXPECT_TRUE(S().planetSystem->IsShowing);
    EXPECT_TRUE(rig.planets->clouds->ActiveSelf());
    EXPECT_TRUE(S().stars->ActiveSelf());
    EXPECT_FALSE(S().ground->ActiveSelf());
    EXPECT_FALSE(S().water->ActiveSelf());
    // An arbitrary position serves as a marker: a repeated ShowClouds that placed the planet again
    // would overwrite it.
    rig.planets->GetTransform().SetPosition(glm::vec3(1, 2, 3));
    world->ShowClouds();  // already showing: nothing moves
    EXPECT_EQ(rig.planets->GetTransform().Position(), glm::vec3(1, 2, 3));

    world->HideClouds(10);
    EXPECT_FALSE(S().planetSystem->IsShowing);
    // Ten floors of 3.65 put the ground at -36.5. Water plane and water line keep their 0.875
    // above it, at -35.625.
    EXPECT_NEAR(Y(S().ground), -36.5f, 1e-4f);
    EXPECT_NEAR(Y(S().water), 0.875f - 36.5f, 1e-4f);
    EXPECT_NEAR(S().groundMaterial->GetFloat("_WaterLevel"), -35.625f, 1e-4f);
    EXPECT_FALSE(S().stars->ActiveSelf());
    world->HideClouds(3);  // not showing: nothing moves
    // Three floors would have put the ground at -10.95, so the unchanged value shows that the call
    // did nothing.
    EXPECT_NEAR(Y(S().ground), -36.5f, 1e-4f);
}

TEST_F(MeshControllerSceneryTest, ThePlanesFollowTheBuildingDownWithTheWaterLine) {
    world->LoadEarth();
    // This is a copy of the vector, taken before the planes move, because the material is updated
    // in place and is compared with it below.
    const glm::vec4 reach = S().waterMaterial->GetVector("_ShadowReach");
    world->TranslatePlanes(3.65f);
    EXPECT_NEAR(Y(S().ground), -3.65f, 1e-5f);
    EXPECT_NEAR(Y(S().water), 0.875f - 3.65f, 1e-5f);
    EXPECT_NEAR(S().islandsMaterials[0]->GetFloat("_WaterLevel"), 0.875f - 3.65f, 1e-5f);
    // The sea reads the building's shadow about its axis, beyond the footprint's corner, and
    // farther out as the sea falls away below the building.
    EXPECT_EQ(glm::vec2(reach), glm::vec2(15.0f, 15.0f));
    // The corner of a 30 by 30 footprint lies 15 * sqrt(2), about 21.2, from its axis at (15, 15),
    // so the reach has to be larger than that.
    EXPECT_GT(reach.z, 22.0f);
    EXPECT_GT(S().waterMaterial->GetVector("_ShadowReach").z, reach.z + 3.0f);
    EXPECT_NEAR(Y(S().stairsMesh), -3.65f, 1e-5f);
    EXPECT_NEAR(Y(&rig.planets->GetGameObject()), 0.0f, 1e-5f);  // hidden, with the ground on: it stays
    world->HideGround();
    // Passing false leaves the stairs mesh where it is, at -3.65 from the first move, while the
    // planet goes down by 2.
    world->TranslatePlanes(2.0f, false);
    EXPECT_NEAR(Y(&rig.planets->GetGameObject()), -2.0f, 1e-5f);  // with the ground off the planet moves, shown or not
    EXPECT_NEAR(Y(S().stairsMesh), -3.65f, 1e-5f);
    world->TranslatePlanesByFloors(2);
    // Two floors add 2 * 3.65 = 7.3 to the 2 already moved, which puts the planet at -9.3.
    EXPECT_NEAR(Y(&rig.planets->GetGameObject()), -2.0f - 7.3f, 1e-4f);
}

TEST_F(MeshControllerSceneryTest, ScrollingMovesTheBakedLevelsAndHidesThemFromTheTop) {
    engine::GameObject* levels = S().oldLevels;
    world->TranslateOldLevels(3);
    world->TranslateOldLevels(3);
    // Each scroll upward hides one more child from the top, whatever its distance: two calls hide
    // 9 and 8, while the heights add up to 6.
    EXPECT_FALSE(levels->GetChild(9).ActiveSelf());
    EXPECT_FALSE(levels->GetChild(8).ActiveSelf());
    EXPECT_TRUE(levels->GetChild(7).ActiveSelf());
    EXPECT_FLOAT_EQ(levels->GetTransform().LocalPosition().y, 6.0f);
    EXPECT_NEAR(Y(S().ground), 6.0f, 1e-5f);  // the planes move the other way with the camera
    world->TranslateOldLevels(-3);
    EXPECT_TRUE(levels->GetChild(8).ActiveSelf());
    // Scrolling back returns one child per call, the last one hidden first, so 9 stays hidden
    // until ShowOldLevels brings back the rest.
    EXPECT_FALSE(levels->GetChild(9).ActiveSelf());
    world->ShowOldLevels();
    EXPECT_TRUE(levels->GetChild(9).ActiveSelf());
    world->ResetScrollings();
    EXPECT_FLOAT_EQ(levels->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(S().lastChild, 0);
}

TEST_F(MeshControllerSceneryTest, FixingThePlanesTakesThemDownOverFourTenthsOfASecondWithoutTheStairs) {
    world->FixPlanes(2.0f);
    // Thirty frames last 0.5 s, enough for the 0.4 s move to finish, so the exact end height can
    // be checked.
    for (int i = 0; i < 30; ++i) app.RunFrame(1.0 / 60.0);
    EXPECT_NEAR(Y(S().ground), -2.0f, 1e-4f);
    EXPECT_NEAR(Y(S().stairsMesh), 0.0f, 1e-6f);
}

TEST_F(MeshControllerSceneryTest, TheBeltHidesOnlyWhenItShows) {
    world->HideAsteroids(false);  // not showing: ignored
    // The ignored call must not activate the belt's object as a side effect either.
    EXPECT_FALSE(S().asteroids->GetGameObject().ActiveSelf());
    world->ShowAsteroids();
    EXPECT_TRUE(S().asteroids->IsShowing);
    world->HideAsteroids(true);
    EXPECT_FALSE(S().asteroids->IsShowing);
}

}  // namespace
}  // namespace game
