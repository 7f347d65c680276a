// The shared look's assets when the resource folder lacks them.
#include <gtest/gtest.h>

#include "app/SceneLook.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Without the generated atlas the blocks are drawn from a painted stand-in, and the log says which
// file was missing.
TEST(SceneLook, AMissingBlockAtlasIsReplacedAndLogged) {
    tests::TempFolder empty("no_atlas");
    engine::Resources::SetRoot(empty.Path());
    tests::LogCapture log;
    std::shared_ptr<engine::Texture> atlas = app::SceneLook::LoadAtlas();
    EXPECT_TRUE(atlas);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "Textures/Blocks/atlas"));
    engine::Resources::SetRoot({});
}

}  // namespace
