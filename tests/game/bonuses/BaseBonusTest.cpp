/*
 * Checks behaviour that the bonus scenes take from BaseBonus, on the overlay and cameras set up by
 * BonusFixture: moving props between layers, the glide back to the main camera, the turntable and
 * the ribbon. Routines advance only as the app runs frames, so a test starts one on the overlay,
 * lets game time pass and then compares transforms. The cat scene stands in wherever an instance
 * is needed.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "tests/game/bonuses/BonusFixture.h"

namespace game {
namespace {

class BaseBonusTest : public BonusFixture {
protected:
    BaseBonus& bonus() { return *overlay->catBonus; }
    // Runs a routine of the scene on the overlay to its end.
    void RunToEnd(engine::Routine routine, double seconds) {
        bool done = false;
        // The routine and the flag go in as parameters because a coroutine keeps its parameters in
        // its own frame, while captures would stay in the lambda object.
        auto wrapper = [](engine::Routine r, bool* flag) -> engine::Routine {
            co_await std::move(r);
            *flag = true;
        };
        overlay->StartRoutine(wrapper(std::move(routine), &done));
        app.RunSeconds(seconds, DT);
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(done);
    }
};

TEST_F(BaseBonusTest, OnlyTheObjectItselfGoesToTheOverlayLayerAndItsOldLayerComesBack) {
    engine::GameObject* prop = scene.CreateObject("Prop");
    engine::GameObject* child = scene.CreateObject("Child", prop);
    prop->SetLayer(MeshController::BonusChestLayer);
    child->SetLayer(MeshController::DefaultLayer);
    EXPECT_EQ(bonus().PutIntoCameraLayer(*prop), MeshController::BonusChestLayer);
    EXPECT_EQ(prop->Layer(), engine::LayerTable::Main().NameToLayer("Teacher"));
    EXPECT_EQ(child->Layer(), MeshController::DefaultLayer);

    std::vector<engine::GameObject*> all = bonus().Isolate(*prop);
    EXPECT_EQ(all, (std::vector<engine::GameObject*>{prop, child}));
    EXPECT_EQ(child->Layer(), engine::LayerTable::Main().NameToLayer("Teacher")) << "isolating takes the whole prop";
}

TEST_F(BaseBonusTest, AReturnGlidesTheOverlayCameraOntoTheMainCameraAndEndsThereExactly) {
    engine::Transform& eye = overlay->camera->GetTransform();
    eye.SetPosition({0, 60, -50});
    eye.SetEulerAngles({10, 30, 0});
    overlay->camera->fieldOfView = 70;
    engine::GameObject* prop = scene.CreateObject("Prop", canvasObject);
    RunToEnd(bonus().TransformTo(prop->GetTransform(), {1, 2, 3}, glm::quat(1, 0, 0, 0), glm::vec3(2.0f), 0.5f), 0.6);
    EXPECT_LT(glm::distance(eye.Position(), mainCamera->GetTransform().Position()), 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(eye.Rotation(), mainCamera->GetTransform().Rotation())), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(overlay->camera->fieldOfView, 35);
    EXPECT_LT(glm::distance(prop->GetTransform().Position(), glm::vec3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(prop->GetTransform().LocalScale(), glm::vec3(2.0f)), 1e-5f);

    // One frame longer than the whole return finishes it in that step.
    eye.SetPosition({0, 60, -50});
    bool done = false;
    auto wrapper = [](engine::Routine r, bool* flag) -> engine::Routine {
        co_await std::move(r);
        *flag = true;
    };
    overlay->StartRoutine(wrapper(bonus().TransformTo(prop->GetTransform(), glm::vec3(3.0f), 0.5f), &done));
    app.RunFrame(0.1);  // frames are capped at 0.1 s of game time
    // Together with the frame before, this gives 6 x 0.1 = 0.6 s, enough for the 0.5 s return.
    app.RunFrames(5, 0.1);
    EXPECT_TRUE(done);
    EXPECT_LT(glm::distance(eye.Position(), mainCamera->GetTransform().Position()), 1e-4f);
}

TEST_F(BaseBonusTest, TheTurntableSettlesAtThirtyDegreesASecond) {
    engine::GameObject* model = scene.CreateObject("Model");
    BaseBonus::Turntable(model->GetTransform());
    Seconds(BaseBonus::TURNTABLE_TIME + 0.1);
    auto yaw = [&] { return model->GetTransform().EulerAngles().y; };
    const float before = yaw();
    Seconds(0.5);
    float turned = yaw() - before;
    // Yaw wraps at 360: a turn from 350 to 5 degrees reads as -345, and adding 360 gives the true
    // 15, which is 30 degrees a second over 0.5 s.
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 15.0f, 0.5f);
}

// A ribbon's line wider than the ribbon is set smaller to fit it; the next ribbon starts again at
// the panel's size.
TEST_F(BaseBonusTest, ARibbonTooNarrowForItsLineSetsItSmallerAndTheNextAtThePanelsSize) {
    // Read before the first ribbon, since setting a long line changes the font size in place.
    const float panelSize = overlay->ribbonText->fontSize;
    const float width = overlay->ribbonText->GetComponent<engine::RectTransform>()->Size().x;
    bonus().Ribbon("The drone has brought you a great many coins today\n<sprite=0> 25K");
    EXPECT_LT(overlay->ribbonText->fontSize, panelSize);
    EXPECT_LE(overlay->ribbonText->PreferredWidth(), width + 1.0f) << "the line fits";
    bonus().Ribbon("Coins\n<sprite=0> 25K");
    EXPECT_EQ(overlay->ribbonText->fontSize, panelSize);
}

}  // namespace
}  // namespace game
