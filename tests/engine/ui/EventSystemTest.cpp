// Pointer events on the interface: which object hears a finger, top-down through every canvas,
// with presses, releases, clicks, slides off and drags taken over by a parent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::PointerEvent;

// Writes "<name>.<event>" for every pointer event it hears.
class Listener : public engine::Cloneable<Listener>,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
public:
    // The journal is pointed to and not owned. Listeners given the same one write into a single
    // list, which is how the tests can check the order of events between objects.
    Listener(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

private:
    void Note(const char* what) { journal_->push_back(name_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string name_;
};

// A drag handler that writes its drags, like a scroll view would take them.
class Dragger : public engine::Cloneable<Dragger>, public engine::DragHandler {
public:
    // The flag is handed out through DragsAtOnce: true asks for the drag at the press, false
    // leaves it to the threshold. Without press or click handlers of its own, a Dragger adds
    // nothing but drag lines to the journal.
    explicit Dragger(std::vector<std::string>* journal, bool atOnce = false) : journal_(journal), atOnce_(atOnce) {}
    void OnBeginDrag(const PointerEvent&) override { journal_->push_back("drag.begin"); }
    // Writes the vertical part of this one move, cut to a whole number, and not the distance since
    // the press.
    void OnDrag(const PointerEvent& e) override { journal_->push_back("drag " + std::to_string(int(e.delta.y))); }
    void OnEndDrag(const PointerEvent&) override { journal_->push_back("drag.end"); }
    bool DragsAtOnce() const override { return atOnce_; }

private:
    std::vector<std::string>* journal_;
    bool atOnce_;
};

class EventSystemTest : public UiFixture {
protected:
    // The name written to the journal is chosen apart from the object's own, so a box called "hud
    // button" can write as "hud".
    engine::GameObject& Listening(engine::UiImage* box, const std::string& name) {
        box->GetGameObject().AddComponent<Listener>(&journal, name);
        return box->GetGameObject();
    }
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ATapGoesToTheTopmostObjectOrTheNearestParentThatTakesIt) {
    auto* panel = Box("panel", {100, 100}, {600, 600});
    Listening(panel, "panel");
    auto* button = Box("button", {50, 50}, {200, 100}, &panel->GetGameObject());
    Listening(button, "button");
    Box("label", {10, 10}, {100, 50}, &button->GetGameObject());  // drawn over the button, takes no events

    Tap({170, 170});  // on the label, inside the button
    // Enter and exit reach the button and the panel around it, the inner one first. Down, up and
    // click go to the button alone, as the nearest object above the label that takes them.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.enter", "panel.enter", "button.down", "button.up",
                                                  "button.click", "button.exit", "panel.exit"}));
    journal.clear();
    Tap({600, 600});  // on the panel alone
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.enter", "panel.down", "panel.up", "panel.click", "panel.exit"}));
    journal.clear();
    Tap({1000, 1000});  // on nothing
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, ADimmerOverTheScreenKeepsTapsFromWhatLiesUnderIt) {
    Listening(Box("button", {100, 100}, {200, 200}), "button");
    auto* popup = Box("popup dimmer", {0, 0}, {1125, 2000});  // later sibling: drawn on top
    Listening(Box("close", {800, 1800}, {200, 150}, &popup->GetGameObject()), "close");
    auto* events = engine::EventSystem::Find(scene);

    // The finger is held down while the question is asked. The dimmer has no listener, so the
    // press leaves no line, and the journal checked below also shows that the button underneath
    // heard nothing.
    engine::Input::PointerDown(0, {150, 150});
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverInterface(0)) << "the dimmer is interface";
    Up({150, 150});
    Tap({850, 1850});
    EXPECT_EQ(journal, (std::vector<std::string>{"close.enter", "close.down", "close.up", "close.click", "close.exit"}));

    journal.clear();
    popup->GetGameObject().SetActive(false);  // the popup closed
    Tap({150, 150});
    EXPECT_EQ(journal.size(), 5u);
    // A plain tap writes enter, down, up, click and exit, which puts the click at index 3.
    EXPECT_EQ(journal[3], "button.click");

    journal.clear();
    popup->GetGameObject().SetActive(true);
    // The dimmer is active and drawn on top again, so only the group's setting lets the tap reach
    // the button.
    popup->GetGameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;  // a fading dimmer
    Tap({150, 150});
    EXPECT_EQ(journal.size(), 5u) << "a group that lets taps through passes them on";
}

