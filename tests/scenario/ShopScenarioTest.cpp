// The shop in the whole game, played with a finger from the game of menus_save.json (50 gems,
// housing and farm open): what it shows at the building's height, what each row takes and gives,
// what it refuses, and the currency bar it lifts over its backdrop and gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/construction/MeshController.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Extensions.h"
#include "game/services/Ad.h"
#include "game/ui/Shop.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/SavedGame.h"

namespace {

const std::string ROWS = "Shop/Safe/Scroll/Content/";

// Videos that end when the test says, and the requests the shop drops.
class HeldVideos : public game::AdPlayer {
public:
    bool HasRewardedVideo() override { return true; }
    void RequestReward(game::AdPlacement placement, Shown callback, std::function<void()>, std::function<void()>) override {
        lastPlacement = placement;
        shown = std::move(callback);
    }
    void RequestInterstitial(game::AdPlacement) override {}
    void DropPendingRequest() override {
        ++dropped;
        shown = nullptr;
    }
    bool IsShowing() const override { return false; }
    void End(bool watched) {
        if (auto callback = std::exchange(shown, nullptr)) callback(watched);
    }

    Shown shown;
    game::AdPlacement lastPlacement{};
    int dropped = 0;
};

class ShopScenario : public tests::SavedGame {
protected:
    ShopScenario() : SavedGame("menus_save.json") {}
    void SetUp() override {
        SavedGame::SetUp();
        // The device answered the consent question long ago: no popup stands over the display.
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
        // Nothing is built while the test looks: the level count and the coins move only by the shop.
        game::Controller::mesh->Pause();
        Frames(30);
    }
    void TearDown() override {
        game::Ad::SetPlayer(nullptr);
        SavedGame::TearDown();
    }

    game::Shop& TheShop() const { return Hud().GetShop(); }
    game::GameController& Game() const { return *game::Controller::game; }
    std::string Text(const std::string& path) const {
        return Hud().Root().Find(path)->GetComponent<engine::Text>()->GetText();
    }
    void SetGems(int gems) {
        Game().MinusGems(Game().Hard());
        Game().CreditHard(gems);
    }
    // Housing and farm give 1 and 5 coins a block (3 on average), at a height of `floors`.
    void SetBuilding(int floors) {
        Levels().levelsCount = floors;
        Levels().Type(0).moneyPerBlock = 1;
        Levels().Type(1).moneyPerBlock = 5;
    }
    void OpenShop() {
        Tap("SafeArea/Top/Gems");
        Frames(15);
        ASSERT_TRUE(TheShop().IsOpen());
    }
    // Scrolls the list as a finger would until the row stands in the shop's window: the coins at
    // the top, the floors in the middle, the boosters at the bottom.
    void ScrollTo(const std::string& row) {
        engine::GameObject& list = *Hud().Root().Find("Shop/Safe/Scroll");
        float place = row.rfind("Boosters", 0) == 0 ? 0.0f : row.rfind("Floors", 0) == 0 ? 0.5f : 1.0f;
        list.GetComponent<engine::ScrollView>()->SetNormalizedPosition({0, place});
        Frames(2);
        glm::vec2 at = Hud().Root().Find(ROWS + row + "/Button")->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        ASSERT_TRUE(list.GetComponent<engine::RectTransform>()->ScreenRect().Contains(at)) << row << " is out of sight";
    }
    int Count(const std::string& event) const {
        int found = 0;
        for (const std::string& seen : analytics.events) found += seen == event;
        return found;
    }

    game::FakeAnalytics analytics;
};

std::string Coins(double amount) { return "<sprite=0>" + game::Extensions::ToKMB(amount); }

// The coin packs at 20 floors and 3 coins a block: 4 x 3 x 10000, then 4 and 9 times that; the
// floor packs the coins of the next 10, 50 and 100 floors, 1220 x 3 x 2^(floor / 10) each.
TEST_F(ShopScenario, OpeningShowsThePacksAtTheBuildingsHeightAndTheLevelControllersPrices) {
    SetBuilding(20);
    OpenShop();
    EXPECT_EQ(Count("shop_opened: GEMS"), 1);
    const double first = 4 * 3 * 10000.0;
    const double floorCoins = 4 * 3 * 1220.0 / (std::pow(2.0, 0.1) - 1);  // times 2^(n / 10) - 1
    const int floors[] = {10, 50, 100};
    const int coinPrices[] = {10, 20, 30}, floorPrices[] = {30, 125, 200};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        EXPECT_EQ(Text(ROWS + "Coins" + n + "/Top"), Coins(first * (i + 1) * (i + 1))) << "coins pack " << i;
        EXPECT_EQ(Text(ROWS + "Floors" + n + "/Top"), Coins(floorCoins * (std::pow(2.0, floors[i] / 10.0) - 1)))
            << "floors pack " << i;
        EXPECT_EQ(Text(ROWS + "Coins" + n + "/Button/Label"), "<sprite=2>" + std::to_string(coinPrices[i]));
        EXPECT_EQ(Text(ROWS + "Floors" + n + "/Button/Label"), "<sprite=2>" + std::to_string(floorPrices[i]));
        EXPECT_EQ(Text(ROWS + "Floors" + n + "/Count/Label"), "+" + std::to_string(floors[i]));
        EXPECT_EQ(Text(ROWS + "Boosters" + n + "/Button/Label"), "<sprite=2>" + std::to_string(coinPrices[i]));
    }
    EXPECT_EQ(Text(ROWS + "Boosters0/Top"), "5 min");
    EXPECT_EQ(Text(ROWS + "Boosters2/Top"), "30 min");
    EXPECT_EQ(Text(ROWS + "Free/Top"), "<sprite=2>5");
}

