#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/services/Ad.h"
#include "game/ui/MilestoneLandmarkPopup.h"
#include "game/ui/OfflineProgress.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

// Rewarded videos that wait for the test to say how they ended.
class HeldAds : public AdPlayer {
public:
    bool HasRewardedVideo() override { return true; }
    void RequestReward(AdPlacement, Shown callback, std::function<void()>, std::function<void()>) override {
        ++requests;
        shown = std::move(callback);
    }
    void RequestInterstitial(AdPlacement) override {}
    void DropPendingRequest() override { ++dropped; }
    bool IsShowing() const override { return false; }
    void End(bool watched) {
        if (auto callback = std::exchange(shown, nullptr)) callback(watched);
    }

    Shown shown;
    int requests = 0;
    int dropped = 0;
};

class ScreenPopupsTest : public HudDisplayFixture {
protected:
    ScreenPopupsTest() { Ad::SetPlayer(&ads); }
    ~ScreenPopupsTest() override { Ad::SetPlayer(nullptr); }

    static glm::vec2 Point(const engine::Component& part) {
        return part.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    bool DimmerShown() const { return hud->Root().Find("Popups/Dimmer")->ActiveSelf(); }
    void ShowOffer(double money, const UIController::Amounts& earned, bool refuseGems = false) {
        hud->ShowOfflineProgress(money, earned, OfflineProgress::gemsMult,
                                 [this, refuseGems](OfflineProgress::ClickAction action, glm::vec2 from) {
                                     claims.push_back(action);
                                     claimedFrom = from;
                                     bool refused = refuseGems && action == OfflineProgress::ClickAction::GEMS;
                                     if (!refused) hud->HideOfflineProgress();
                                     return !refused;
                                 });
        Seconds(0.6);
    }

    HeldAds ads;
    std::vector<OfflineProgress::ClickAction> claims;
    glm::vec2 claimedFrom{0.0f};
};

using Action = OfflineProgress::ClickAction;

// The popup shows what was earned as it is and five times over, coins first and then each resource
// that grew, and keeps the dimmer until it has gone.
TEST_F(ScreenPopupsTest, TheOfflineOfferShowsTheEarningsPlainAndFiveTimesOver) {
    UIController::Amounts earned{};
    earned[1] = 40;
    earned[5] = 7;
    ShowOffer(2500, earned);
    OfflineProgress& offer = hud->Offline();
    ASSERT_TRUE(offer.IsShown());
    EXPECT_TRUE(DimmerShown());
    const std::string plain = offer.earned->GetText();
    const std::string five = offer.earnedMult->GetText();
    EXPECT_NE(plain.find(Extensions::ToKMB(2500)), std::string::npos) << plain;
    EXPECT_NE(plain.find("<sprite=1> " + Extensions::ToKMB(40)), std::string::npos) << plain;
    EXPECT_NE(plain.find("<sprite=5> " + Extensions::ToKMB(7)), std::string::npos) << plain;
    EXPECT_EQ(plain.find("<sprite=0>"), std::string::npos) << "a resource that did not grow is left out";
    EXPECT_NE(five.find(Extensions::ToKMB(12500)), std::string::npos) << five;
    EXPECT_NE(five.find(Extensions::ToKMB(200)), std::string::npos) << five;
    EXPECT_NE(five.find(Extensions::ToKMB(35)), std::string::npos) << five;
    EXPECT_NE(offer.collectGemsText->GetText().find("10"), std::string::npos) << "the gems' price";

    UIController::Amounts none{};
    EXPECT_EQ(OfflineProgress::EarnedText(300, none, 1).find('\n'), std::string::npos) << "coins only: one line";
}

// Each way of claiming is reported once with the point the coins fly from; a second tap while the
// popup goes pays nothing more, and the queue is free once it has gone.
TEST_F(ScreenPopupsTest, EachChoiceIsReportedOnceAndTheSecondTapReachesNothing) {
    struct Case {
        const char* name;
        Action action;
    };
    for (Case c : {Case{"collect", Action::NOTHING}, Case{"gems", Action::GEMS}}) {
        SCOPED_TRACE(c.name);
        claims.clear();
        ShowOffer(1000, {});
        OfflineProgress& offer = hud->Offline();
        engine::Button* button = c.action == Action::GEMS ? offer.collectGems : offer.collect;
        Tap(Point(*button));
        Tap(Point(*button));
        Tap(Point(*offer.collectMult));
        Seconds(0.6);
        EXPECT_EQ(claims, std::vector<Action>{c.action});
        EXPECT_NE(claimedFrom, glm::vec2(0.0f));
        EXPECT_FALSE(offer.GetGameObject().ActiveSelf());
        EXPECT_FALSE(DimmerShown());
    }
}

// Too few gems: the level controller refuses, the offer stays with live buttons for another choice.
TEST_F(ScreenPopupsTest, ARefusedGemsClaimLeavesTheOfferOpenForAnotherChoice) {
    ShowOffer(1000, {}, true);
    OfflineProgress& offer = hud->Offline();
    Tap(Point(*offer.collectGems));
    Seconds(0.6);
    EXPECT_TRUE(offer.IsShown());
    EXPECT_TRUE(offer.collect->interactable);
    Tap(Point(*offer.collect));
    Seconds(0.6);
    EXPECT_EQ(claims, (std::vector<Action>{Action::GEMS, Action::NOTHING}));
    EXPECT_FALSE(offer.IsShown());
}

// The video button shows growing dots while the video is fetched; a watched video claims three
// times over, a skipped one nothing; collecting instead drops the waiting video, and its late
// answer cannot claim a second time.
TEST_F(ScreenPopupsTest, TheVideoClaimsOnlyWhenWatchedAndNeverAfterAnotherChoice) {
    ShowOffer(1000, {});
    OfflineProgress& offer = hud->Offline();
    const std::string caption = offer.collectMultText->GetText();
    Tap(Point(*offer.collectMult));
    EXPECT_EQ(ads.requests, 1);
    EXPECT_TRUE(offer.AreDotsRunning());
    Seconds(1.1);
    EXPECT_NE(offer.collectMultText->GetText(), caption);
    EXPECT_NE(offer.collectMultText->GetText().find(".."), std::string::npos);
    ads.End(false);
    EXPECT_TRUE(claims.empty()) << "a video left before its end pays nothing";
    EXPECT_TRUE(offer.IsShown());

    Tap(Point(*offer.collectMult));
    ads.End(true);
    EXPECT_EQ(claims, std::vector<Action>{Action::AD});
    Seconds(0.6);

    claims.clear();
    ShowOffer(1000, {});
    Tap(Point(*offer.collectMult));
    Tap(Point(*offer.collect));
    EXPECT_GE(ads.dropped, 1) << "collecting drops the waiting video";
    ads.End(true);
    EXPECT_EQ(claims, std::vector<Action>{Action::NOTHING});
}

// A milestone shows its big picture between the previous and the next one, the phrase that it is
// reached and its gems; a landmark its own picture, name and description. The button pays once, and
// the popup waiting behind opens when the first has gone.
TEST_F(ScreenPopupsTest, MilestoneAndLandmarkPopupsShowTheirOwnPicturesAndPayOnce) {
    std::vector<int> paid;
    Milestones::Milestone clouds{300, 600, Milestones::CLOUDS, 15, "Clouds"};
    hud->ShowMilestoneLandmarkPopup(clouds, [&](glm::vec2) { paid.push_back(15); });
    Landmark tower;
    tower.id = Landmark::FIRST_ID + 2;
    tower.name = "Leaning Tower";
    tower.description = "It leans.";
    tower.reward = 40;
    hud->ShowMilestoneLandmarkPopup(tower, [&](glm::vec2) { paid.push_back(40); });
    Seconds(0.6);

    MilestoneLandmarkPopup& popup = hud->MilestonePopup();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.current->sprite, popup.bigIcons.at(1));
    EXPECT_EQ(popup.previous->sprite, popup.mediumIcons.at(0));
    EXPECT_EQ(popup.next->sprite, popup.mediumIcons.at(2));
    EXPECT_EQ(popup.text->GetText(), LocalizationHelper::GetMilestoneReachedPhrase(1));
    EXPECT_EQ(popup.reward->GetText(), "15<sprite=2>");
    EXPECT_FALSE(popup.landmarkTexts->ActiveSelf());

