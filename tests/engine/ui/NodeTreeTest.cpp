// The interface's node tree: objects moved between parents, as the tutorial lifts a button above
// its dimmer and puts it back.
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class NodeTreeTest : public UiFixture {};

TEST_F(NodeTreeTest, AMoveThatKeepsTheWorldPositionKeepsTheObjectWhereItIsOnScreenThroughLaterLayouts) {
    auto* bar = Box("bottom bar", {0, 0}, {1125, 300});
    auto* overlay = Box("overlay", {0, 0}, {1125, 2000});
    auto* button = Box("button", {400, 100}, {200, 150}, &bar->GetGameObject());
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});  // hung from the bar's top middle
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({-100, -80});
    canvas->Rebuild();
    const engine::UiRect before = rect->ScreenRect();
    EXPECT_EQ(before.min, glm::vec2(362.5f, 145));  // pivot at the bar's top middle moved by (-100, -80)

    engine::GameObject& object = button->GetGameObject();
    object.SetParent(&overlay->GetGameObject(), /*worldPositionStays=*/true);
    canvas->Rebuild();
    EXPECT_EQ(rect->ScreenRect().min, before.min);
    EXPECT_EQ(object.SiblingIndex(), 0);

    object.SetParent(&bar->GetGameObject(), true, 0);  // back, as the first child
    canvas->Rebuild();
    EXPECT_EQ(rect->ScreenRect().min, before.min);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-100, -80));
}

TEST_F(NodeTreeTest, AMoveThatKeepsTheLocalPlacementLaysTheObjectOutInItsNewParent) {
    auto* left = Box("left", {0, 0}, {500, 500});
    auto* right = Box("right", {600, 0}, {500, 500});
    auto* item = Box("item", {10, 20}, {50, 50}, &left->GetGameObject());
    item->GetGameObject().SetParent(&right->GetGameObject(), /*worldPositionStays=*/false);
    canvas->Rebuild();
    EXPECT_EQ(item->GetComponent<engine::RectTransform>()->ScreenRect().min, glm::vec2(610, 20));
}

TEST_F(NodeTreeTest, LaterSiblingsDrawOverEarlierOnesAndMovingOneChangesWhatIsOnTop) {
    auto* a = Box("a", {0, 0}, {200, 200});
    auto* b = Box("b", {0, 0}, {200, 200});
    EXPECT_EQ(engine::EventSystem::RaycastAll(scene, {100, 100}).front(), &b->GetGameObject());
    a->GetGameObject().SetAsLastSibling();
    EXPECT_EQ(engine::EventSystem::RaycastAll(scene, {100, 100}).front(), &a->GetGameObject());
}

}  // namespace
}  // namespace uitest
