#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"
#include "tests/support/FakeBlockStream.h"
#include "tests/support/FakeBlockWorldHost.h"
#include "tests/support/FakeSceneEffects.h"
#include "tests/support/RecordingUi.h"

namespace game {

// A block world over a scripted stream and recording collaborators. The world's own hooks are
// driven directly (BeginFrame, Update), so the drop-ins it starts do not move unless a test runs
// whole frames.
class MeshControllerFixture : public ::testing::Test {
protected:
    MeshControllerFixture() {
        engine::Time::Reset();
        engine::Random::Shared().Seed(11);
        Controller::mesh = nullptr;
        cameraObject = scene.CreateObject("Main Camera");
        camera = cameraObject->AddComponent<CameraForwardSmooth>();
        engine::GameObject* owner = scene.CreateObject("World");
        owner->SetActive(false);
        mesh = owner->AddComponent<MeshController>();
        mesh->sequence = &stream;
        mesh->levels = &host;
        mesh->ui = &ui;
        mesh->sound = &sound;
        mesh->ambientMusic = &music;
        mesh->light = &light;
        mesh->cameraSmooth = camera;
        owner->SetActive(true);
        mesh->Start();
    }
    ~MeshControllerFixture() override { Controller::mesh = nullptr; }

    static std::shared_ptr<MeshBlock> Kind(BlockModelType type = BlockModelType::BLOCK,
                                           BlockGroup group = BlockGroup::SOLID) {
        auto kind = std::make_shared<MeshBlock>();
        kind->type = type;
        kind->group = group;
        kind->sound = "stone";
        return kind;
    }
    static BlockInfo Block(int x, int y, int z, int mask = 0, std::shared_ptr<MeshBlock> kind = Kind()) {
        BlockInfo info(std::move(kind), BlockType{.x = x, .y = y, .z = z}, "b" + std::to_string(x), false);
        info.mask = mask;
        info.offset = 1;
        return info;
    }
    void Queue(int count) {
        for (int i = 0; i < count; ++i) stream.blocks.push_back(Block(nextX_++ % 30, 0, 3));
    }
    // One frame of the world alone: the clock, the touch control's call, the world's update.
    void Frame(float dt, std::optional<bool> pressing = std::nullopt, bool userControl = false) {
        engine::Time::BeginFrame(dt);
        if (pressing) mesh->SetInput(*pressing, userControl);
        mesh->Update();
    }
    // The drop-in of the active pooled object showing block `x`, or null.
    Bounce* DropOf(int x) const {
        for (const Pool<Bounce>* pool : {&mesh->CubePool(), &mesh->CustomPool()}) {
            for (Bounce* bounce : *pool) {
                if (bounce->GetGameObject().ActiveSelf() && bounce->type.parameters.x == x) return bounce;
            }
        }
        return nullptr;
    }
    // A real lens on the main camera's object, above the building and looking down at its middle,
    // so that taps on the screen can hit objects; the caller clears CameraForwardSmooth::main.
    engine::Camera* LookDownAtTheBuilding() {
        auto* lens = cameraObject->AddComponent<engine::Camera>();
        CameraForwardSmooth::main = lens;
        cameraObject->GetTransform().SetPosition(glm::vec3(15, 30, -20));
        cameraObject->GetTransform().LookAt(glm::vec3(15, 0, 15));
        return lens;
    }
    template <class T>
    static int ActiveCount(const Pool<T>& pool) {
        int n = 0;
        for (T* item : pool) n += item->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    engine::Scene scene;
    FakeBlockStream stream;
    FakeBlockWorldHost host;
    RecordingUi ui;
    FakeSound sound;
    FakeAmbientMusic music;
    FakeLight light;
    engine::GameObject* cameraObject;
    CameraForwardSmooth* camera;
    MeshController* mesh;

private:
    int nextX_ = 0;
};

}  // namespace game
