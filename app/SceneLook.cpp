#include "app/SceneLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "game/scene/ColorCorrection.h"

namespace app {
namespace {

const engine::Color SKY{0.62f, 0.76f, 0.9f, 1};
constexpr int ATLAS_TILES = 32;  // tiles along each side of the block atlas

// A brick-like painted atlas, used only when the generated one is missing.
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

}  // namespace

void SceneLook::AddSunAndSettings(engine::Scene& scene) {
    engine::GameObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetRotation(engine::Rotation::FromEuler(50, -30, 0));
    engine::Light* light = sun->AddComponent<engine::Light>();
    light->color = {0.86f, 0.85f, 0.8f, 1};
    light->intensity = 1.0f;  // the light's flashes end on 1
    engine::RenderSettings& settings = engine::RenderSettings::Main();
    settings.ambient = {0.373f, 0.424f, 0.529f, 1};
    settings.fog = {true, SKY, 60.0f, 160.0f};
    settings.shadows = engine::ShadowQuality::HARD;
}

void SceneLook::AddGround(engine::Scene& scene, float size, const glm::vec3& centre) {
    auto ground = std::make_shared<engine::Material>(engine::Shader::Find("Ground"), "ground");
    ground->SetColor("_Color", {0.45f, 0.62f, 0.33f, 1});
    ground->SetFloat("_WaterLevel", 0.875f);
    ground->SetRenderQueue(engine::RenderQueue::GROUND);
    engine::GameObject* object = scene.CreateObject("Ground");
    object->GetTransform().SetPosition({centre.x, 0, centre.z});
    auto* renderer = object->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Plane(size), "ground"), ground);
    renderer->castShadows = false;
}

std::shared_ptr<engine::Texture> SceneLook::LoadAtlas() {
    std::shared_ptr<engine::Texture> atlas;
    if (auto path = engine::Resources::Find("Textures/Blocks/atlas")) {
        atlas = engine::Texture::FromPng(path->string(), engine::TextureFilter::NEAREST);
    } else {
        engine::Log::Warning("The block atlas Textures/Blocks/atlas is missing from {}; blocks are painted with a stand-in",
                             engine::Resources::Root().string());
        atlas = std::make_shared<engine::Texture>(StandInAtlas(), engine::TextureFilter::NEAREST);
    }
    // Seen from the game's distance a texel is smaller than a pixel, and thin mortar and grout
    // lines broke up into zig-zags; halved pictures down to one texel a tile soften them without
    // mixing neighbouring tiles.
    const int tile = atlas->Width() / ATLAS_TILES;
    int levels = 0;
    while ((tile >> (levels + 1)) > 0) ++levels;  // the power of two of the tile's width
    atlas->SetMipLevels(levels);
    return atlas;
}

std::shared_ptr<engine::Material> SceneLook::BlockMaterial(const std::shared_ptr<engine::Texture>& atlas) {
    auto main = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "main");
    main->SetTexture("_MainTex", atlas);
    main->SetRenderQueue(engine::RenderQueue::CHUNKS);
    return main;
}

std::shared_ptr<engine::Material> SceneLook::TranslucentMaterial(const std::shared_ptr<engine::Texture>& atlas) {
    auto translucent = std::make_shared<engine::Material>(engine::Shader::Find("Translucent"), "translucent");
    translucent->SetTexture("_MainTex", atlas);
    translucent->SetColor("_Color", {1, 1, 1, 0.75f});
    return translucent;
}

engine::GameObject* SceneLook::AddMainCamera(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = SKY;
    // The planets and stars hang thousands of units away.
    camera->farClipPlane = 20000.0f;
    // The interface has a camera of its own; its pixel-sized geometry must not show in the world,
    // nor the overlay's teacher and props, which the overlay's camera draws, nor the blocks and
    // figures that the menus' preview cameras draw.
    camera->cullingMask = ~engine::LayerTable::Main().Mask({engine::Canvas::LAYER, "Teacher", "Blocks", "CharacterPreview"});
    object->AddComponent<game::ColorCorrection>();
    return object;
}

}  // namespace app
