#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/construction/CubeMesh.h"
#include "game/foundation/MeshBlock.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/BlockPreview.h"
#include "game/ui/Loading.h"
#include "tests/game/ui/HudDisplayFixture.h"

namespace game {
namespace {

// The real display's loading screen, with three kinds in the game data's loading list.
class LoadingTest : public HudDisplayFixture {
protected:
    LoadingTest() {
        data.tiersPreview.loading = {"sand", "brick", "glass"};
        for (const char* kind : {"cobblestone", "sand", "brick", "glass"}) data.blocks[kind] = std::make_shared<MeshBlock>();
        Controller::resources = &data;
    }
    ~LoadingTest() override { Controller::resources = nullptr; }

    Loading& Screen() const { return *hud->Root().Find("Loading")->GetComponent<Loading>(); }
    // The kind the block's mesh shows, found by the mesh it was given.
    std::string KindDrawn() const {
        for (const auto& [name, kind] : data.blocks) {
            if (kind == Screen().Block()->Block().type) return name;
        }
        return "none";
    }

    ResourcesController data;
};

// The first show starts at the list's first kind; each two seconds the next, back to the first
// after the last. A new show counts its two seconds afresh but keeps the kind it had.
TEST_F(LoadingTest, TheBlockGoesThroughTheLoadingListEveryTwoSecondsAndKeepsItsPlaceAcrossShows) {
    hud->ShowLoading();
    Frames(1);
    EXPECT_EQ(KindDrawn(), "sand");
    EXPECT_EQ(Screen().BlockShown(), "sand");
    engine::GameObject* rig = scene.Find("LoadingBlock");
    ASSERT_NE(rig, nullptr);
    Seconds(1.9);
    EXPECT_EQ(KindDrawn(), "sand");
    const char* next[] = {"brick", "glass", "sand"};
    for (const char* kind : next) {
        Seconds(2.0);
        EXPECT_EQ(KindDrawn(), kind);
    }
    hud->HideLoading();  // a tenth of a second before the next change
    EXPECT_FALSE(rig->ActiveSelf()) << "the block's camera draws only while the screen shows";
    hud->ShowLoading();
    EXPECT_TRUE(rig->ActiveSelf());
    Seconds(1.9);
    EXPECT_EQ(KindDrawn(), "sand") << "the new show waits its own two seconds";
    Seconds(0.2);
    EXPECT_EQ(KindDrawn(), "brick");
}

// The block turns a quarter a second about the world's vertical, and the screen shows its camera's
// picture.
TEST_F(LoadingTest, TheBlockTurnsAQuarterASecondAboutTheWorldsVertical) {
    hud->ShowLoading();
    Frames(1);
    const engine::Transform& block = Screen().Block()->Block().GetTransform();
    EXPECT_EQ(hud->Root().Find("Loading/Block")->GetComponent<engine::UiImage>()->renderTexture,
              Screen().Block()->Texture());
    glm::quat before = block.Rotation();
    Seconds(1.0);
    glm::quat turn = block.Rotation() * glm::inverse(before);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 2.0f);
    glm::vec3 axis = glm::axis(turn);
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-3f) << "about the world's vertical, not the leaning block's own";
}

// The bare word stands centred on the screen, so the dots grow to its right without moving it.
TEST_F(LoadingTest, TheWordStandsCentredWithTheDotsGrowingToItsRight) {
    hud->ShowLoading();
    Frames(1);
    engine::Text& text = *Screen().text;
    ASSERT_EQ(text.GetText(), localization.LOADING);
    float left = text.GetComponent<engine::RectTransform>()->ScreenRect().min.x;
    EXPECT_NEAR(left, 1125 / 2.0f - text.PreferredWidth() / 2, 1.0f);
}

}  // namespace
}  // namespace game
