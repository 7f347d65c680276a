// Sliders, toggles and scroll views driven by a finger.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Sends presses, moves and lifts of a finger into the scene and checks what three kinds of control
// make of them. The fixtures build their controls in code at fixed screen coordinates, with y
// counted upwards, so the expected numbers can be worked out from the boxes. A touch goes in as
// input and shows in the control's value, in what its listeners recorded and in the rectangles or
// objects that display its state. Moving or resizing a box means working out again the touch
// points aimed at it.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        auto* track = Box("volume", {100, 100}, {800, 60});
        slider = track->GetGameObject().AddComponent<engine::Slider>();
        // The fill has no size of its own: the slider spreads it by its anchors, so a value of
        // 0.25 puts its right anchor a quarter along the track.
        slider->fillRect = Box("fill", {0, 0}, {0, 0}, &track->GetGameObject())->GetComponent<engine::RectTransform>();
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    engine::Slider* slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, TheFingerSetsTheValueWhereItGoesDownAndAsItMoves) {
    Down({300, 130});  // a quarter along
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(slider->fillRect->AnchorMax(), glm::vec2(0.25f, 1.0f));
    MoveTo({700, 400});  // off the track vertically still counts along it
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // This lies (2000 - 100) / 800 = 2.375 along the track and is held at 1. The lift at the same
    // point changes nothing, so no fourth value is heard.
    MoveTo({2000, 130});
    Up({2000, 130});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f})) << "clamped at the end; told once per change";
}

TEST_F(SliderTest, WholeNumbersReversedDirectionsAndQuietSettings) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->direction = engine::Slider::Direction::RIGHT_TO_LEFT;
    Tap({300, 130});  // a quarter from the left is three quarters from the right: 7.5 rounds to 8
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    // 8 of 10 covers 0.8 of the track; measured from the right edge, that leaves the left anchor
    // at 1 - 0.8 = 0.2.
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMin().x, 0.2f) << "filled from the right edge";
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 1.0f);
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    EXPECT_EQ(heard, std::vector<float>{8.0f});
    slider->interactable = false;
    // A live slider would go to 1 here: 750 / 800 from the left leaves 0.0625 from the right,
    // which is 0.625 of 10 and rounds up. Staying at 3 therefore shows that the tap was ignored.
    Tap({850, 130});
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
}

class ToggleTest : public UiFixture {
protected:
    // The boxes span y 100 to 250, so a tap at (x + 50, 150) lands on the switch built at x. A
    // null group leaves the switch independent of the others.
    engine::Toggle* Switch(const std::string& name, float x, engine::ToggleGroup* group = nullptr) {
        auto* box = Box(name, {x, 100}, {150, 150});
        auto* toggle = box->GetGameObject().AddComponent<engine::Toggle>();
        toggle->onGraphic = scene.CreateObject(name + " on", &box->GetGameObject());
        toggle->SetGroup(group);
        return toggle;
    }
};

TEST_F(ToggleTest, ATapFlipsASwitchAndShowsItsState) {
    engine::Toggle* sound = Switch("sound", 100);
    sound->SetIsOnWithoutNotify(true);
    std::vector<bool> heard;
    sound->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Tap({150, 150});
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(sound->onGraphic->ActiveSelf());
    Tap({150, 150});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // Two taps have brought the switch back to on, so a third one getting through would show as
    // off.
    sound->interactable = false;
    Tap({150, 150});
    EXPECT_TRUE(sound->IsOn());
}

