// The fast upgrade button of the real display: its caption, price or video sign, look and whether
// holding repeats, for every state of the level controller's candidate; and one redraw a frame.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Extensions.h"
#include "game/ui/ClickAndHold.h"
#include "game/ui/FastUpgrade.h"
#include "tests/game/core/TestCostTable.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

class FastUpgradeTest : public HudDisplayFixture {
protected:
    FastUpgradeTest() {
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        levels->ReadArrays(testing::TestCostTable());
        levels->FillTypeFloors();
    }
    FastUpgrade& Button() const { return hud->GetFastUpgrade(); }
    std::string Caption() const { return Button().textOnButton->GetText(); }

    LevelsController* levels = nullptr;
};

TEST_F(FastUpgradeTest, TheCaptionPriceLookAndRepeatFollowTheCandidatesState) {
    // `open` chooses between Unlock and the two upgrade captions, and `evolve` picks Evolve among
    // those. The caption is white when the price is covered or a video is offered, and grey with
    // the NOT_AVAILABLE look when neither holds. A video replaces the price with its sign and also
    // stops holding from repeating.
    const struct {
        bool open, covered, video, evolve;
        const char* action;  // the caption's first line
        bool showsPrice;     // else the video sign
        FastUpgrade::Look look;
        bool stopsHolding;
    } cases[] = {
        {true, true, false, false, "<color=#fff>Upgrade</color>\n", true, FastUpgrade::UPGRADE, false},
        {true, true, false, true, "<color=#fff>Evolve</color>\n", true, FastUpgrade::EVOLVE, false},
        {true, false, false, false, "<color=#808080>Upgrade</color>\n", true, FastUpgrade::NOT_AVAILABLE, false},
        {true, false, true, true, "<color=#fff>Evolve</color>\n", false, FastUpgrade::EVOLVE, true},
        {false, true, false, false, "<color=#fff>Unlock</color>\n", true, FastUpgrade::UNLOCK, false},
        {false, false, true, false, "<color=#fff>Unlock</color>\n", false, FastUpgrade::UNLOCK, true},
        {false, false, false, false, "<color=#808080>Unlock</color>\n", true, FastUpgrade::NOT_AVAILABLE, false},
    };
    for (const auto& c : cases) {
        TypeFloor& type = levels->Type(1);
        type.isOpen = c.open;
        // One step below MAX_PUMP the next upgrade is the evolving one; 3 stands for an ordinary
        // level.
        type.pump = c.evolve ? TypeFloor::MAX_PUMP - 1 : 3;
        type.UpdateAll();
        // Set after UpdateAll, so that the case's own value is the one drawn whatever the update
        // works out.
        type.canUpgrade = c.covered;
        hud->UpdateFastUpgrade(&type, 1, c.video);
        // The button is redrawn late in the frame, so the checks need one full frame after the
        // request.
        Frames(1);
        // The price is read from the floor rather than written into the table, so the cases hold
        // for other costs too. It is white when covered and #f55 when not, even where the caption
        // itself is grey.
        std::string price = c.showsPrice ? std::string("<sprite=0><color=") + (c.covered ? "#fff" : "#f55") + ">" +
                                               Extensions::ToKMB(type.price) + "</color>"
                                         : "<size=50><sprite=3>";
        std::string label = std::string(c.open ? "open" : "closed") + (c.covered ? " covered" : "") +
                            (c.video ? " video" : "") + (c.evolve ? " evolve" : "");
        EXPECT_EQ(Caption(), c.action + price) << label;
        EXPECT_EQ(Button().fastUpgrade->sprite, Button().upgradeButtonSprites[c.look]) << label;
        // ClickAndHold reads this flag at its next repeat and ends the hold there, so one long
        // press cannot go on acting once a video is needed.
        EXPECT_EQ(Button().Hold()->shouldStop, c.stopsHolding) << label;
    }
}

TEST_F(FastUpgradeTest, ManyChangesInAFrameAreDrawnOnceLateInIt) {
    TypeFloor& type = levels->Type(0);
    hud->UpdateFastUpgrade(&type, 1, false);
    // This draws the first state, level 1, as the baseline the later changes are compared with.
    Frames(1);
    std::string drawn = Caption();
    type.pump = 5;
    type.UpdateAll();
    hud->UpdateFastUpgrade(&type, 1, false);
    // The second request comes before the first is drawn; the level shown afterwards follows the
    // floor's pump of 5, not how many requests were made.
    hud->UpdateFastUpgrade(&type, 2, false);
    EXPECT_EQ(Caption(), drawn) << "nothing is drawn before the frame ends";
    EXPECT_EQ(Button().fastUpgradeLevel->GetText(), "Lvl 1");
    Frames(1);
    EXPECT_EQ(Button().fastUpgradeLevel->GetText(), "Lvl 5");
}

// The panel stands between the fast-build bar and the build and upgrade buttons: its lines (the
// gains once ran under the bar's buttons) and its button are clear of every fast-build button.
TEST_F(FastUpgradeTest, ThePanelsLinesStandClearOfTheFastBuildBarAndTheButtonsAboveIt) {
    auto rect = [this](const std::string& path) {
        // Screen rectangles are compared because the parts have different parents, so their
        // anchored positions share no common origin.
        return hud->Root().Find("SafeArea/Bottom/" + path)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    std::vector<std::string> others = {"Build", "Upgrades"};
    for (int i = 0; i < HeadsUpDisplay::FAST_COUNT; ++i) others.push_back("Fast" + std::to_string(i));
    for (const char* part : {"TitleBox", "Level", "ProfitsIcon", "ProfitsBox", "MoneyIcon", "MoneyBox", "FastUpgrade", "Icon"}) {
        for (const std::string& other : others) {
            engine::UiRect overlap = engine::UiRect::Intersect(rect(std::string("FastUpgradePanel/") + part), rect(other));
            // Two rectangles are apart when their intersection has no extent on at least one axis.
            // Merely touching passes: spans 0 to 100 and 100 to 200 meet with a size of 0.
            EXPECT_TRUE(overlap.size.x <= 0 || overlap.size.y <= 0) << part << " over " << other;
        }
    }
}

}  // namespace
}  // namespace game
