// The height bar of the real display (its panel is 740 high): where the span's fractions, the fill
// and the landmark marks stand on it, the badge fitted to its text on two lines, and the bar's
// slides, which a bar removed for good ignores.
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/GlobalProgress.h"
#include "game/ui/NewLevel.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

class HeightBarTest : public HudDisplayFixture {
protected:
    GlobalProgress& Bar() const { return hud->HeightBar(); }
    engine::RectTransform& Rect(const std::string& path) const {
        return *Bar().GetGameObject().Find(path)->GetComponent<engine::RectTransform>();
    }
    float BarX() const { return Bar().GetComponent<engine::RectTransform>()->AnchoredPosition().x; }
    static constexpr float H = 740;
};

// The floor-built lines stand in the middle of the screen, right of the bar and below its badge,
// and left of the menu buttons (a long tier line once ran under the bar's top on a tall phone).
TEST_F(HeightBarTest, TheFloorLinesStandClearOfTheBarItsBadgeAndTheMenuButtons) {
    auto screenRect = [this](const std::string& path) {
        return hud->Root().Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    std::vector<std::string> others = {"SafeArea/GlobalProgress", "SafeArea/GlobalProgress/Badge",
                                       "SafeArea/GlobalProgress/Next"};
    for (const engine::GameObject* button : hud->Root().Find("SafeArea/MenuButtons")->Children()) {
        others.push_back("SafeArea/MenuButtons/" + button->Name());
    }
    for (int i = 0; i < 4; ++i) {
        const engine::UiRect line = screenRect("Lines/Line" + std::to_string(i));
        for (const std::string& other : others) {
            const engine::UiRect overlap = engine::UiRect::Intersect(line, screenRect(other));
            EXPECT_TRUE(overlap.size.x <= 0 || overlap.size.y <= 0) << "line " << i << " over " << other;
        }
    }
    // The display's own lines, not yet woken when they first show, keep a long text in their box.
    NewLevel& tier = *hud->Root().Find("Lines/Line1")->GetComponent<NewLevel>();
    tier.Show("A VERY LONG NAME OF A TIER OF FLOORS MADE OF BRICK!", 0.0f);
    EXPECT_LE(tier.Label().PreferredWidth(), screenRect("Lines/Line1").size.x);
}

TEST_F(HeightBarTest, FractionsOfTheSpanStandBetween35AboveTheBottomAnd25BelowTheTop) {
    EXPECT_FLOAT_EQ(Bar().HeightOf(0), 35);
    EXPECT_FLOAT_EQ(Bar().HeightOf(1), H - 25);
    EXPECT_FLOAT_EQ(Bar().HeightOf(0.5f), (H - 60) * 0.5f + 35);

    Bar().UpdateLandmarks({0.25f, 0.75f});
    ASSERT_EQ(Bar().DashCount(), 2);
    engine::RectTransform* dash = Bar().Dash(1)->GetComponent<engine::RectTransform>();
    EXPECT_EQ(dash->AnchoredPosition(), glm::vec2(-16, (H - 60) * 0.75f + 35));
    Bar().SetLandmarkIcon(0, 0.25f);
    EXPECT_EQ(Rect("Landmark").AnchoredPosition(), glm::vec2(-2, (H - 60) * 0.25f + 35));

    // A span without landmarks hides the dashes; a later one with three reuses them.
    Bar().UpdateLandmarks({});
    EXPECT_FALSE(Bar().Dash(0)->GetGameObject().ActiveSelf());
    engine::UiImage* first = Bar().Dash(0);
    Bar().UpdateLandmarks({0.1f, 0.2f, 0.3f});
    EXPECT_EQ(Bar().DashCount(), 3);
    EXPECT_EQ(Bar().Dash(0), first);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
}

TEST_F(HeightBarTest, TheFillRunsFromEmptyTo26BelowTheTopAndStaysWithinItsEnds) {
    const struct {
        float progress, height;
    } cases[] = {{0, 0}, {-0.5f, 0}, {1, H - 26 - 35}, {3, H - 26 - 35}, {0.5f, (H - 26 - 35) * 0.5f}};
    for (const auto& c : cases) {
        Bar().SetProgress(c.progress, "12 floors left");
        EXPECT_NEAR(Rect("Fill").Size().y, c.height, 1e-3f) << c.progress;
    }
}

TEST_F(HeightBarTest, TheBadgeIsAsWideAsTheLongerLineOfItsTextSplitAtTheSpaceNearestTheMiddle) {
    const struct {
        const char* text;
        float width;
    } cases[] = {
        {"abcde fghij k", 7 * 16 + 20},  // the middle is 7; the earlier space (5) is nearer: "fghij k" is longer
        {"abcdef gh", 6 * 16 + 20},      // the later space (6) is nearer: "abcdef"
        {"abcd e fgh", 6 * 16 + 20},     // as near either way: the later one
        {"abcdefgh", 100},               // no space after the middle: the width stays
        {"ab cdefgh", 100},
        {"12 этажей до облаков", 10 * 16 + 20},  // counted in letters, not bytes
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GlobalProgress::BadgeWidth(c.text, 100), c.width) << c.text;
}

// The letters of some languages are wider than the rule's 16 units: the badge widens until the
// text stands on two lines, and a Latin text keeps the rule's width.
TEST_F(HeightBarTest, TheBadgeWidensUntilItsTextStandsOnTwoLines) {
    const struct {
        const char* text;
        bool widened;
    } cases[] = {
        {"300 floors left until Clouds", false},
        {"300 этажей до облаков", true},
        {"12 этажей до Биг-Бена", true},
    };
    engine::Text& text = *Bar().GetGameObject().Find("Badge/Text")->GetComponent<engine::Text>();
    for (const auto& c : cases) {
        Bar().SetProgress(0.5f, c.text);
        EXPECT_LE(text.LineCount(), 2) << c.text;
        const float rule = GlobalProgress::BadgeWidth(c.text, 0);
        if (c.widened) {
            EXPECT_GT(Rect("Badge").SizeDelta().x, rule) << c.text;
        } else {
            EXPECT_FLOAT_EQ(Rect("Badge").SizeDelta().x, rule) << c.text;
        }
    }
}

TEST_F(HeightBarTest, ABarRemovedForGoodStaysOutUntilItIsBroughtBack) {
    ASSERT_FLOAT_EQ(BarX(), GlobalProgress::SHOWN_X);
    Bar().HideForever();
    Seconds(1.0);
    EXPECT_LT(BarX(), GlobalProgress::SHOWN_X - 100) << "slid out";
    Bar().Show();
    Seconds(1.0);
    EXPECT_LT(BarX(), GlobalProgress::SHOWN_X - 100) << "a removed bar does not come back with Show";
    Bar().ShowForever();
    Seconds(1.0);
    EXPECT_NEAR(BarX(), GlobalProgress::SHOWN_X, 1e-3f);
}

}  // namespace
}  // namespace game
