/*
 * Checks how the hold, speed and dialog flags choose the target colours of the ambient and the
 * sun, how the shown colours ease toward those targets, and how short flashes play over them. Flag
 * calls change the targets at once, while the colours on the sun and in the render settings follow
 * over frames, so tests of targets run no frames and tests of shown colours do. The ambient lives
 * in global render settings, which the fixture sets before creating the component and restores
 * afterwards.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/Controller.h"
#include "game/scene/LightMoods.h"

namespace game {
namespace {

constexpr double DT = 1.0 / 64.0;
const engine::Color SCENE_AMBIENT{0.3f, 0.35f, 0.45f, 1.0f};
const engine::Color SUN{0.8f, 0.78f, 0.7f, 1.0f};

void ExpectColor(const engine::Color& actual, const engine::Color& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

class LightMoodsTest : public ::testing::Test {
protected:
    // The order matters: the component takes its colours from the render settings and the sun when
    // it is created, so both must be set up first.
    LightMoodsTest() : app(scene) {
        engine::Time::Reset();
        engine::RenderSettings::Main().ambient = SCENE_AMBIENT;
        sun = scene.CreateObject("Sun")->AddComponent<engine::Light>();
        sun->color = SUN;
        moods = scene.CreateObject("Light")->AddComponent<LightMoods>();
    }
    // The render settings are shared by the whole process, so the defaults are put back to keep
    // these colours out of other tests.
    ~LightMoodsTest() override { engine::RenderSettings::Main() = engine::RenderSettings{}; }
    void Run(double seconds) {
        // Rounds to whole frames: 0.5 s is 32 frames, and 1.1 s is 70.4, run as 70.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i) app.RunFrame(DT);
    }
    engine::Color Ambient() const { return engine::RenderSettings::Main().ambient; }

    engine::Scene scene;
    engine::Application app;
    engine::Light* sun;
    LightMoods* moods;
};

TEST_F(LightMoodsTest, CreationTakesTheScenesColoursAndRegisters) {
    EXPECT_EQ(Controller::light, moods);
    EXPECT_EQ(moods->directional, sun);
    EXPECT_EQ(moods->currentAmbientColor, SCENE_AMBIENT);
    EXPECT_EQ(moods->currentLightColor, SUN);
    EXPECT_EQ(moods->defaultLightColor, SUN);
}

TEST_F(LightMoodsTest, TheTargetsFollowTheFlagsInEveryCombination) {
    struct Case {
        bool dialog, hold, speed;
        engine::Color light, ambient;
    };
    const LightMoods& m = *moods;
    const Case cases[] = {
        {false, false, false, SUN, m.defaultAmbientColor},
        {false, false, true, m.speedLightColor, m.speedAmbientColor},
        {false, true, false, SUN, m.holdAmbientColor},
        {false, true, true, m.speedHoldLightColor, m.speedHoldAmbientColor},
        // A dialog sets the ambient only: the light stays as the flags set it before the dialog.
        {true, false, false, SUN, m.dialogAmbientColor},
        {true, false, true, m.speedLightColor, m.dialogAmbientColor},
        {true, true, false, SUN, m.dialogAmbientColor},
        {true, true, true, m.speedHoldLightColor, m.dialogAmbientColor},
    };
    for (const Case& c : cases) {
        // Ends the dialog of the previous case first, so that the flags act on both colours. The
        // cases share one component, so each also covers leaving the state before it.
        moods->DialogOff();
        c.hold ? moods->HoldOn() : moods->HoldOff();
        c.speed ? moods->SpeedOn() : moods->SpeedOff();
        // Comes after the flags, since the expected light is the one they chose before the dialog
        // opened.
        if (c.dialog) moods->DialogOn();
        std::string what = std::string("dialog ") + (c.dialog ? "on" : "off") + ", hold " + (c.hold ? "on" : "off") +
                           ", speed " + (c.speed ? "on" : "off");
        ExpectColor(moods->currentLightColor, c.light, 1e-6f, what);
        ExpectColor(moods->currentAmbientColor, c.ambient, 1e-6f, what);
    }
}

TEST_F(LightMoodsTest, ColoursEaseTowardTheTargetsAndPulseOnlyWhileHoldingWithSpeed) {
    moods->HoldOn();
    Run(3.0);
    ExpectColor(Ambient(), moods->holdAmbientColor, 1e-3f, "eased to the hold ambient");
    moods->SpeedOn();
    float lowest = 10.0f, highest = 0.0f, sum = 0.0f;
    const int frames = 3 * 64;
    // Lets the ambient settle into the pulse before measuring, so that the climb from the hold
    // colour does not distort the mean.
    Run(3.0);
    for (int i = 0; i < frames; ++i) {
        app.RunFrame(DT);
        // Dividing by the unpulsed colour gives the factor itself, whose target runs from 1 to 3.
        float ratio = Ambient().r / moods->speedHoldAmbientColor.r;
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
        sum += ratio;
    }
    // The target swings between 1 and 3 times the colour about three times a second; the
    // easing follows it, smoothed, about its mean of 2.
    EXPECT_NEAR(sum / frames, 2.0f, 0.1f);
    // A steady ambient at twice the colour would pass the check of the mean; the spread shows that
    // it really swings. The easing flattens the full swing of 2, hence the low bound.
    EXPECT_GT(highest - lowest, 0.3f);
    // The sun is held to a tight tolerance even now, so the pulse must affect the ambient only.
    ExpectColor(sun->color, moods->speedHoldLightColor, 1e-3f, "light eased");
    moods->SpeedOff();
    Run(3.0);
    ExpectColor(Ambient(), moods->holdAmbientColor, 1e-3f, "pulse ended");
}

TEST_F(LightMoodsTest, DialogOffRestoresWhatTheFlagsChangedMeanwhile) {
    moods->DialogOn();
    moods->HoldOn();
    moods->SpeedOn();
    // The flags changed during the dialog, yet the ambient target must stay the dialog's; their
    // effect appears once the dialog ends.
    ExpectColor(moods->currentAmbientColor, moods->dialogAmbientColor, 1e-6f, "during the dialog");
    moods->DialogOff();
    ExpectColor(moods->currentAmbientColor, moods->speedHoldAmbientColor, 1e-6f, "after it");
    ExpectColor(moods->currentLightColor, moods->speedHoldLightColor, 1e-6f, "after it");
}

TEST_F(LightMoodsTest, TheFloorFlashStartsAtThreeFromTwiceTheTargetAndRestartsWhenCalledAgain) {
    moods->LightOn();  // the first step runs within the call
    EXPECT_FLOAT_EQ(sun->intensity, 3.0f);
    // Alpha is doubled along with the other channels, from 1 to 2.
    ExpectColor(Ambient(), {SCENE_AMBIENT.r * 2, SCENE_AMBIENT.g * 2, SCENE_AMBIENT.b * 2, 2.0f}, 1e-5f, "start");
    Run(0.5);
    // Halfway: 1 + cos(pi / 2) + 1 = 2, and the ambient is sin(pi / 4) of the way back.
    EXPECT_NEAR(sun->intensity, 2.0f, 0.06f);
    // The ambient falls from twice the colour to once the colour, so halfway the factor is 2 -
    // sin(pi / 4), about 1.29, and red is 0.3 * 1.29 = 0.39.
    float halfway = SCENE_AMBIENT.r * (2.0f - std::sin(0.25f * 3.14159265f));
    EXPECT_NEAR(Ambient().r, halfway, 0.01f);
    // Called with the first flash half done: the intensity must jump back from 2 to 3 instead of
    // carrying on down.
    moods->LightOn();
    EXPECT_FLOAT_EQ(sun->intensity, 3.0f);
    // Just past the flash's one second, where the curve ends at 1 + cos(pi) + 1 = 1.
    Run(1.1);
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
    ExpectColor(Ambient(), SCENE_AMBIENT, 1e-3f, "after the flash");
}

TEST_F(LightMoodsTest, TheTapChallengeFlashesFromTheDefaultAmbient) {
    moods->HoldOn();
    // The hold flag was set just before, so the target has to move from the hold ambient to the
    // default one.
    moods->StartTapChallenge();
    ExpectColor(moods->currentAmbientColor, moods->defaultAmbientColor, 1e-6f, "target");
    Run(1.1);
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
}

TEST_F(LightMoodsTest, AnEvolveFlashEndsOnTheDefaultAmbientThenEasesBackToTheMood) {
    moods->HoldOn();
    Run(2.0);
    moods->EvolveLight();
    EXPECT_FLOAT_EQ(sun->intensity, 3.0f);
    ExpectColor(sun->color, moods->evolveLightColor, 1e-5f, "evolve light at the start");
    ExpectColor(Ambient(), moods->evolveAmbientColor, 1e-5f, "evolve ambient at the start");
    // Stops right at the end of the flash. Running on would let the easing draw the ambient away
    // from the default toward the hold colour, as the last check expects.
    Run(1.0);
    ExpectColor(Ambient(), moods->defaultAmbientColor, 1e-3f, "evolve end");
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
    Run(3.0);
    ExpectColor(Ambient(), moods->holdAmbientColor, 1e-3f, "eased back to the hold mood");
}

TEST_F(LightMoodsTest, AFloorFlashDoesNotStopAnEvolveFlash) {
    moods->EvolveLight();
    // Starts the floor flash while the evolve flash runs. Only the sun's colour is compared below,
    // as that is what the evolve flash must go on setting.
    moods->LightOn();
    Run(0.25);
    // The evolve flash still sets the light: a quarter second in, sin(pi / 8) of the way back.
    float share = std::sin(0.25f * 3.14159265f / 2.0f);
    // The share grows by about 0.023 a frame here, so the tolerance leaves room for roughly one
    // frame of difference.
    ExpectColor(sun->color, engine::Color::Lerp(moods->evolveLightColor, SUN, share), 0.02f, "evolve light");
}

}  // namespace
}  // namespace game
