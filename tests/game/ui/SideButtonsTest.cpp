/*
 * Checks how a column stacks its side buttons and how one button pulses. The fixture puts six
 * buttons under a column, the first three shown, and runs one frame so that they are placed before
 * a test reads them. Tests then switch buttons on or off, advance frames and read heights back
 * through Y(). The places stand at 100, 300, 500, 700 and 900.
 */
#include <string>
#include <vector>

#include "game/ui/PulseButton.h"
#include "game/ui/SideButton.h"
#include "game/ui/SideButtons.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class SideButtonsTest : public HudFixture {
protected:
    SideButtonsTest() {
        column = &Rect("RightButtons", {900, 300}, {200, 1000})->GetGameObject();
        for (int i = 0; i < 6; ++i) {
            // The starting height of -500 is none of the places, so a button still found there was
            // never given one.
            buttons.push_back(&Rect("Side" + std::to_string(i), {0, -500}, {150, 150}, column)->GetGameObject());
            buttons.back()->SetActive(i < 3);
        }
        column->AddComponent<SideButtons>();
        Frames(1);
    }
    float Y(int button) const { return buttons[button]->GetComponent<SideButton>()->Y(); }

    engine::GameObject* column = nullptr;
    std::vector<engine::GameObject*> buttons;
};

TEST_F(SideButtonsTest, ShownButtonsStandInTheLowestPlacesAndCloseUpWhenOneHides) {
    EXPECT_FLOAT_EQ(Y(0), 100);
    EXPECT_FLOAT_EQ(Y(1), 300);
    EXPECT_FLOAT_EQ(Y(2), 500) << "buttons shown at the start jump to their places";

    buttons[0]->SetActive(false);
    Frames(6);  // 0.09 s: halfway through the slide
    EXPECT_GT(Y(1), 100);
    EXPECT_LT(Y(1), 300);
    Frames(8);
    EXPECT_FLOAT_EQ(Y(1), 100);
    EXPECT_FLOAT_EQ(Y(2), 300);
}

// Buttons 0, 2 and 3 are shown after the swap: 3 fills the gap at 300 and 2 keeps 500, so a
// newcomer takes a freed place before the buttons above can close up.
TEST_F(SideButtonsTest, AButtonShownInTheFrameAnotherHidesTakesTheFreedPlaceAtOnce) {
    buttons[1]->SetActive(false);
    buttons[3]->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(3), 300) << "shown: it stands in its place without sliding";
    EXPECT_FLOAT_EQ(Y(2), 500);
    // Its next move slides.
    buttons[0]->SetActive(false);
    Frames(2);
    EXPECT_GT(Y(3), 100);
    EXPECT_LT(Y(3), 300);
}

TEST_F(SideButtonsTest, ASixthShownButtonGetsNoPlace) {
    buttons[3]->SetActive(true);
    buttons[4]->SetActive(true);
    buttons[5]->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(4), 900);
    EXPECT_FLOAT_EQ(Y(5), -500) << "it stays where it is";
    auto* sides = column->GetComponent<SideButtons>();
    for (int place = 0; place < SideButtons::COUNT; ++place) EXPECT_NE(sides->At(place), nullptr);
}

TEST_F(SideButtonsTest, APulseBreathesBetweenOneAndOnePointTwoTimesItsScale) {
    auto* pulse = buttons[0]->AddComponent<PulseButton>();
    pulse->scaleFactor = 2;
    float least = 10, most = 0;
    // At 0.015 s a frame this samples 0.96 s, enough to come within 0.01 of both ends, 2 x 1 and 2
    // x 1.2.
    for (int i = 0; i < 64; ++i) {
        Frames(1);
        float scale = buttons[0]->GetTransform().LocalScale().x;
        least = std::min(least, scale);
        most = std::max(most, scale);
    }
    EXPECT_NEAR(least, 2.0f, 0.01f);
    EXPECT_NEAR(most, 2.4f, 0.01f);
}

}  // namespace
}  // namespace game
