#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/bonuses/DoubleMoneyFeature.h"
#include "game/services/Ad.h"
#include "game/ui/DoubleMoneyButton.h"
#include "game/ui/DoubleMoneyPopup.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

// Rewarded videos that load when the test says, and then end as the test says. A dropped request
// is forgotten, as the ad player forgets it: its video never shows.
class LoadingAds : public AdPlayer {
public:
    bool HasRewardedVideo() override { return false; }
    void RequestReward(AdPlacement placement, Shown callback, std::function<void()>, std::function<void()>) override {
        placements.push_back(placement);
        pending = std::move(callback);
    }
    void RequestInterstitial(AdPlacement) override {}
    void DropPendingRequest() override {
        ++dropped;
        pending = nullptr;
    }
    bool IsShowing() const override { return false; }
    // The video loads, plays and ends; nothing happens when no request waits.
    void Play(bool watched) {
        if (auto callback = std::exchange(pending, nullptr)) callback(watched);
    }

    std::vector<AdPlacement> placements;
    Shown pending;
    int dropped = 0;
};

// The double income's button and popup on the real display, following a double income of their
// own (the level controller's in the game).
class DoubleMoneyTest : public HudDisplayFixture {
protected:
    DoubleMoneyTest() {
        Ad::SetPlayer(&ads);
        hud->DoubleMoneyOffer().Use(&feature);
        hud->DoubleMoney().Use(&feature);
    }
    ~DoubleMoneyTest() override {
        hud->DoubleMoneyOffer().Use(nullptr);
        hud->DoubleMoney().Use(nullptr);
        Ad::SetPlayer(nullptr);
    }

