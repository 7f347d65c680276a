/*
 * Fills a scene with the "hall" layout or, when that can't be built, a small stepped tower, and
 * sets a camera circling it. Build settles the content first, because the choice fixes the radius
 * from which fog and camera path are derived. One atlas texture is loaded and handed to the
 * layout, the tower and the overlay. From then on Orbit moves the camera on every Update.
 */
#include "app/ShowcaseScene.h"

#include <cmath>

#include "app/SceneLook.h"
#include "app/ShowcaseOverlay.h"
#include "app/ShowcaseLayout.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace app {
namespace {

using engine::Color;
using engine::MeshData;

// Circles the camera around a point, looking at it.
class Orbit : public engine::Cloneable<Orbit> {
public:
    glm::vec3 centre{0.0f};
    float radius = 14.0f;
    float height = 9.0f;
    float degreesPerSecond = 12.0f;
    float angle = 35.0f;

    void Update() override {
        angle += degreesPerSecond * engine::Time::DeltaTime();
        float radians = glm::radians(angle);
        // Angle 0 puts the eye on the -z side of centre, 90 on the +x side. At the default 12
        // degrees per second a circle takes 30 seconds, whatever the frame rate.
        glm::vec3 eye = centre + glm::vec3(std::sin(radians) * radius, height, -std::cos(radians) * radius);
        GetTransform().SetPosition(eye);
        GetTransform().SetRotation(engine::Rotation::LookRotation(centre - eye));
    }
};

// A unit cube with side and top atlas tiles and a corner shade in the red vertex channel:
// darker towards the bottom of the side faces.
MeshData Cube(glm::ivec2 side, glm::ivec2 top) {
    MeshData data;
    for (int f = 0; f < 6; ++f) {
        auto face = engine::CubeFace(f);
        bool flat = face == engine::CubeFace::TOP || face == engine::CubeFace::BOTTOM;
        // Top and bottom faces share the top tile at full shade; the four others take the side
        // tile, with 0.7 on their first two corners.
        engine::Primitives::AppendCubeFace(data, face, glm::vec3(0.0f), flat ? top : side,
                                           flat ? std::array<float, 4>{1, 1, 1, 1} : std::array<float, 4>{0.7f, 0.7f, 1, 1});
    }
    data.RecalculateNormals();
    return data;
}

void AddOrbitingCamera(engine::Scene& scene, glm::vec3 centre, float radius) {
    engine::GameObject* object = SceneLook::AddMainCamera(scene);
    Orbit* orbit = object->AddComponent<Orbit>();
    orbit->centre = centre;
    orbit->radius = radius;
    orbit->height = radius * 0.65f;
}

// A stepped tower of blocks, each kind with its own side and top tiles.
void AddBlocks(engine::Scene& scene, const std::shared_ptr<engine::Texture>& atlas) {
    auto main = SceneLook::BlockMaterial(atlas);
    main->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
    const glm::ivec2 kinds[4][2] = {{{0, 0}, {0, 4}}, {{0, 1}, {1, 1}}, {{2, 0}, {2, 4}}, {{4, 1}, {4, 1}}};
    std::shared_ptr<engine::Mesh> meshes[4];
    // Four meshes and one material serve all 84 blocks (49 + 25 + 9 + 1 by layer).
    for (int k = 0; k < 4; ++k) meshes[k] = std::make_shared<engine::Mesh>(Cube(kinds[k][0], kinds[k][1]));
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            // Columns get lower ring by ring: 4 high at (0, 0), 3 at (1, 0), 1 at (3, -2).
            int height = 4 - std::max(std::abs(x), std::abs(z));
            for (int y = 0; y < height; ++y) {
                engine::GameObject* block = scene.CreateObject("Block");
                block->GetTransform().SetPosition({x, y, z});
                // x + z goes down to -6, and % of a negative number would give a negative index.
                // Adding 9 keeps the sum at 3 or more, so the index stays within 0 to 3.
                block->AddComponent<engine::MeshRenderer>(meshes[(x + z + 9 + y) % 4], main);
            }
        }
    }
}

}  // namespace

void ShowcaseScene::Build(engine::Scene& scene) {
    SceneLook::AddSunAndSettings(scene);
    std::shared_ptr<engine::Texture> atlas = SceneLook::LoadAtlas();
    glm::vec3 centre(0, 1.5f, 0);
    float radius = 14.0f;
    if (ShowcaseLayout::TryBuild(scene, atlas, "hall", "brick_red", centre)) {
        radius = 40.0f;
    } else {
        AddBlocks(scene, atlas);
    }
    // The eye is about 1.19 radii from centre, so fog starts beyond it: 21 to 56 for the tower, 60
    // to 160 for the layout.
    engine::RenderSettings::Main().fog.start = radius * 1.5f;
    engine::RenderSettings::Main().fog.end = radius * 4.0f;
    SceneLook::AddGround(scene, 60, centre);
    AddOrbitingCamera(scene, centre, radius);
    scene.CreateObject("Overlay")->AddComponent<ShowcaseOverlay>(atlas);
}

}  // namespace app
