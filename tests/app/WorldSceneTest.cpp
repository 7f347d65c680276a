// The game's world as the scene builds it: the block world paints what it drops with the scene's
// block materials, glass, windows and doors see-through.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/scene/Bounce.h"
#include "tests/support/TempFolder.h"

namespace {

struct WorldSceneTest : ::testing::Test {
    // A new game of its own: a save another test left would open with its offer and drop nothing.
    tests::TempFolder dataFolder{"world-scene"};
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    engine::Scene scene;
    engine::Application application{scene};

    WorldSceneTest() {
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::DataPath::SetOverride(dataFolder.Path());
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        engine::Random::Shared().Seed(7);
        application.SetPollHook([this] { platform.PollEvents(application); });
        app::CommandLine commandLine;
        commandLine.autoplay = true;
        app::GameScene::Build(scene, commandLine);
    }
    ~WorldSceneTest() override {
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
    }
};

bool SeeThrough(const game::MeshBlock& kind) {
    return kind.group == game::BlockGroup::TRANSLUCENT || kind.type == game::BlockModelType::DOOR;
}

TEST_F(WorldSceneTest, DroppingWindowsAndDoorsAreSeeThroughAndOtherBlocksSolid) {
    game::MeshController& world = *game::Controller::mesh;
    ASSERT_TRUE(world.translucent && world.customBlocksMain && world.main);
    EXPECT_EQ(&world.translucent->GetShader(), engine::Shader::Find("Translucent").get());
    // The game starts once its clock has answered, off the main thread: on a busy machine that
    // takes more frames than the building needs, so the minute of play is counted from the start.
    for (int wait = 0; wait < 2000 && !game::Controller::levels->IsStarted(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        application.RunFrame(1.0 / 60);
    }
    ASSERT_TRUE(game::Controller::levels->IsStarted());
    int seeThrough = 0, solid = 0;
    // The ground floor's walls go up within a minute of play; windows and doors drop among them.
    for (int frame = 0; frame < 60 * 60 && (seeThrough < 10 || solid < 10); ++frame) {
        application.RunFrame(1.0 / 60);
        for (const game::Bounce* block : world.CustomPool()) {
            const engine::GameObject& object = block->GetGameObject();
            if (!object.ActiveSelf() || !block->type.block || block->type.block->type == game::BlockModelType::NPC) continue;
            const auto* renderer = object.GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            bool clear = SeeThrough(*block->type.block);
            EXPECT_EQ(renderer->GetMaterial(), clear ? world.translucent.get() : world.customBlocksMain.get())
                << block->type.name << (clear ? " should be see-through" : " should be solid");
            (clear ? seeThrough : solid) += 1;
        }
    }
    EXPECT_GE(seeThrough, 10) << "windows and doors seen dropping";
    EXPECT_GE(solid, 10) << "furniture seen dropping";
}

}  // namespace
