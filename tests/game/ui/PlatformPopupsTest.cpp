// The consent question and the rating popup on the real heads-up display, pressed as a finger
// would press them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/AndroidRateUsPopup.h"
#include "game/ui/TapChallengePopup.h"
#include "game/ui/ConsentPopup.h"
#include "tests/game/ui/HudDisplayFixture.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

// Puts a headless platform under the real display, so that links and store pages the popups open
// can be read back from OpenedUrls(), and a fake analytics whose lists keep the reports in order.
class PlatformPopupsTest : public HudDisplayFixture {
protected:
    engine::HeadlessPlatform platform{1125, 2000};
    FakeAnalytics analytics;

    // The base fixture is already built when this body runs, so the platform becomes current only
    // after that. The destructor clears the pointer before the platform member is destroyed, so
    // the pointer does not outlive the object.
    PlatformPopupsTest() { engine::Platform::SetCurrent(&platform); }
    ~PlatformPopupsTest() override { engine::Platform::SetCurrent(nullptr); }

    glm::vec2 Centre(const engine::Component& part) const {
        return part.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.mobileEvents) names.push_back(event.name);
        return names;
    }
    // The stars shown lit, as a string of 1 (lit) and 0.
    std::string LitStars() const {
        // Follows the order of the buttons, so the first character is the first star; a star
        // counts as lit when its image holds the popup's rateUsSprite.
        std::string lit;
        for (engine::Button* star : hud->RateUs().buttons) {
            lit += star->GetComponent<engine::UiImage>()->sprite == hud->RateUs().rateUsSprite ? '1' : '0';
        }
        return lit;
    }
    // The stars a player gave, as "rate_result" reached the mobile analytics (-1: none).
    std::vector<int> ReportedStars() const {
        std::vector<int> stars;
        for (const auto& event : analytics.mobileEvents) {
            // A popup that opens and closes leaves two events named rate_us, and only the one with
            // a second parameter carries the stars. The size check tells them apart and keeps the
            // index below in range.
            if (event.name != "rate_us" || event.params->size() < 2) continue;
            stars.push_back(std::stoi(ToText((*event.params)[1].value)));
        }
        return stars;
    }
};

TEST_F(PlatformPopupsTest, TheConsentQuestionComesOverEverythingAndItsLinkOpensThePolicyWithoutClosingIt) {
    ConsentPopup& consent = hud->Consent();
    consent.Show([](bool) {});
    Frames(40);
    EXPECT_TRUE(consent.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(consent.background->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(consent.background->alpha, 1.0f);
    EXPECT_FLOAT_EQ(consent.background->color.a, 0.8f) << "the dimmer keeps its own colour";
    EXPECT_EQ(consent.updatedText->GetText(), "We have updated our terms");
    EXPECT_EQ(consent.linkText->GetText(), "Terms of service\nPrivacy policy");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"show_consent"});

    Tap(Centre(*consent.linkText));
    EXPECT_EQ(platform.OpenedUrls(), std::vector<std::string>{consent.policyUrl});
    Frames(30);
    EXPECT_TRUE(consent.IsShown());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"show_consent"}) << "the link reports nothing";
}

TEST_F(PlatformPopupsTest, AcceptingAnswersOnceBeforeTheReportAndPressesWhileItClosesReachNothing) {
    ConsentPopup& consent = hud->Consent();
    std::vector<std::string> order;
    // Copies the analytics events as they stand when the answer arrives. Finding only show_consent
    // behind "accepted" proves that user_consent is sent after the callback, and a second answer
    // would append to the same list.
    consent.Show([&](bool accepted) {
        order.push_back(accepted ? "accepted" : "refused");
        order.insert(order.end(), analytics.events.begin(), analytics.events.end());
    });
    Frames(40);
    // Measured once before the first tap, so the second tap hits the same screen point while the
    // popup is already closing.
    const glm::vec2 accept = Centre(*consent.acceptButton);
    Tap(accept);
    Tap(accept);
    EXPECT_EQ(order, (std::vector<std::string>{"accepted", "show_consent:"}));
    Frames(30);
    EXPECT_FALSE(consent.GetGameObject().ActiveSelf());
    EXPECT_FALSE(consent.background->GetGameObject().ActiveSelf());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"show_consent", "user_consent"}));
}

