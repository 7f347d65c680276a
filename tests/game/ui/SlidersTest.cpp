/*
 * Checks the text that the panel's labels show for a slider value, which is the value times 30
 * with the fraction dropped. The first test calls the change handlers directly: SaturationChanged
 * writes timeText and GammaChanged writes tapsText. The second moves the sliders themselves, so it
 * also covers their link to the labels.
 */
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/Sliders.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

// The tuning panel of the heads-up display: built switched off, its labels follow their sliders.
class SlidersTest : public HudDisplayFixture {
protected:
    Sliders& Panel() const { return hud->DebugSliders(); }
};

TEST_F(SlidersTest, EachLabelShowsItsSlidersValueInWholeThirtiethsTruncatedTowardZero) {
    // 0.999 gives 29.97 and shows 29; -0.05 gives -1.5 and shows -1, where rounding down would
    // show -2; -0.02 gives -0.6 and shows 0 without a minus sign.
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0.5f, "15"}, {0.999f, "29"}, {-0.05f, "-1"}, {-0.02f, "0"}, {1.0f, "30"}, {0.0f, "0"}};
    for (const auto& c : cases) {
        Panel().SaturationChanged(c.value);
        Panel().GammaChanged(-c.value);
        EXPECT_EQ(Panel().timeText->GetText(), c.shown) << c.value;
        EXPECT_EQ(Panel().tapsText->GetText(), Sliders::Label(-c.value)) << c.value;
    }
    EXPECT_EQ(Sliders::Label(-0.5f), "-15");
}

TEST_F(SlidersTest, ThePanelStartsHiddenAndMovingASliderChangesOnlyItsOwnLabel) {
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf()) << "a player never sees it unless asked";
    const std::string tapsBefore = Panel().tapsText->GetText();
    Panel().GetGameObject().SetActive(true);
    Panel().time->SetValue(0.4f);
    EXPECT_EQ(Panel().timeText->GetText(), "12");
    EXPECT_EQ(Panel().tapsText->GetText(), tapsBefore);
    // 0.9f lies just under 0.9: times 30 it is 26.9999993, which rounds to 27 in float but would
    // be cut to 26 in double.
    Panel().taps->SetValue(0.9f);
    EXPECT_EQ(Panel().tapsText->GetText(), "27");
    EXPECT_EQ(Panel().timeText->GetText(), "12");
}

}  // namespace
}  // namespace game
