/*
 * Checks the lines of text that appear one after another when a floor is finished or a type
 * evolves. The fixture builds four hidden labels, gives each a NewLevel and hands them to one
 * FloorTexts; the tests then start a show, step the clock with Frames or Seconds, and read which
 * lines are active, what they say and where they stand. A frame lasts 1/64 s, which is why 12
 * frames fall short of the 0.2 s between lines and 13 pass it. The player's standing is static
 * state in Leaderboards, so it outlives a test unless it is reset.
 */
#include <array>
#include <string>

#include "game/services/Leaderboards.h"
#include "game/ui/FloorTexts.h"
#include "game/ui/NewLevel.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class FloorTextsTest : public HudFixture {
protected:
    FloorTextsTest() {
        texts = scene.CreateObject("FloorTexts")->AddComponent<FloorTexts>();
        for (int i = 0; i < 4; ++i) {
            // The labels stand at heights 1400, 1300, 1200 and 1100 and are 1100 wide; later tests
            // rely on the first height and on this width.
            engine::Text* label = Label("Line" + std::to_string(i), {0, 1400.0f - 100 * i}, {1100, 90});
            // Hidden at first, so a line found active was shown by the call under test.
            label->GetGameObject().SetActive(false);
            lines[i] = label->GetGameObject().AddComponent<NewLevel>();
            texts->lines[static_cast<size_t>(i)] = lines[i];
        }
    }
    // A standing left behind would give a later test a fourth line that it expects to be missing.
    ~FloorTextsTest() override { Leaderboards::Reset(); }

    bool Shown(int line) const { return lines[line]->GetGameObject().ActiveSelf(); }
    std::string Of(int line) { return lines[line]->Label().GetText(); }

    FloorTexts* texts = nullptr;
    std::array<NewLevel*, 4> lines{};
};

TEST_F(FloorTextsTest, AFinishedFloorShowsItsLinesOneEveryFifthOfASecond) {
    texts->EndOfTheLevel(12, "tiers_earth", "hall", "brick_town");
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    Frames(12);  // 0.1875 s
    EXPECT_FALSE(Shown(1));
    Frames(1);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    // 26 frames in all make 0.406 s, just past the second step at 0.4 s.
    Frames(13);
    EXPECT_TRUE(Shown(2));
    Seconds(1.0);
    EXPECT_FALSE(Shown(3)) << "without a fetched standing there is no fourth line";
    // 2^1.1 and 2^1.2, with their decimals cut to two.
    EXPECT_EQ(Of(2), "x2.14<sprite=0><sprite=1><color=#6CEC80>x2.29</color><sprite=0>");
    EXPECT_NE(Of(0).find("12"), std::string::npos);
}

TEST_F(FloorTextsTest, TheStandingLineWritesAtMostTwoDecimalsRoundedTowardThePlayersHalf) {
    struct Case {
        float rank;
        const char* shown;
    };
    // Below one half the percentage rounds up and above it rounds down: 12.301 becomes 12.31,
    // while 98.7654 becomes 98.76 and not 98.77. Whole results drop their decimals.
    for (Case c : {Case{0.123456f, "12.35"}, Case{0.987654f, "98.76"}, Case{1.0f, "100"}, Case{0.25f, "25"},
                   Case{0.12301f, "12.31"}, Case{0.5f, "50"}, Case{0.75f, "75"}, Case{0.0001f, "0.01"}}) {
        EXPECT_EQ(FloorTexts::BetterThanPercent(c.rank), c.shown) << c.rank;
    }
    // Place 876545 of 1000000 gives (1000000 - 876545 + 1) / 1000000, so first place would stand
    // at 1.
    Leaderboards::SetUserRank(876545, 1000000);  // the standing 0.123456
    texts->EndOfTheLevel(3, "tiers_earth", "hall", "brick_town");
    // The fourth line follows three steps of 0.2 s, at 0.6 s.
    Seconds(0.7);
    EXPECT_EQ(Of(3), "Better than 12.35% of players!");
}