    glm::vec2 button = Point(*popup.button);
    Tap(button);
    Tap(button);
    EXPECT_EQ(paid, std::vector<int>{15});
    Seconds(0.6);
    ASSERT_TRUE(popup.IsShown()) << "the landmark's popup follows";
    EXPECT_TRUE(popup.landmarkTexts->ActiveSelf());
    EXPECT_FALSE(popup.current->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.landmarkName->GetText(), "Leaning Tower!");
    EXPECT_EQ(popup.landmarkDescription->GetText(), "It leans.");
    EXPECT_EQ(popup.landmarkIcon->sprite, popup.landmarkIcons.at(2));
    EXPECT_EQ(popup.reward->GetText(), "40<sprite=2>");
    Tap(button);
    Seconds(0.6);
    EXPECT_EQ(paid, (std::vector<int>{15, 40}));
    EXPECT_FALSE(DimmerShown());
}

// The last milestone has no next one: the nearest picture stands in.
TEST_F(ScreenPopupsTest, TheLastMilestoneShowsTheNearestPictureForTheNextOne) {
    Milestones::Milestone mars{2000, 3000, Milestones::MARS, 50, "Mars"};
    hud->ShowMilestoneLandmarkPopup(mars, [](glm::vec2) {});
    Seconds(0.6);
    MilestoneLandmarkPopup& popup = hud->MilestonePopup();
    ASSERT_EQ(popup.mediumIcons.size(), size_t(Milestones::MARS + 1)) << "a picture for every milestone";
    EXPECT_EQ(popup.current->sprite, popup.bigIcons.at(Milestones::MARS));
    EXPECT_EQ(popup.next->sprite, popup.mediumIcons.back());
}

}  // namespace
}  // namespace game
