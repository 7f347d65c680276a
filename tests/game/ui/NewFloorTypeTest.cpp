// The celebration of a newly opened floor type on the real heads-up display, on the narrowest
// screen: where its parts stand against the display's controls, the picture its resource line
// shows, and its timeline.
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RichText.h"
#include "game/core/TypeFloor.h"
#include "game/ui/NewFloorType.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

class NewFloorTypeTest : public HudDisplayFixture {
protected:
    engine::UiRect Rect(const std::string& path) const {
        return hud->Root().Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    }
    float Alpha(const std::string& part) const {
        return hud->Root().Find("NewFloorType/" + part)->GetComponent<engine::Graphic>()->alpha;
    }
    engine::GameObject& Popup() const { return *hud->Root().Find("NewFloorType"); }
};

// The popup's texts stand clear of the display's controls (the heading once ran over the queue's
// dots and the floor counter) and of the type's picture.
TEST_F(NewFloorTypeTest, ItsTextsStandClearOfTheControlsAndOfThePicture) {
    std::vector<std::string> controls = {"SafeArea/Top/FloorsCounter", "SafeArea/Top/FloorsQueue", "SafeArea/Settings",
                                         "SafeArea/GlobalProgress", "SafeArea/GlobalProgress/MapButton",
                                         "SafeArea/DoubleMoney", "SafeArea/View", "SafeArea/Bottom/Build",
                                         "SafeArea/Bottom/Upgrades", "NewFloorType/Icon"};
    for (const engine::GameObject* button : hud->Root().Find("SafeArea/MenuButtons")->Children()) {
        controls.push_back("SafeArea/MenuButtons/" + button->Name());
    }
    for (const char* text : {"Heading", "Name", "Gives", "Coins"}) {
        const engine::UiRect line = Rect(std::string("NewFloorType/") + text);
        for (const std::string& control : controls) {
            const engine::UiRect overlap = engine::UiRect::Intersect(line, Rect(control));
            EXPECT_TRUE(overlap.size.x <= 0 || overlap.size.y <= 0) << text << " over " << control;
        }
    }
}

// The resource line names the type's own resource by its picture in the resources' atlas (the
// default atlas's picture of the same number is another one).
TEST_F(NewFloorTypeTest, TheResourceLineShowsTheTypesResourcePicture) {
    TypeFloor farm(1, true, true, true);
    hud->FirstOpen(1, &farm, 1);
    auto* gives = hud->Root().Find("NewFloorType/Gives")->GetComponent<engine::Text>();
    ASSERT_NE(gives->spriteAtlas, nullptr);
    EXPECT_EQ(gives->spriteAtlas, engine::SpriteAtlas::Lookup("resources_icons"));
    EXPECT_EQ(gives->GetText(), localization["gives"] + " <sprite=1>");
}

// Every part is in by 1.4 s and stays until the end begins at 3.4 s; the popup is gone at 3.8 s.
TEST_F(NewFloorTypeTest, ItsPartsComeInStayAndFadeOnTime) {
    TypeFloor farm(1, true, true, true);
    hud->FirstOpen(1, &farm, 1);
    const char* parts[] = {"Icon", "Heading", "Name", "Gives", "Coins", "Rays", "Back"};
    Seconds(0.2);
    EXPECT_LT(Alpha("Coins"), 0.01f) << "the coins line comes in last";
    Seconds(1.3);
    for (const char* part : parts) EXPECT_NEAR(Alpha(part), 1.0f, 1e-3f) << part;
    Seconds(1.8);
    for (const char* part : parts) EXPECT_NEAR(Alpha(part), 1.0f, 1e-3f) << part << " before the end";
    Seconds(0.3);
    EXPECT_TRUE(Popup().ActiveSelf());
    for (const char* part : parts) EXPECT_LT(Alpha(part), 1.0f) << part << " fading";
    Seconds(0.3);
    EXPECT_FALSE(Popup().ActiveSelf());
}

}  // namespace
}  // namespace game
