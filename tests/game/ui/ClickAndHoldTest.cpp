#include "engine/ui/Button.h"
#include "game/ui/ClickAndHold.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class ClickAndHoldTest : public HudFixture {
protected:
    ClickAndHoldTest() {
        engine::RectTransform* rect = Rect("FastUpgrade", {400, 100}, {300, 200});
        rect->GetGameObject().AddComponent<engine::UiImage>();
        button = rect->GetGameObject().AddComponent<engine::Button>();
        hold = rect->GetGameObject().AddComponent<ClickAndHold>();
        hold->onHold.AddListener([this] { ++actions; });
        Frames(1);
    }
    // Holds for `seconds`, then lifts the finger.
    void Hold(double seconds) {
        Down(at);
        app.RunSeconds(seconds - DT, DT);
        Up(at);
    }

    const glm::vec2 at{550, 200};
    engine::Button* button = nullptr;
    ClickAndHold* hold = nullptr;
    int actions = 0;
};

TEST_F(ClickAndHoldTest, AShortPressActsOnReleaseAndAHoldRepeatsFromHalfASecondEveryTenth) {
    struct Case {
        double held;
        int actions;
    };
    // 0.2 s: the release only; 0.55 s: the first repeat and the release; 0.92 s: four repeats
    // (a step falls in the first frame that finds no time left: at about 0.52, 0.64, 0.77 and
    // 0.89 s with 1/64 s frames) and the release.
    for (Case c : {Case{0.2, 1}, Case{0.55, 2}, Case{0.92, 5}}) {
        actions = 0;
        Hold(c.held);
        EXPECT_EQ(actions, c.actions) << c.held << " s";
        Frames(20);
    }
    EXPECT_GT(hold->GetTransform().LocalScale().x, 0.99f);
}

TEST_F(ClickAndHoldTest, AStopRequestEndsTheHoldAtItsNextRepeatWithNothingMore) {
    Down(at);
    app.RunSeconds(0.52, DT);
    EXPECT_EQ(actions, 1);
    hold->shouldStop = true;
    app.RunSeconds(0.5, DT);
    Up(at);
    EXPECT_EQ(actions, 1) << "neither the due repeats nor the release act";
}

TEST_F(ClickAndHoldTest, ALockedButtonStartsNoHoldAndOneLockedMidHoldRefusesEachRepeat) {
    button->interactable = false;
    Hold(0.8);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(sound.inactiveButton, 0) << "a locked press starts no hold";

    button->interactable = true;
    Down(at);
    app.RunSeconds(0.52, DT);
    EXPECT_EQ(actions, 1);
    button->interactable = false;
    app.RunSeconds(0.3, DT);
    Up(at);
    EXPECT_EQ(actions, 1);
    EXPECT_GE(sound.inactiveButton, 3) << "each due repeat and the release play the refusal";
}

}  // namespace
}  // namespace game