    static glm::vec2 Point(const engine::Component& part) {
        return part.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    DoubleMoneyPopup& popup() const { return hud->DoubleMoney(); }
    engine::Button& offer() const { return *hud->Root().Find("SafeArea/DoubleMoney")->GetComponent<engine::Button>(); }
    std::string OfferText() const { return hud->Root().Find("SafeArea/DoubleMoney/Timer")->GetComponent<engine::Text>()->GetText(); }
    bool DimmerShown() const { return hud->Root().Find("Popups/Dimmer")->ActiveSelf(); }
    float FillWidth() const { return popup().fill->SizeDelta().x; }
    bool FillShown() const { return popup().fill->GetGameObject().ActiveSelf(); }
    void Open() {
        Tap(Point(offer()));
        Seconds(0.6);
    }
    void Close() {
        Tap(Point(*popup().close));
        Seconds(0.6);
    }
    // A frame of the level controller's step of the double income.
    void Tick(float seconds) {
        feature.Update(seconds);
        Frames(1);
    }
    std::string FiveMinutes() const { return "5 " + localization.MIN; }

    LoadingAds ads;
    DoubleMoneyFeature feature;
};

// The button offers five minutes while nothing runs and opens the popup through the queue, once
// however often it is asked for; the popup's close button ends its turn and lets the dimmer go.
TEST_F(DoubleMoneyTest, TheButtonOffersFiveMinutesAndOpensThePopupOnce) {
    EXPECT_EQ(OfferText(), FiveMinutes());
    Open();
    hud->ShowDoubleMoneyPopup();
    ASSERT_TRUE(popup().IsShown());
    EXPECT_TRUE(DimmerShown());
    EXPECT_EQ(sound.openMenu, 2) << "each ask sounds";
    EXPECT_EQ(popup().doubleRevenueText->GetText(), localization["double_revenue"]);
    EXPECT_EQ(popup().timeText->GetText(), "0" + localization.S_SMALL);
    EXPECT_FALSE(FillShown()) << "nothing stored: no bar";
    Close();
    EXPECT_FALSE(popup().GetGameObject().ActiveSelf());
    EXPECT_FALSE(DimmerShown()) << "a second tap queued no second popup";
    EXPECT_EQ(sound.closeMenu, 1);
    EXPECT_EQ(ads.dropped, 0) << "no video was asked for";
}

// A watched video shows in the open popup and on the button at once; one left early changes nothing.
TEST_F(DoubleMoneyTest, AWatchedVideoFillsTheOpenPopupAndTheButtonCountsDown) {
    Open();
    Tap(Point(*popup().button));
    ASSERT_EQ(ads.placements, std::vector<AdPlacement>{AdPlacement::DOUBLE_MONEY});
    ads.Play(false);
    Tick(0.1f);
    EXPECT_FALSE(feature.isEnabled);
    EXPECT_EQ(OfferText(), FiveMinutes());

    Tap(Point(*popup().button));
    ads.Play(true);
    Tick(0.1f);
    const std::string left = "4" + localization.M_SMALL + "59" + localization.S_SMALL;
    EXPECT_EQ(popup().timeText->GetText(), left);
    EXPECT_TRUE(FillShown());
    EXPECT_FLOAT_EQ(FillWidth(), 72 + 678 * (299.0f / 1800.0f));
    EXPECT_EQ(OfferText(), left);
    EXPECT_TRUE(popup().IsShown()) << "the popup stays for another video";
}

// The stock holds half an hour: a full bar, and the button counts the total minutes.
TEST_F(DoubleMoneyTest, AFullStockFillsTheBarToItsEnd) {
    Open();
    Tap(Point(*popup().button));
    ads.Play(true);
    feature.time = 1700;
    Tap(Point(*popup().button));
    ads.Play(true);
    EXPECT_FLOAT_EQ(feature.Time(), 1800);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(FillWidth(), 72 + 678 * (1799.0f / 1800.0f));
    EXPECT_EQ(OfferText(), "29" + localization.M_SMALL + "59" + localization.S_SMALL);
}

// The last second reports nothing left: the button offers five minutes again, the popup's time
// turns red and its bar goes.
TEST_F(DoubleMoneyTest, TheLastSecondBringsTheOfferBack) {
    Open();
    Tap(Point(*popup().button));
    ads.Play(true);
    Tick(0.1f);
    feature.time = 0.5f;
    Tick(0.1f);
    EXPECT_EQ(OfferText(), FiveMinutes());
    EXPECT_FALSE(FillShown());
    EXPECT_EQ(popup().timeText->color, engine::Color::Parse(DoubleMoneyPopup::EMPTY_COLOR));
    Tick(0.5f);
    EXPECT_FALSE(feature.isEnabled);
}

// Closing the popup while its video still loads drops the request, so the video never bursts in
// later and pays nothing; a video shown again later opens the popup with the live state.
TEST_F(DoubleMoneyTest, ClosingThePopupWhileItsVideoLoadsDropsTheRequest) {
    Open();
    Tap(Point(*popup().button));
    Close();
    EXPECT_EQ(ads.dropped, 1);
    ads.Play(true);
    EXPECT_FALSE(feature.isEnabled);
    EXPECT_FALSE(DimmerShown());

    feature.AppendTime(true);
    Tick(0.1f);
    Open();
    EXPECT_TRUE(FillShown());
    EXPECT_EQ(popup().timeText->GetText(), feature.GetTimeString());
    Close();
    EXPECT_EQ(ads.dropped, 1) << "a showing without a video asked for drops nothing";
}

// The button leaves the screen with the other controls (scroll mode, the tap challenge) and comes
// back to its place.
TEST_F(DoubleMoneyTest, TheButtonSlidesAwayWithTheScreensControls) {
    auto& rect = *offer().GetComponent<engine::RectTransform>();
    const glm::vec2 shown = rect.AnchoredPosition();
    hud->HideScreenUI(false);
    Seconds(0.6);
    EXPECT_LE(rect.ScreenRect().Max().y, 0.0f) << "below the bottom edge";
    hud->ShowScreenUI(false);
    Seconds(0.6);
    EXPECT_NEAR(rect.AnchoredPosition().x, shown.x, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, shown.y, 1e-3f);
}

}  // namespace
}  // namespace game
