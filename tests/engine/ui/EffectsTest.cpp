// Interface particles, the safe area and the picture of a second camera.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiParticles.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Checks particles drawn in the interface, panels fitted to the safe area and a camera shown as a
// picture. Time moves only as the tests step frames of 1/64 second, which turns rates and
// lifetimes into exact counts. Layout is read after a canvas rebuild, and a changed screen size is
// given a frame to reach the components that follow it. Screen size, current platform and shared
// random generator are global state, so the order of setting them up matters.
class ParticlesTest : public UiFixture {
protected:
    ParticlesTest() {
        sparks = Box("sparks", {500, 500}, {100, 100})->GetGameObject().AddComponent<engine::UiParticles>();
        sparks->lifetime = 0.5f;
        sparks->rate = 64;
    }
    // Fills a fresh mesh straight from the component and counts four vertices to a particle. No
    // piece at all means nothing was drawn; only the first piece is counted.
    int Drawn() {
        engine::UiMesh mesh;
        sparks->Populate(mesh, {}, 1.0f);
        return mesh.Pieces().empty() ? 0 : int(mesh.Pieces()[0].vertices.size() / 4);
    }
    engine::UiParticles* sparks;
};

TEST_F(ParticlesTest, APlayBurstsThenEmitsAtItsRateAndAStopLetsTheFlyingOnesFinish) {
    sparks->burst = 10;
    sparks->Play();
    // The burst is there as soon as Play returns, before a frame has passed; the 16 frames that
    // follow add one particle each.
    EXPECT_EQ(sparks->ParticleCount(), 10);
    Frames(16);  // a quarter of a second at 64 per second
    EXPECT_EQ(sparks->ParticleCount(), 26);
    EXPECT_EQ(Drawn(), 26);
    sparks->Stop();
    Frames(32);  // half a second: every life has ended
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticlesTest, ParticlesStayWithinTheirCapAndLeaveTheGamesRandomSequenceAlone) {
    sparks->maxParticles = 5;
    engine::Random::Shared().Seed(7);
    // A separate generator with the same seed tells what the shared one must give next. A single
    // draw by the particles from the shared one would shift its sequence and break the match.
    uint32_t expected = engine::Random(7).NextUInt();
    sparks->burst = 50;
    sparks->Play();
    Frames(4);
    EXPECT_EQ(sparks->ParticleCount(), 5);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), expected);
    sparks->GetGameObject().SetActive(false);
    EXPECT_EQ(sparks->ParticleCount(), 0) << "switched off, nothing is left to show later";
}

class SafeAreaTest : public UiFixture {
protected:
    SafeAreaTest() { setenv("BRICKSPIRE_SAFE_AREA", "132,68,0,0", 1); }  // a notch and a home bar
    // The current platform is a local of the test body and is gone by now, so the pointer to it
    // must be cleared. The variable belongs to the whole process and would otherwise reach later
    // tests.
    ~SafeAreaTest() override {
        engine::Platform::SetCurrent(nullptr);
        unsetenv("BRICKSPIRE_SAFE_AREA");
    }
};

TEST_F(SafeAreaTest, APanelIsFittedToTheSafeAreaAndRefittedWhenTheScreenChanges) {
    engine::HeadlessPlatform platform(1080, 2340);
    engine::Platform::SetCurrent(&platform);
    engine::Camera::SetScreenSize(1080, 2340);
    auto* panel = Box("panel", {0, 0}, {10, 10});
    auto* fitter = panel->GetGameObject().AddComponent<engine::SafeAreaFitter>();
    canvas->Rebuild();
    auto* rect = panel->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->ScreenRect().min.y, 68, 0.01f);
    EXPECT_NEAR(rect->ScreenRect().Max().y, 2340 - 132, 0.01f);

    fitter->adjust = [](const engine::PixelRect& safe, glm::ivec2 screen) {
        // a fixed bottom margin of 50 pixels and a quarter of the way into the top inset
        float top = safe.y + safe.height;
        // With the full screen, top is 68 + 2140 = 2208 and the inset above it 132, a quarter of
        // which is 33. The height is 2208 + 33 - 50 = 2191, since the rectangle starts at 50.
        return engine::PixelRect{0, 50, safe.width, top + (float(screen.y) - top) * 0.25f - 50};
    };
    fitter->Fit();
    canvas->Rebuild();
    EXPECT_NEAR(rect->ScreenRect().min.y, 50, 0.01f);
    EXPECT_NEAR(rect->ScreenRect().Max().y, 2208 + 33, 0.01f);

    engine::Camera::SetScreenSize(540, 1170);  // the same insets on a smaller screen
    Frames(1);
    canvas->Rebuild();
    EXPECT_NEAR(rect->ScreenRect().Max().y, 1038 + 33, 0.01f);
}

TEST_F(UiFixture, ACameraPictureIsAScreenSizedTextureThatFollowsTheScreenAndIsReleasedAfter) {
    engine::Camera* camera = scene.CreateObject("Overlay Camera")->AddComponent<engine::Camera>();
    auto* view = Box("camera picture", {0, 0}, {1125, 2000});
    auto* picture = view->GetGameObject().AddComponent<engine::CameraImage>();
    picture->Attach(*camera);
    // Held weakly, so that the test is no owner itself and expired() can tell whether the others
    // let go.
    std::weak_ptr<engine::RenderTexture> texture = picture->Texture();
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(view->renderTexture, camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->Width(), 1125);
    EXPECT_EQ(camera->targetTexture->DepthBits(), 24);
    engine::Camera::SetScreenSize(900, 1600);
    Frames(1);
    EXPECT_EQ(camera->targetTexture->Height(), 1600);
    picture->Detach();
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_FALSE(view->renderTexture);
    EXPECT_FALSE(view->Enabled());
    EXPECT_FALSE(camera->Enabled());
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace uitest