TEST_F(FloorTextsTest, LinesUnderATwoRowTierLineStandLower) {
    Leaderboards::SetUserRank(11, 100);  // the standing 0.9
    texts->EndOfTheLevel(5, "tiers_earth", "hall", "brick_town");
    Seconds(0.7);
    EXPECT_EQ(lines[2]->YOffset(), 0.0f);
    EXPECT_EQ(lines[3]->YOffset(), 0.0f);

    lines[1]->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 90});  // too narrow: the line wraps
    // The second show starts while lines of the first are still up, so the offset must be worked
    // out anew for each show.
    texts->EndOfTheLevel(6, "tiers_earth", "hall", "brick_town");
    Seconds(0.7);
    EXPECT_GT(lines[1]->Label().LineCount(), 1);
    EXPECT_EQ(lines[2]->YOffset(), FloorTexts::WRAPPED_OFFSET);
    EXPECT_EQ(lines[3]->YOffset(), FloorTexts::WRAPPED_OFFSET);
}

TEST_F(FloorTextsTest, AnEvolveShowsTheTypeInPurpleThenItsNewTier) {
    texts->Evolve(2, "stone_castle", "tiers_earth");
    EXPECT_NE(Of(0).find("<color=#CD49FF>"), std::string::npos) << Of(0);
    EXPECT_FALSE(Shown(1));
    Seconds(0.21);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

// A line rises 50 units into its place while it fades in, holds 3 s, rises 50 more while it
// fades out and hides: 4 s in all.
// A one-row line wider than its box is drawn smaller, just enough to fit; the next shorter text
// gets the line's own size back.
TEST_F(FloorTextsTest, AOneRowLineWiderThanItsBoxShrinksToFitItAndTheNextShortOneHasItsSizeBack) {
    NewLevel& line = *lines[1];
    line.Label().wrap = false;
    const struct {
        const char* text;
        bool shrinks;
    } cases[] = {
        {"Floor 12 built!", false},
        {"A VERY LONG NAME OF A TIER OF FLOORS MADE OF BRICK!", true},
        {"Better than 99.99% of players!", false},
    };
    // The order of the cases matters: they share one line, and the last one proves that the size
    // reduced for the long text is restored.
    for (const auto& c : cases) {
        line.Show(c.text, 0.0f);
        EXPECT_LE(line.Label().PreferredWidth(), 1100.0f) << c.text;
        if (c.shrinks) {
            EXPECT_LT(line.Label().fontSize, 60.0f) << c.text;
            EXPECT_GT(line.Label().PreferredWidth(), 1000.0f) << c.text << ": no smaller than it needs";
        } else {
            EXPECT_EQ(line.Label().fontSize, 60.0f) << c.text;
        }
    }
}

TEST_F(FloorTextsTest, ALineRisesInHoldsAndRisesOutAtItsOffset) {
    NewLevel& line = *lines[0];
    const float rest = 1400.0f;
    // Height relative to the label's rest position, so with an offset of -50 the line starts at
    // -100, holds at -50 and leaves at 0.
    auto y = [&] { return line.GetComponent<engine::RectTransform>()->AnchoredPosition().y - rest; };
    line.Show("First", -50.0f);
    EXPECT_FLOAT_EQ(y(), -100.0f);
    EXPECT_FLOAT_EQ(line.Label().alpha, 0.0f);
    Seconds(0.25);
    EXPECT_GT(y(), -100.0f);
    EXPECT_LT(y(), -50.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(y(), -50.0f);
    EXPECT_FLOAT_EQ(line.Label().alpha, 1.0f);
    // 0.25 + 0.3 + 2.9 = 3.45 s after the show, the line is still holding.
    Seconds(2.9);
    EXPECT_FLOAT_EQ(y(), -50.0f);
    line.Show("Again");  // a plain show keeps the offset and starts over from 50 below it
    EXPECT_FLOAT_EQ(y(), -100.0f);
    EXPECT_EQ(line.YOffset(), -50.0f);
    Seconds(3.9);
    EXPECT_TRUE(line.GetGameObject().ActiveSelf());
    EXPECT_GT(y(), -50.0f);
    Seconds(0.15);
    EXPECT_FALSE(line.GetGameObject().ActiveSelf());
    EXPECT_NEAR(y(), 0.0f, 6.0f) << "it leaves at its rest position";
}

}  // namespace
}  // namespace game
