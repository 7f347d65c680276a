#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuButtons.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

// The controls that leave the screen in scroll mode: the view button and the menu buttons' column.
class ScreenControlsTest : public HudDisplayFixture {
protected:
    engine::GameObject& Node(const std::string& path) const { return *hud->Root().Find(path); }
    float X(const std::string& path) const { return Node(path).GetComponent<engine::RectTransform>()->AnchoredPosition().x; }
    float Y(const std::string& path) const { return Node(path).GetComponent<engine::RectTransform>()->AnchoredPosition().y; }
    const engine::Sprite* ViewPicture() const { return Node("SafeArea/View/Icon").GetComponent<engine::UiImage>()->sprite.get(); }
};

TEST_F(ScreenControlsTest, TheViewButtonShowsTheModesPictureAndCountsTheFloorsAboveUpTo99) {
    const struct {
        ScrollIcon icon;
        int counter;
        const char* badge;  // null: no badge
        const char* picture;
    } cases[] = {
        {ScrollIcon::EXIT, 0, nullptr, "icon_exit"}, {ScrollIcon::UP, 7, "7", "icon_up"},
        {ScrollIcon::UP, 0, nullptr, "icon_up"},     {ScrollIcon::UP, 99, "99", "icon_up"},
        {ScrollIcon::UP, 100, "99+", "icon_up"},     {ScrollIcon::UP, 250, "99+", "icon_up"},
        {ScrollIcon::EYE, 5, nullptr, "icon_eye"},   {ScrollIcon::UP, 1, "1", "icon_up"},
    };
    EXPECT_EQ(ViewPicture(), InterfaceSprites::Get("icon_eye").get()) << "a new game shows the eye";
    EXPECT_FALSE(Node("SafeArea/View/Badge").ActiveSelf());
    for (const auto& c : cases) {
        hud->SetScrollIcon(c.icon, c.counter);
        const std::string at = std::to_string(static_cast<int>(c.icon)) + "/" + std::to_string(c.counter);
        EXPECT_EQ(ViewPicture(), InterfaceSprites::Get(c.picture).get()) << at;
        ASSERT_EQ(Node("SafeArea/View/Badge").ActiveSelf(), c.badge != nullptr) << at;
        if (c.badge) {
            EXPECT_EQ(Node("SafeArea/View/Badge/Text").GetComponent<engine::Text>()->GetText(), c.badge) << at;
        }
    }
}

// Scroll mode (and the map) slide the screen's controls away but keep the view button, the way out;
// the tap challenge takes it too.
TEST_F(ScreenControlsTest, ScrollModeSlidesTheControlsAwayAndKeepsTheViewButtonWhichTheTapChallengeTakes) {
    EXPECT_FLOAT_EQ(X("SafeArea/View"), 90.0f);
    hud->HideScreenUI(false);
    Seconds(0.6);
    for (const char* control : {"SafeArea/Bottom/Build", "SafeArea/Bottom/Upgrades", "SafeArea/Bottom/FastUpgradePanel"}) {
        EXPECT_LE(Node(control).GetComponent<engine::RectTransform>()->ScreenRect().Max().y, 0.0f) << control << " left the screen";
    }
    EXPECT_FLOAT_EQ(X("SafeArea/RightButtons"), 220.0f);
    EXPECT_FLOAT_EQ(X("SafeArea/MenuButtons"), 220.0f) << "the shop's centre 110 beyond the edge";
    EXPECT_FLOAT_EQ(X("SafeArea/View"), 90.0f);
    hud->ShowScreenUI(false);
    Seconds(0.6);
    EXPECT_NEAR(X("SafeArea/MenuButtons"), 0.0f, 1e-3f);

    hud->TapChallengeOn();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(X("SafeArea/View"), -90.0f);
    EXPECT_FLOAT_EQ(X("SafeArea/MenuButtons"), 220.0f);
    hud->TapChallengeOff();
    Seconds(0.6);
    EXPECT_NEAR(X("SafeArea/View"), 90.0f, 1e-3f);
    EXPECT_NEAR(Y("SafeArea/Bottom"), 0.0f, 1e-3f);
}

TEST_F(ScreenControlsTest, MenuButtonsStandDownTheRightEdgeInTheOrderTheScreensAddThem) {
    // The shop's and the characters' buttons are the display's own, made with it; a later screen's
    // comes next down.
    engine::Button& later = hud->AddMenuButton("Later", "icon_map");
    EXPECT_EQ(&later.GetGameObject(), &Node("SafeArea/MenuButtons/Later"));
    EXPECT_EQ(glm::vec2(X("SafeArea/MenuButtons/Shop"), Y("SafeArea/MenuButtons/Shop")), glm::vec2(-110, -85));
    EXPECT_EQ(glm::vec2(X("SafeArea/MenuButtons/Characters"), Y("SafeArea/MenuButtons/Characters")), glm::vec2(-110, -255));
    EXPECT_EQ(glm::vec2(X("SafeArea/MenuButtons/Later"), Y("SafeArea/MenuButtons/Later")), glm::vec2(-110, -425));
    EXPECT_EQ(Node("SafeArea/MenuButtons/Shop/Icon").GetComponent<engine::UiImage>()->sprite, InterfaceSprites::Get("icon_shop"));
    EXPECT_FALSE(Node("SafeArea/MenuButtons/Shop/Alert").ActiveSelf());

    EXPECT_THROW(hud->AddMenuButton("Shop", "icon_map"), std::runtime_error) << "one button per name";
    EXPECT_THROW(hud->AddMenuButton("Map", "icon_nothing"), std::runtime_error) << "a missing picture is named";
    EXPECT_EQ(hud->MenuColumn().Count(), 3);
}

// The four-times speed's x4 sign is its text alone, full when offered and dimmed with the button
// while the boost runs; no plate stands behind it (its holder once turned black when lit).
TEST_F(ScreenControlsTest, TheSpeedButtonsSignIsItsTextAloneAndDimsWithTheButton) {
    engine::GameObject& sign = Node("SafeArea/RightButtons/SpeedButton/Xx");
    auto* text = sign.Find("Sign")->GetComponent<engine::Text>();
    for (const bool offered : {true, false}) {
        if (offered) {
            hud->ShowSpeedButton();
        } else {
            hud->DisableSpeedButtonAndSetTimer(60);
        }
        EXPECT_FLOAT_EQ(text->color.a, offered ? 1.0f : 0.5f) << offered;
        for (auto* image : sign.GetComponentsInChildren<engine::UiImage>(true)) {
            EXPECT_TRUE(image->sprite || image->color.a == 0.0f) << image->GetGameObject().Name() << " " << offered;
        }
    }
}

}  // namespace
}  // namespace game