// The bar goes back to exactly the parent and place it had; a second opening while open reports
// again but neither recomputes the packs nor forgets where the bar belongs; closing a shop that is
// closed moves nothing.
TEST_F(ShopScenario, TheCurrencyBarIsLiftedIntoTheShopAndGivenBackWhereItWas) {
    engine::GameObject& coins = *Hud().Root().Find("SafeArea/Top/Coins");
    engine::GameObject& gems = *Hud().Root().Find("SafeArea/Top/Gems");
    engine::GameObject* home = coins.Parent();
    auto inPlace = [&] { return coins.Parent() == home && gems.Parent() == home && coins.SiblingIndex() == 0 && gems.SiblingIndex() == 1; };
    ASSERT_TRUE(inPlace()) << "the counters lead the top bar";

    TheShop().Close();
    EXPECT_TRUE(inPlace()) << "closing before any opening";

    SetBuilding(20);
    OpenShop();
    EXPECT_EQ(coins.Parent(), &TheShop().GetGameObject());
    EXPECT_EQ(gems.Parent(), &TheShop().GetGameObject());
    std::string shown = Text(ROWS + "Coins0/Top");
    SetBuilding(40);
    Tap("Shop/Coins");  // the lifted bar's own button, over the backdrop
    Frames(5);
    EXPECT_EQ(Count("shop_opened: COINS"), 1);
    EXPECT_EQ(Text(ROWS + "Coins0/Top"), shown) << "the packs of the first opening stay";

    Tap("Shop/Safe/Close");
    Frames(5);
    EXPECT_FALSE(TheShop().IsOpen());
    EXPECT_TRUE(Hud().Root().Find("SafeArea/Top/Coins")->ActiveInHierarchy());
    EXPECT_TRUE(inPlace());
    TheShop().Close();
    EXPECT_TRUE(inPlace()) << "closing twice";

    Tap("SafeArea/MenuButtons/Shop");
    Frames(15);
    EXPECT_EQ(Count("shop_opened: MAIN"), 1) << "the menus' column's shop button";
    EXPECT_NE(Text(ROWS + "Coins0/Top"), shown) << "a new opening counts the packs at the new height";
}

// Each row takes its price from 50 gems and gives its goods; a row dearer than the gems held takes
// and gives nothing, and leaves the shop open.
TEST_F(ShopScenario, EachRowTakesItsPriceAndGivesItsGoodsOrNothingWithoutTheGems) {
    struct Case {
        std::string row;
        int gemsLeft;
        double coins;         // coins given, as the shop showed them (-1: read from the row)
        int floors;           // floors added at once
        float speedSeconds;   // double speed added
        bool stillOpen;
    };
    const Case cases[] = {
        {"Coins1", 30, -1, 0, 0, true},
        {"Floors0", 20, 0, 10, 0, false},
        {"Boosters2", 20, 0, 0, 1800, false},
        {"Floors1", 50, 0, 0, 0, true},  // 125 gems
        {"Floors2", 50, 0, 0, 0, true},  // 200 gems
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SetGems(50);
        SetBuilding(20);
        OpenShop();
        double points = Levels().points;
        int count = Levels().levelsCount;
        float speed = std::max(0.0f, Levels().doubleSpeedFeature.time);
        double coins = c.coins < 0 ? Levels().instantCoins[1] : 0;

        ScrollTo(c.row);
        Tap(ROWS + c.row + "/Button");
        Frames(60);
        EXPECT_EQ(Game().Hard(), c.gemsLeft);
        if (c.floors > 0) {
            EXPECT_GT(Levels().points, points) << "the floors' blocks earn their coins";
        } else {
            EXPECT_NEAR(Levels().points, points + coins, 10) << "a block in the air may land meanwhile";
        }
        EXPECT_EQ(Levels().levelsCount, count + c.floors);
        EXPECT_NEAR(std::max(0.0f, Levels().doubleSpeedFeature.time), speed + c.speedSeconds, 3.0f);
        EXPECT_EQ(TheShop().IsOpen(), c.stillOpen);
        TheShop().Close();
    }
}

// The free gems come from a video at its own placement, only when it was watched to the end; a
// shop closed while the video still loads drops the request, so a late video pays nothing.
TEST_F(ShopScenario, FreeGemsArePaidOnlyForAWatchedVideoAndClosingDropsAWaitingOne) {
    HeldVideos videos;
    game::Ad::SetPlayer(&videos);
    SetGems(0);
    OpenShop();

    Tap(ROWS + "Free/Button");
    EXPECT_EQ(videos.lastPlacement, game::AdPlacement::FREE_GEMS);
    videos.End(false);
    Frames(60);
    EXPECT_EQ(Game().Hard(), 0) << "a video closed early";

    Tap(ROWS + "Free/Button");
    videos.End(true);
    Frames(60);
    EXPECT_EQ(Game().Hard(), 5);

    Tap(ROWS + "Free/Button");
    Tap("Shop/Safe/Close");
    EXPECT_EQ(videos.dropped, 1);
    videos.End(true);
    Frames(60);
    EXPECT_EQ(Game().Hard(), 5);
}

}  // namespace