TEST_F(EventSystemTest, AHigherCanvasTakesTapsBeforeALowerOne) {
    Listening(Box("hud button", {100, 100}, {200, 200}), "hud");
    engine::GameObject* overlayRoot = scene.CreateObject("Overlay");
    overlayRoot->AddComponent<engine::Canvas>()->sortingOrder = 10;
    Listening(Box("overlay button", {150, 150}, {200, 200}, overlayRoot), "overlay");
    // The two boxes overlap from 150 to 300 on both axes, so this point lies in both.
    Tap({200, 200});
    EXPECT_EQ(journal[1], "overlay.down");
    // The raycast lists what lies under the point on every canvas, although only the upper button
    // was told of the tap.
    EXPECT_EQ(engine::EventSystem::RaycastAll(scene, {200, 200}).size(), 2u) << "both lie under the point";
}

TEST_F(EventSystemTest, ReleasingElsewhereReleasesWithoutAClickAndSlidingOffIsAnExit) {
    Listening(Box("button", {100, 100}, {200, 200}), "button");
    Listening(Box("other", {500, 100}, {200, 200}), "other");
    Down({150, 150});
    MoveTo({160, 150});  // a small move stays on it
    MoveTo({550, 150});  // onto the other object
    Up({550, 150});
    // The press belongs to the object it began on: the button gets the up although the finger is
    // over the other box, which hears neither up nor click. The old object's exit comes before the
    // new one's enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.enter", "button.down", "button.exit", "other.enter",
                                                  "button.up", "other.exit"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdIsTakenOverByTheParentAndTheButtonDoesNotClick) {
    auto* list = Box("list", {0, 0}, {1125, 1000});
    list->GetGameObject().AddComponent<Dragger>(&journal);
    // The row handles presses but no drags, so a drag that starts on it has to be taken by the
    // list, its parent.
    Listening(Box("row button", {100, 100}, {400, 200}, &list->GetGameObject()), "row");

    Down({200, 200});
    MoveTo({200, 220});  // 20 px: under the 24-unit threshold
    EXPECT_EQ(journal, (std::vector<std::string>{"row.enter", "row.down"}));
    MoveTo({200, 250});
    MoveTo({200, 270});
    Up({200, 270});
    // The third point is 50 from the press and passes the threshold. The list begins its drag, the
    // row is released without a click, and then the move itself is told as 30, the step from 220
    // to 250, not as 50.
    EXPECT_EQ(journal, (std::vector<std::string>{"row.enter", "row.down", "drag.begin", "row.up", "drag 30",
                                                  "drag 20", "drag.end", "row.exit"}));

    journal.clear();
    Tap({200, 200});  // a tap without a move still clicks inside the list
    EXPECT_EQ(journal[3], "row.click");
}

TEST_F(EventSystemTest, FingersAreFollowedOneByOneAndACancelledTouchNeverClicks) {
    Listening(Box("left", {100, 100}, {200, 200}), "left");
    Listening(Box("right", {600, 100}, {200, 200}), "right");
    engine::Input::PointerDown(0, {150, 150});
    engine::Input::PointerDown(1, {650, 150});
    Frames(1);
    // Finger 1 is lifted first here, yet all of finger 0's events come first in the journal:
    // within a frame each finger is dealt with as a whole. The cancelled finger still gives its
    // object an up, so a pressed look can end, but no click.
    engine::Input::PointerUp(1, {650, 150});
    engine::Input::PointerUp(0, {150, 150}, /*canceled=*/true);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"left.enter", "left.down", "right.enter", "right.down", "left.up",
                                                  "left.exit", "right.up", "right.click", "right.exit"}));
}

TEST_F(EventSystemTest, ASliderStartsDraggingAtItsPressAndAnObjectDestroyedMidPressIsForgotten) {
    auto* track = Box("track", {100, 100}, {800, 60});
    track->GetGameObject().AddComponent<Dragger>(&journal, /*atOnce=*/true);
    Down({200, 120});
    EXPECT_EQ(journal, std::vector<std::string>{"drag.begin"});
    // A move of 10 across and 5 up would be under the threshold of 24; it is told because the drag
    // has been running since the press.
    MoveTo({210, 125});
    EXPECT_EQ(journal.back(), "drag 5");

    // The object goes while its drag is open, and the frame lets the event system meet the loss
    // before the lift. The count stays at 2 because no drag.end is written.
    scene.Destroy(&track->GetGameObject());
    Frames(1);
    Up({210, 125});  // nothing left to tell
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace uitest
