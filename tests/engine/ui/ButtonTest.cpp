// Buttons: when they act, what they report when they do not, and how they look.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoldRepeat.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Presses one button with a simulated finger and counts what its listeners receive. The button
// lies in a popup object of its own, so a group added to the popup sits above it. The constructor
// hooks up the click and refusal counters; tests that need other events add their own listeners.
// Hold tests put a HoldRepeat on the button's object and let frames pass between press and
// release. Looks are read from the canvas batch, which needs a Rebuild after a change of state.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        popup->AddComponent<engine::RectTransform>()->Stretch();
        image = Box("button", {100, 100}, {200, 200}, popup);
        button = image->GetGameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onRefused.AddListener([this](const engine::PointerEvent&) { ++refused; });
    }

    engine::GameObject* popup = scene.CreateObject("Popup", root);
    engine::UiImage* image;
    engine::Button* button;
    int clicks = 0;
    int refused = 0;
};

TEST_F(ButtonTest, ActsOnlyWhileItAndEveryGroupAboveItAllowIt) {
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // The group arrives after the button has already been tapped, so the button must look at the
    // groups above it at the time of the tap. Its own flag stays true here, yet IsInteractable
    // reports false.
    auto* group = popup->AddComponent<engine::CanvasGroup>();
    group->interactable = false;  // the popup plays its hide animation
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 1) << "a refused tap is reported, for the refusal sound";
    EXPECT_FALSE(button->IsInteractable());

    group->interactable = true;
    button->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 2);
}

TEST_F(ButtonTest, ReportsDownUpAndExitOfThePressingFinger) {
    int downs = 0, ups = 0, exits = 0;
    button->onDown.AddListener([&](const engine::PointerEvent&) { ++downs; });
    button->onUp.AddListener([&](const engine::PointerEvent&) { ++ups; });
    button->onExit.AddListener([&](const engine::PointerEvent&) { ++exits; });
    Down({150, 150});
    EXPECT_TRUE(button->IsPressed());
    MoveTo({900, 900});
    // The release still reaches the button that took the press, although the finger is outside it.
    // The exit came with the move and must not be counted again here.
    Up({900, 900});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0) << "lifted elsewhere";
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, DarkensWhilePressedAndGreysWhenLocked) {
    canvas->Rebuild();
    // Fetches the first vertex colour anew on each call and returns a copy, so it shows the state
    // as of the latest Rebuild.
    auto colour = [&] { return canvas->Batch().GetMesh()->Data().colors.at(0); };
    EXPECT_EQ(colour(), glm::vec4(1.0f));
    Down({150, 150});
    canvas->Rebuild();
    EXPECT_FLOAT_EQ(colour().r, engine::Selectable::PRESSED_TINT);
    Up({150, 150});
    button->interactable = false;
    canvas->Rebuild();
    EXPECT_FLOAT_EQ(colour().a, engine::Selectable::DISABLED_ALPHA);
    EXPECT_EQ(canvas->Batch().Materials().at(0)->GetFloat("_Grayscale"), 1.0f);
}

// A hold that starts at frame 0 and is released after `releaseAfter` frames of 1/64 s: the steps
// a held button gives, and where a stop asked for on the way ends it.
struct HoldCase {
    const char* what;
    int releaseAfter;
    int stopAtFrame;  // -1: never asked
    int steps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HoldCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.what; }

// The parameter comes through WithParamInterface because ButtonTest already brings the test base
// class; TestWithParam would add a second one.
class HoldRepeatTest : public ButtonTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldRepeatTest, StepsOnReleaseAfterTheFirstDelayAndAtEachInterval) {
    const HoldCase& c = GetParam();
    auto* hold = image->GetGameObject().AddComponent<engine::HoldRepeat>();
    int steps = 0;
    hold->onStep.AddListener([&] { ++steps; });
    Down({150, 150});
    for (int frame = 1; frame <= c.releaseAfter; ++frame) {
        // The stop is asked for before the frame runs. Asked at frame 10, it suppresses the
        // repeats at 32 and 40 and the step on release. Asked at 41, it comes after the repeats at
        // 32 and 40, so those two remain and the release adds none.
        if (frame == c.stopAtFrame) hold->StopAtNextRepeat();
        Frames(1);
    }
    Up({150, 150});
    EXPECT_EQ(steps, c.steps) << c.what;
    EXPECT_FALSE(hold->IsHolding());
}

// Counted down in steps of 1/64 s from the press frame on, the first repeat falls 32 frames after
// the press and the next ones every 8 frames.
INSTANTIATE_TEST_SUITE_P(Holds, HoldRepeatTest,
                         ::testing::Values(HoldCase{"a short press steps once, on release", 5, -1, 1},
                                           HoldCase{"released between the first and second repeat", 36, -1, 2},
                                           HoldCase{"three repeats and the release", 48, -1, 4},
                                           HoldCase{"a stop before the first repeat: no step at all", 40, 10, 0},
                                           HoldCase{"a stop after two repeats keeps them", 60, 41, 2}));

TEST_F(ButtonTest, AHoldStartsOnlyOnAButtonThatActsButThenStepsWhateverItDoes) {
    auto* hold = image->GetGameObject().AddComponent<engine::HoldRepeat>();
    int steps = 0;
    hold->onStep.AddListener([&] { ++steps; });
    button->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(steps, 0);

    button->interactable = true;
    Down({150, 150});
    button->interactable = false;  // no coins left mid-hold
    // Repeats fall at frames 32 and 40, and the release adds the third step. The button's state
    // counts at the press only; later steps are left to the listener to accept or turn down.
    Frames(40);
    Up({150, 150});
    EXPECT_EQ(steps, 3) << "two repeats and the release; the listener plays the refusal";
}

}  // namespace
}  // namespace uitest
