/*
 * Checks two short-lived messages, a toast and a two-stripe banner, by stepping the test clock and
 * looking at whether their objects are still active. Both fixtures build the object by hand,
 * switch it off and wire its parts into the component, so a test begins with nothing shown. A show
 * call switches the object on, and it goes off by itself when its time is up. Calling again while
 * it is on restarts that time.
 */
#include "game/ui/Announce.h"
#include "game/ui/NotEnoughPopup.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class ToastTest : public HudFixture {
protected:
    ToastTest() {
        engine::Text* text = Label("Toast", {100, 1000}, {900, 200});
        text->GetGameObject().SetActive(false);
        toast = text->GetGameObject().AddComponent<NotEnoughPopup>();
        toast->text = text;
    }
    bool Shown() const { return toast->GetGameObject().ActiveSelf(); }
    NotEnoughPopup* toast = nullptr;
};

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndLastsOneAndAHalfSecondsFromItsCall) {
    toast->ShowCoins();
    EXPECT_EQ(toast->text->GetText(), "Not enough coins!");
    // Read before a frame has run, so this is the scale the toast starts from.
    EXPECT_FLOAT_EQ(toast->GetTransform().LocalScale().x, 0.8f);
    Seconds(1.0);
    toast->ShowQueue();
    EXPECT_EQ(toast->text->GetText(), localization["queue_full"]);
    // This ends 2.4 s after the first call but 1.4 s after the second; if the first toast's 1.5 s
    // still counted, it would have hidden 0.5 s into this wait.
    Seconds(1.4);
    EXPECT_TRUE(Shown());
    Seconds(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, TheResourceToastNamesTheAmountHeldInRedAgainstTheAmountNeeded) {
    // The 3 becomes the index of both sprites, 1500 is the red 1.5K held and 20000 the 20K needed.
    toast->ShowResources(3, 1500, 20000);
    EXPECT_EQ(toast->text->GetText(), localization["not_enough"] +
                                          " <sprite=\"resources_icons\" index=3><color=#f55>1.5K</color>/20K\n" +
                                          localization["try_to_build"] +
                                          " <size=50><sprite=\"floors_icons\" index=3></size>");
    EXPECT_TRUE(Shown());
}

class AnnounceTest : public HudFixture {
protected:
    AnnounceTest() {
        engine::RectTransform* banner = Rect("Announce", {0, 1000}, {1125, 300});
        auto* announceObject = &banner->GetGameObject();
        announceObject->SetActive(false);
        announce = announceObject->AddComponent<Announce>();
        announce->topImage = Rect("TopStripe", {0, 0}, {1000, 130}, announceObject);
        announce->bottomImage = Rect("BottomStripe", {0, 0}, {1000, 130}, announceObject);
        announce->topText = Label("Top", {0, 0}, {800, 100}, announceObject);
        announce->bottomText = Label("Bottom", {0, 0}, {800, 100}, announceObject);
        announce->SetText("CHALLENGE", "TAP FASTER");
    }
    float TopX() const { return announce->topImage->AnchoredPosition().x; }
    Announce* announce = nullptr;
};

TEST_F(AnnounceTest, TheStripesSweepInHoldAndLeaveByTheOppositeSidesInOnePointFourSeconds) {
    announce->Show();
    EXPECT_FLOAT_EQ(TopX(), 1300);
    EXPECT_FLOAT_EQ(announce->bottomImage->AnchoredPosition().x, -1300);
    // The stripes were built 1000 wide; a frame has to run before they take the banner's 1125 plus
    // 200.
    Frames(1);
    EXPECT_FLOAT_EQ(announce->topImage->Size().x, 1125 + 200) << "each stripe spans the parent and more";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(TopX(), 0);
    EXPECT_LT(announce->topText->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 6.0f)
        << "the top line drifts left";
    // One frame, 0.3 s and 1.15 s add up to just over 1.45 s, past the end of the 1.4 s sweep.
    Seconds(1.15);
    EXPECT_FALSE(announce->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(TopX(), -1300);
    EXPECT_FLOAT_EQ(announce->bottomImage->AnchoredPosition().x, 1300);
}

TEST_F(AnnounceTest, ShowingItWhileItPlaysStartsTheSweepOver) {
    announce->Show();
    Seconds(1.0);
    announce->Show();
    EXPECT_FLOAT_EQ(TopX(), 1300);
    // Now 2.3 s after the first call, when the first sweep would long have ended, but only 1.3 s
    // into the second; the next 0.2 s takes it past 1.4 s.
    Seconds(1.3);
    EXPECT_TRUE(announce->GetGameObject().ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(announce->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
