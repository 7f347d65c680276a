#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/bonuses/BonusChest.h"
#include "tests/game/construction/MeshControllerFixture.h"

namespace game {
namespace {

// Tap targets seen by a real camera: each test touches at a pixel offset from a target's screen point.
class MeshControllerTapTest : public MeshControllerFixture {
protected:
    void SetUp() override {
        lens = LookDownAtTheBuilding();
        mesh->onTapTarget = [this](engine::GameObject& object, TapTargetKind kind) {
            taken.push_back(object.Name() + ":" + std::to_string(static_cast<int>(kind)));
            return object.Name() != "declines";
        };
    }
    void TearDown() override { CameraForwardSmooth::main = nullptr; }

    // A small chest ("BonusNpc") enters the list itself when its chest behaviour starts.
    engine::GameObject* Target(const std::string& name, const char* layer, glm::vec3 position) {
        engine::GameObject* object = scene.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        if (std::string(layer) == "BonusNpc") {
            object->AddComponent<BonusChest>();
        } else {
            mesh->clickable.push_back(object);
        }
        return object;
    }
    bool TapAt(const engine::GameObject& object, glm::vec2 offset) {
        glm::vec3 s = lens->WorldToScreenPoint(object.GetTransform().Position());
        engine::Touch touch{0, engine::TouchPhase::BEGAN, glm::vec2(s.x, s.y) + offset, glm::vec2(0)};
        return mesh->CheckClickResults(touch);
    }

    engine::Camera* lens = nullptr;
    std::vector<std::string> taken;
};

TEST_F(MeshControllerTapTest, HitBoxesByLayerWithStrictEdges) {
    struct Case {
        const char* layer;
        glm::vec2 offset;
        bool hit;
    };
    // Chests: boxes centred 40 pixels above the object (small 120 x 160, golden 160 x 160); the
    // drone: 300 x 300 on the object. Other layers are never hit. A small chest is opened by the
    // block world itself; the others go to the scene's hook.
    const Case cases[] = {
        {"BonusNpc", {59, -39}, true},    {"BonusNpc", {60, 0}, false},    {"BonusNpc", {0, 119}, true},
        {"BonusNpc", {0, 120}, false},    {"BonusNpc", {0, -41}, false},   {"Drone", {149, -149}, true},
        {"Drone", {150, 0}, false},       {"Drone", {0, 150}, false},      {"BonusChest", {79, 119}, true},
        {"BonusChest", {80, 40}, false},  {"BonusChest", {0, -40}, false}, {"Default", {0, 0}, false},
    };
    for (const Case& c : cases) {
        mesh->clickable.clear();
        taken.clear();
        engine::GameObject* target = Target("target", c.layer, glm::vec3(15, 4, 15));
        EXPECT_EQ(TapAt(*target, c.offset), c.hit) << c.layer << " " << c.offset.x << "," << c.offset.y;
        if (auto* chest = target->GetComponent<BonusChest>()) {
            EXPECT_EQ(chest->isOpened, c.hit) << c.offset.x << "," << c.offset.y;
            EXPECT_TRUE(taken.empty());
        } else {
            EXPECT_EQ(taken.size(), c.hit ? 1u : 0u) << c.layer;
        }
        scene.Destroy(target);
    }
}

TEST_F(MeshControllerTapTest, FirstTargetThatTakesTheTapWinsAndADeclineFallsThrough) {
    engine::GameObject* opened = Target("opened", "BonusNpc", glm::vec3(15, 4, 15));
    opened->GetComponent<BonusChest>()->isOpened = true;  // an opened chest lets the tap through
    Target("declines", "Drone", glm::vec3(15, 4, 15));
    Target("drone", "Drone", glm::vec3(15, 4, 15));
    Target("golden", "BonusChest", glm::vec3(15, 4, 15));
    EXPECT_TRUE(TapAt(*opened, glm::vec2(0, 30)));
    EXPECT_EQ(taken, (std::vector<std::string>{"declines:1", "drone:1"}));
}

TEST_F(MeshControllerTapTest, TapThatHitsNothingReturnsFalse) {
    engine::GameObject* target = Target("golden", "BonusChest", glm::vec3(15, 4, 15));
    EXPECT_FALSE(TapAt(*target, glm::vec2(500, 500)));
    mesh->onTapTarget = nullptr;
    EXPECT_FALSE(TapAt(*target, glm::vec2(0, 40)));
}

}  // namespace
}  // namespace game
