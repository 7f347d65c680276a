#include "app/ShowcaseScene.h"

#include <cmath>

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
        engine::Primitives::AppendCubeFace(data, face, glm::vec3(0.0f), flat ? top : side,
                                           flat ? std::array<float, 4>{1, 1, 1, 1} : std::array<float, 4>{0.7f, 0.7f, 1, 1});
    }
    data.RecalculateNormals();
    return data;
}

engine::Image StandInAtlas() {
    engine::Image image(256, 256);
    for (int row = 0; row < 256; ++row) {
        for (int x = 0; x < 256; ++x) {
            int u = x / 8, v = (255 - row) / 8;
            bool mortar = row % 4 == 0 || (x + (row / 4) % 2 * 4) % 8 == 0;
            glm::u8vec4 base{uint8_t(120 + (u * 53) % 120), uint8_t(70 + (v * 37 + u * 11) % 120),
                             uint8_t(50 + (u * 29 + v * 17) % 100), 255};
            image.Set(x, row, mortar ? glm::u8vec4(200, 196, 184, 255) : base);
        }
    }
    return image;
}

void AddSunAndSettings(engine::Scene& scene) {
    engine::GameObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetRotation(engine::Rotation::FromEuler(50, -30, 0));
    engine::Light* light = sun->AddComponent<engine::Light>();
    light->color = {0.717f, 0.717f, 0.717f, 1};
    light->intensity = 1.2f;
    engine::RenderSettings& settings = engine::RenderSettings::Main();
    settings.ambient = {0.373f, 0.424f, 0.529f, 1};
    settings.fog = {true, {0.62f, 0.76f, 0.9f, 1}, 25.0f, 70.0f};
    settings.shadows = engine::ShadowQuality::HARD;
}

void AddCamera(engine::Scene& scene, glm::vec3 centre, float radius) {
    engine::GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.62f, 0.76f, 0.9f, 1};
    camera->farClipPlane = 200.0f;
    camera->postEffect = engine::Resources::Exists("Materials/PFX")
                             ? engine::MaterialFile::Load("PFX")
                             : std::make_shared<engine::Material>(engine::Shader::Find("PFX"), "PFX");
    Orbit* orbit = object->AddComponent<Orbit>();
    orbit->centre = centre;
    orbit->radius = radius;
    orbit->height = radius * 0.65f;
}

void AddGround(engine::Scene& scene) {
    auto ground = std::make_shared<engine::Material>(engine::Shader::Find("Ground"), "ground");
    ground->SetColor("_Color", {0.45f, 0.62f, 0.33f, 1});
    ground->SetFloat("_WaterLevel", 0.875f);
    ground->SetRenderQueue(engine::RenderQueue::GROUND);
    engine::GameObject* object = scene.CreateObject("Ground");
    engine::MeshRenderer* renderer =
        object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Plane(60), "ground"), ground);
    renderer->castShadows = false;
}

// A stepped tower of blocks, each kind with its own side and top tiles.
void AddBlocks(engine::Scene& scene, const std::shared_ptr<engine::Texture>& atlas) {
    auto main = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "main");
    main->SetTexture("_MainTex", atlas);
    main->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
    const glm::ivec2 kinds[4][2] = {{{0, 0}, {0, 4}}, {{0, 1}, {1, 1}}, {{2, 0}, {2, 4}}, {{4, 1}, {4, 1}}};
    std::shared_ptr<engine::Mesh> meshes[4];
    for (int k = 0; k < 4; ++k) meshes[k] = std::make_shared<engine::Mesh>(Cube(kinds[k][0], kinds[k][1]));
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            int height = 4 - std::max(std::abs(x), std::abs(z));
            for (int y = 0; y < height; ++y) {
                engine::GameObject* block = scene.CreateObject("Block");
                block->GetTransform().SetPosition({x, y, z});
                block->AddComponent<engine::MeshRenderer>(meshes[(x + z + 9 + y) % 4], main);
            }
        }
    }
}

}  // namespace

std::shared_ptr<engine::Texture> ShowcaseScene::LoadAtlas() {
    if (auto path = engine::Resources::Find("Textures/Blocks/atlas")) {
        return engine::Texture::FromPng(path->string(), engine::TextureFilter::NEAREST);
    }
    return std::make_shared<engine::Texture>(StandInAtlas(), engine::TextureFilter::NEAREST);
}

void ShowcaseScene::Build(engine::Scene& scene) {
    AddSunAndSettings(scene);
    AddGround(scene);
    std::shared_ptr<engine::Texture> atlas = LoadAtlas();
    glm::vec3 centre(0, 1.5f, 0);
    float radius = 14.0f;
    if (ShowcaseLayout::TryBuild(scene, atlas, "hall", "brick_red", centre)) {
        radius = 40.0f;
    } else {
        AddBlocks(scene, atlas);
    }
    engine::RenderSettings::Main().fog.start = radius * 1.5f;
    engine::RenderSettings::Main().fog.end = radius * 4.0f;
    scene.Find("Ground")->GetTransform().SetPosition({centre.x, 0, centre.z});
    AddCamera(scene, centre, radius);
}

}  // namespace app