TEST_F(PlatformPopupsTest, AConsentPopupWithoutACallbackStillClosesAndReports) {
    // Calling an empty std::function would throw, so the popup has to check for one and still go
    // through its closing and reporting.
    hud->Consent().Show(nullptr);
    Frames(40);
    Tap(Centre(*hud->Consent().acceptButton));
    Frames(30);
    EXPECT_FALSE(hud->Consent().GetGameObject().ActiveSelf());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"show_consent", "user_consent"}));
}

TEST_F(PlatformPopupsTest, StarsLightUpToTheChosenOneAndClosingReportsTheLastChoice) {
    struct Case {
        std::vector<int> stars;
        std::string lit;
        std::string label;
        int reported;
    };
    // With no star tapped the label stays "Not now" and 0 is reported. Tapping 2 and then 4 lights
    // four stars and reports only the 4, since the choice goes out at closing and not at each tap.
    const std::vector<Case> cases = {
        {{}, "00000", "Not now", 0},
        {{3}, "11100", "OK", 3},
        {{2, 4}, "11110", "OK", 4},
    };
    for (const Case& c : cases) {
        // The cases share one display and one analytics, so without this the second case would
        // read {0, 3} instead of {3}.
        analytics.mobileEvents.clear();
        hud->ShowAndroidReviewUsPopup();
        Frames(30);
        AndroidRateUsPopup& popup = hud->RateUs();
        ASSERT_TRUE(popup.IsShown());
        // Stars count from 1 and buttons from 0, so star 3 taps buttons[2].
        for (int star : c.stars) Tap(Centre(*popup.buttons[static_cast<size_t>(star - 1)]));
        EXPECT_EQ(LitStars(), c.lit) << c.reported;
        EXPECT_EQ(popup.buttonText->GetText(), c.label) << c.reported;
        EXPECT_TRUE(popup.IsShown()) << "fewer than five stars keep it open";
        Tap(Centre(*popup.button));
        Frames(30);
        EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
        EXPECT_EQ(ReportedStars(), std::vector<int>{c.reported});
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"rate_us", "rate_us"}));
    }
    EXPECT_TRUE(platform.OpenedUrls().empty());
    EXPECT_FALSE(hud->Popups().IsBusy());
}

TEST_F(PlatformPopupsTest, FiveStarsOpenTheStorePageAndCloseThePopupOnce) {
    hud->ShowAndroidReviewUsPopup();
    Frames(30);
    AndroidRateUsPopup& popup = hud->RateUs();
    // The fifth star closes the popup by itself. The second tap on it and the tap on the button
    // come while it closes, so one store page and one report of 5 show that neither had an effect.
    const glm::vec2 five = Centre(*popup.buttons[4]);
    Tap(five);
    Tap(five);
    Tap(Centre(*popup.button));
    EXPECT_EQ(platform.OpenedUrls(), std::vector<std::string>{"market://details?id=" + popup.applicationId});
    Frames(30);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(ReportedStars(), std::vector<int>{5});
    EXPECT_FALSE(hud->Popups().IsBusy());
}

// The rating popup waits its turn in the queue behind another popup, and its close lets the next
// one in exactly once.
TEST_F(PlatformPopupsTest, TheRatingPopupTakesItsTurnInThePopupQueue) {
    auto challengeEnd = [this] { hud->ShowTapChallengeEndPopup(false, 100, nullptr, 0, [](glm::vec2) {}, [](glm::vec2) {}); };
    challengeEnd();
    hud->ShowAndroidReviewUsPopup();
    challengeEnd();
    Frames(30);
    EXPECT_FALSE(hud->RateUs().IsShown());
    hud->HideTapChallengeEndPopup();
    Frames(30);
    ASSERT_TRUE(hud->RateUs().IsShown());
    EXPECT_FALSE(hud->TapChallenge().IsShown());
    // No star was tapped, so closing reports 0. The repeated call must neither report again nor
    // end the turn of the challenge popup that opens next.
    hud->RateUs().Hide();
    hud->RateUs().Hide();
    Frames(30);
    EXPECT_TRUE(hud->TapChallenge().IsShown()) << "the second challenge's popup comes next";
    EXPECT_EQ(hud->Popups().Waiting(), 0);
    EXPECT_EQ(ReportedStars(), std::vector<int>{0});
}

}  // namespace
}  // namespace game
