/*
 * Checks how the teacher's offers hand their result back to the caller. Each offer gets a callback
 * that may run only after a watched video; the callback notes the state of the overlay at that
 * moment, and the test reads the notes afterwards. Both offers share one overlay, so a second
 * request queues until the first has let go.
 */
#include "tests/game/bonuses/BonusFixture.h"

namespace game {
namespace {

// The teacher's two offers: the four-times speed and the hold manager.
class TeacherOfferTest : public BonusFixture {
protected:
    const Localization& lang() const { return BaseBonus::lang(); }

    struct Run {
        // The two flags start at the opposite of what the speed test expects, so values that the
        // callback never wrote cannot pass for a good result.
        int confirms = 0;
        bool dimmerOnAtConfirm = true;
        bool busyAtConfirm = false;
    };
    std::function<void()> Confirm(Run& run) {
        // The run is captured by reference and has to outlive the offer that holds the callback.
        return [this, &run] {
            ++run.confirms;
            run.dimmerOnAtConfirm = DimmerOn();
            run.busyAtConfirm = overlay->IsBusy();
        };
    }
};

TEST_F(TeacherOfferTest, TheSpeedIsSwitchedOnOnlyByAWatchedVideoOnceTheDimmerIsDown) {
    struct Case {
        Answer answer;
        int confirms;
        const char* event;
    } cases[] = {{Answer::WATCHED, 1, "user_accepted_speed_button: true"},
                 {Answer::DECLINED, 0, "user_accepted_speed_button: false"},
                 {Answer::CLOSED_EARLY_THEN_DECLINED, 0, "user_accepted_speed_button: false"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The events are compared as a whole list below, so those of the previous case must go
        // first.
        analytics.events.clear();
        Run run;
        overlay->ShowSpeed(Confirm(run));
        EXPECT_TRUE(overlay->teacher->ActiveSelf()) << "the teacher makes this offer";
        Seconds(0.5);
        EXPECT_EQ(overlay->speechCloudText->GetText().empty(), false);
        AnswerOffer(c.answer, lang().ACTIVATE, lang().NO_THANKS);
        Seconds(0.4);
        // This wait is kept short: the callback has already run, while the overlay is given
        // another half second before it must be free.
        EXPECT_EQ(run.confirms, c.confirms);
        if (c.confirms) {
            EXPECT_FALSE(run.dimmerOnAtConfirm);
            EXPECT_TRUE(run.busyAtConfirm) << "the picture still fades when the boost starts";
        }
        Seconds(0.5);
        EXPECT_FALSE(overlay->IsBusy());
        EXPECT_EQ(Events("user_accepted_speed_button"), std::vector<std::string>{c.event});
    }
    // Two requests for three cases: the watched video and the one closed early each ask for an ad,
    // a plain refusal does not.
    EXPECT_EQ(ads.requests, (std::vector<AdPlacement>{AdPlacement::SPEED_X4, AdPlacement::SPEED_X4}));
}

TEST_F(TeacherOfferTest, TheHoldManagerRibbonShowsItsTitleLargeAndLeavesTheUsualSizeBehind) {
    Run run;
    overlay->ShowHoldManager(Confirm(run));
    Seconds(0.3);
    EXPECT_TRUE(overlay->ribbon->GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay->ribbonText->GetText(), lang()["max_speed"]);
    EXPECT_EQ(overlay->ribbonText->fontSize, HoldManagerBonus::RIBBON_FONT_SIZE);
    AnswerOffer(Answer::DECLINED, lang().ACTIVATE, lang().NO_THANKS);
    Seconds(1.0);
    EXPECT_EQ(run.confirms, 0);
    EXPECT_FALSE(overlay->ribbon->GetGameObject().ActiveSelf());
    // The speed offer uses no such size; the ribbon text is shared, so the larger font must not
    // outlast this offer.
    EXPECT_EQ(overlay->ribbonText->fontSize, HoldManagerBonus::USUAL_RIBBON_FONT_SIZE);
    EXPECT_EQ(Events("hold_manager"), std::vector<std::string>{"hold_manager: false"});

    overlay->ShowHoldManager(Confirm(run));
    Seconds(0.5);
    AnswerOffer(Answer::WATCHED, lang().ACTIVATE, lang().NO_THANKS);
    Seconds(1.0);
    EXPECT_EQ(run.confirms, 1);
    EXPECT_EQ(ads.requests, std::vector<AdPlacement>{AdPlacement::HOLD_MANAGER});
}

TEST_F(TeacherOfferTest, AnOfferAskedForDuringAnotherWaitsForTheOverlay) {
    Run speed, hold;
    overlay->ShowSpeed(Confirm(speed));
    overlay->ShowHoldManager(Confirm(hold));
    // The speed offer already holds the overlay, so just the hold manager's offer is counted as
    // waiting.
    EXPECT_EQ(overlay->Waiting(), 1);
    Seconds(0.5);
    AnswerOffer(Answer::WATCHED, lang().ACTIVATE, lang().NO_THANKS);
    Seconds(1.0);
    EXPECT_EQ(speed.confirms, 1);
    EXPECT_TRUE(overlay->IsBusy()) << "the hold manager's offer took the overlay at the release";
    EXPECT_EQ(overlay->ribbonText->GetText(), lang()["max_speed"]);
    AnswerOffer(Answer::DECLINED, lang().ACTIVATE, lang().NO_THANKS);
    Seconds(1.0);
    EXPECT_FALSE(overlay->IsBusy());
    EXPECT_EQ(hold.confirms, 0);
}

}  // namespace
}  // namespace game