TEST_F(ToggleTest, TabsOfAGroupKeepExactlyOneOn) {
    auto* group = root->AddComponent<engine::ToggleGroup>();
    engine::Toggle* first = Switch("tab 1", 100, group);
    engine::Toggle* second = Switch("tab 2", 300, group);
    first->SetIsOn(true);
    Tap({350, 150});
    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
    EXPECT_EQ(group->ActiveToggle(), second);
    Tap({350, 150});
    EXPECT_TRUE(second->IsOn()) << "the tab that is on stays on";
    group->allowSwitchOff = true;
    Tap({350, 150});
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

// A list 1000 units tall in a frame 400 tall, its top at the frame's top.
class ScrollViewTest : public UiFixture {
protected:
    // Anchor and pivot both sit at the top left, so an anchored y of 0 puts the list's top on the
    // frame's top. A positive y is the distance the list has been lifted, up to 1000 - 400 = 600
    // at its end. The row fills the list's top 100 units, on screen y 400 to 500.
    ScrollViewTest() {
        auto* frame = Box("frame", {100, 100}, {600, 400});
        frame->GetGameObject().AddComponent<engine::RectMask>();
        scroll = frame->GetGameObject().AddComponent<engine::ScrollView>();
        auto* list = Box("list", {0, 0}, {600, 1000}, &frame->GetGameObject());
        content = list->GetComponent<engine::RectTransform>();
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        row = Box("row", {0, 900}, {600, 100}, &list->GetGameObject())->GetGameObject().AddComponent<engine::Button>();
        row->onClick.AddListener([this] { ++clicks; });
    }
    // Moves in equal steps and reaches the target exactly on the last one, before the lift. The
    // step length matters: it decides how much is used up in starting the drag and how fast a
    // flick is. Needs at least one step to move at all.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * float(i) / float(steps));
        Up(to);
    }
    engine::ScrollView* scroll;
    engine::RectTransform* content;
    engine::Button* row;
    int clicks = 0;
};

TEST_F(ScrollViewTest, TheListFollowsADragAndItsRowsStillTakeTaps) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "at the top";
    Tap({300, 450});  // the first row: the top 100 units of the list, under the frame's top at 500
    EXPECT_EQ(clicks, 1);
    scroll->inertia = false;
    Drag({300, 450}, {300, 800}, 7);  // 350 units up; the first 50, past the threshold, start the drag
    EXPECT_EQ(clicks, 1) << "a drag is no tap";
    // Seven moves of 50, less the one that starts the drag, leave 300; that is half of the 600 the
    // list can travel.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
}

// A frame that is a button too (a map whose background closes it) takes a tap as a click, and a
// drag only as a drag.
TEST_F(ScrollViewTest, AButtonOnTheFrameItselfIsClickedByATapAndNotByADrag) {
    int frameClicks = 0;
    auto* frameButton = scroll->GetGameObject().AddComponent<engine::Button>();
    frameButton->onClick.AddListener([&] { ++frameClicks; });
    // The row lies under the tap point and would take the tap before the frame's button could.
    row->GetGameObject().SetActive(false);
    Tap({300, 450});
    EXPECT_EQ(frameClicks, 1);
    scroll->inertia = false;
    Drag({300, 150}, {300, 450}, 6);  // lifted over the frame still; the first 50 start the drag
    EXPECT_EQ(frameClicks, 1) << "a drag is no tap";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 250.0f);
}

TEST_F(ScrollViewTest, PastAnEdgeTheListStretchesAndSpringsBackOrStopsWhenClamped) {
    scroll->inertia = false;
    Down({300, 300});
    MoveTo({300, 150});
    MoveTo({300, 100});  // 200 units down past the top
    float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -200.0f) << "shown less far than the finger went";
    Up({300, 100});
    // The spring back runs with inertia switched off, so the two do not depend on each other.
    Frames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f) << "sprung back to the top";

    scroll->movementType = engine::ScrollView::MovementType::CLAMPED;
    Drag({300, 300}, {300, 100}, 4);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    // Nine moves of 200 go far beyond the 600 units available, so only the clamp can give exactly
    // 600.
    Drag({300, 100}, {300, 1900}, 9);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600.0f) << "stopped at the bottom";
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowingDownAndAFingerStopsIt) {
    Drag({300, 200}, {300, 440}, 4);  // 60 units a frame
    float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 1000.0f);
    // Even at an undiminished 60 units a frame, five frames add 300 to roughly 180, short of the
    // end at 600, so the edge plays no part in this glide.
    Frames(5);
    float glided = content->AnchoredPosition().y;
    EXPECT_GT(glided, released + 20.0f);
    // 60 units a frame at 64 frames a second is 3840, the speed of the finger itself.
    EXPECT_LT(scroll->Velocity().y, 3840.0f);
    Down({300, 300});  // a finger on the list catches it
    float caught = content->AnchoredPosition().y;
    Frames(3);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, caught);
    Up({300, 300});
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600.0f);
}

}  // namespace
}  // namespace uitest
