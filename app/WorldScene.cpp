#include "app/WorldScene.h"

#include "app/Building.h"
#include "app/CharacterModels.h"
#include "app/QualityBinding.h"
#include "app/SceneLook.h"
#include "app/WorldScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/construction/CubeMesh.h"
#include "game/construction/PaintingCreator.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/core/LocalSettings.h"
#include "game/foundation/Controller.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/Coin.h"
#include "game/scene/LightMoods.h"
#include "game/scene/NpcController.h"
#include "game/scene/Pickup.h"
#include "game/scene/SkinMaterials.h"
#include "game/scene/SmokePuff.h"
#include "game/scene/TouchInputHost.h"
#include "game/scene/UserInputCameraControl.h"
#include "game/ui/FloorPreviews.h"
#include "game/ui/HeadsUpDisplay.h"

namespace app {
namespace {

constexpr int PAINTINGS_IN_ATLAS = 63;  // the 8 x 8 atlas less its frame tile

// What touches tell the level controller. A tap counts only in the tap challenge; a drag only in
// scroll mode, where it steps the view a floor down or up.
class TouchToLevels : public game::TouchInputHost {
public:
    explicit TouchToLevels(game::LevelsController& levels) : levels(levels) {}
    void Tap() override { levels.Tap(); }
    void TryToChangeFastBuildIcons() override { levels.TryToChangeFastBuildIcons(); }
    void CheckDrowLevels() override { levels.CheckDrowLevels(); }

private:
    game::LevelsController& levels;
};

// Keeps the touch adapter alive as long as the camera that uses it.
class TouchAdapterHolder : public engine::Component {
public:
    explicit TouchAdapterHolder(game::LevelsController& levels) : adapter(levels) {}
    TouchToLevels adapter;
};

std::shared_ptr<engine::Material> Plain(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), name);
    material->SetColor("_Color", color);
    return material;
}

engine::GameObject* Template(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material) {
    engine::GameObject* made = scene.CreateTemplate(name);
    made->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return made;
}

game::CameraForwardSmooth* BuildCamera(engine::Scene& scene, game::LevelsController& levels,
                                       const game::InterfaceHits& ui) {
    engine::GameObject* camera = SceneLook::AddMainCamera(scene);
    auto* smooth = camera->AddComponent<game::CameraForwardSmooth>();
    smooth->autoRotate = true;
    auto* touches = camera->AddComponent<TouchAdapterHolder>(levels);
    auto* control = camera->AddComponent<game::UserInputCameraControl>();
    control->levels = &touches->adapter;
    control->ui = &ui;
    return smooth;
}

// The block templates and the materials the block world paints its falling blocks with: plain
// cubes in the block material, blocks with their own mesh in its copy drawn before the chunks,
// and glass, windows and doors in the see-through material.
void AddBlockTemplates(game::MeshController& world, engine::Scene& scene, const std::shared_ptr<engine::Material>& main,
                       const std::shared_ptr<engine::Material>& translucent) {
    world.main = main->Copy();
    world.customBlocksMain = main->Copy();
    world.customBlocksMain->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
    world.translucent = translucent;
    engine::GameObject* falling = Template(scene, "Cube", nullptr, world.main);
    falling->AddComponent<game::Bounce>();
    falling->AddComponent<game::CubeMesh>();
    world.cube = falling;
    engine::GameObject* own = Template(scene, "CustomCube", nullptr, world.customBlocksMain);
    own->AddComponent<game::Bounce>();
    world.customCube = own;
}

// The build menu's pictures: the floor types drawn once at start in the block world's materials.
void AddMenuPictures(engine::Scene& scene, const game::MeshController& world) {
    auto* previews = scene.CreateObject("FloorPreviews")->AddComponent<game::FloorPreviews>();
    previews->main = world.main;
    previews->custom = world.customBlocksMain;
    previews->translucent = world.translucent;
    if (auto* display = dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui)) display->UseFloorPreviews(previews);
}

void AddTemplates(engine::Scene& scene, game::MeshController& world) {
    auto small = std::make_shared<engine::Mesh>(engine::Primitives::Box(glm::vec3(0.4f)), "box");
    engine::GameObject* coin = Template(scene, "Coin", small, Plain("coin", {1.0f, 0.8f, 0.15f, 1}));
    coin->AddComponent<game::Coin>();
    world.coin = coin;
    engine::GameObject* pickup = Template(scene, "Resource", small, Plain("resource", {0.5f, 0.85f, 1.0f, 1}));
    pickup->AddComponent<game::Pickup>();
    world.resourcePickup = pickup;
    engine::GameObject* smoke = Template(scene, "Smoke", small, Plain("smoke", {0.85f, 0.85f, 0.85f, 1}));
    smoke->AddComponent<game::SmokePuff>();
    world.smokePuff = smoke;
}

// The painting blocks' framed pictures, from the painting atlas the texture generator paints.
void AddPaintings(engine::GameObject& worldObject) {
    auto* paintings = worldObject.AddComponent<game::PaintingCreator>();
    paintings->paintingsCount = PAINTINGS_IN_ATLAS;
    auto path = engine::Resources::Find("Textures/Paintings/atlas");
    if (!path) return;  // without the atlas the slabs show in the material's plain colour
    paintings->material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "painting");
    paintings->material->SetTexture("_MainTex", engine::Texture::FromPng(path->string(), engine::TextureFilter::NEAREST));
    paintings->material->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
}

// The life of the building: the skins the characters wear, the light that follows the player's
// holding and boosts, and the characters of the floor being built with their pools.
void AddLife(engine::Scene& scene, game::MeshController& world, game::LevelsController& levels, Building& building) {
    scene.CreateObject("Skins")->AddComponent<game::SkinMaterials>();
    engine::GameObject* sun = scene.Find("Directional Light");
    auto* light = scene.CreateObject("LightController")->AddComponent<game::LightMoods>();
    light->directional = sun ? sun->GetComponent<engine::Light>() : nullptr;
    // The moods' ambient colours, softened for this renderer, which adds the ambient to the full
    // sunlight: at their own strength the hold and speed moods wash the picture out.
    light->holdAmbientColor = {0.44f, 0.56f, 0.76f, 1.0f};
    light->speedAmbientColor = {0.58f, 0.47f, 0.46f, 1.0f};
    light->speedHoldAmbientColor = {0.46f, 0.29f, 0.29f, 1.0f};
    light->dialogAmbientColor = {0.46f, 0.40f, 0.30f, 1.0f};
    if (light->directional) light->defaultLightColor = light->currentLightColor = light->directional->color;
    engine::GameObject* owner = scene.CreateObject("NpcController");
    owner->SetActive(false);
    auto* npcs = owner->AddComponent<game::NpcController>();
    npcs->npcPrefab = CharacterModels::Template(scene, "human", game::NpcType::HUMAN);
    npcs->catPrefab = CharacterModels::Template(scene, "cat", game::NpcType::CAT);
    npcs->cowPrefab = CharacterModels::Template(scene, "cow", game::NpcType::COW);
    npcs->glowSpherePrefab = CharacterModels::GlowTemplate(scene);
    npcs->levels = &levels;
    owner->SetActive(true);
    world.npcs = npcs;
    world.map = &building.map;
    world.light = light;
}

}  // namespace

void WorldScene::Build(engine::Scene& scene, game::LevelsController& levels, const game::InterfaceHits& ui) {
    SceneLook::AddSunAndSettings(scene);
    std::shared_ptr<engine::Texture> atlas = SceneLook::LoadAtlas();
    std::shared_ptr<engine::Material> main = SceneLook::BlockMaterial(atlas);
    std::shared_ptr<engine::Material> translucent = SceneLook::TranslucentMaterial(atlas);
    game::CameraForwardSmooth* smooth = BuildCamera(scene, levels, ui);

    auto* building = scene.CreateObject("Building")->AddComponent<Building>(main, translucent);
    engine::GameObject* worldObject = scene.CreateObject("World");
    worldObject->SetActive(false);
    AddPaintings(*worldObject);
    auto* world = worldObject->AddComponent<game::MeshController>();
    AddBlockTemplates(*world, scene, main, translucent);
    AddMenuPictures(scene, *world);
    AddTemplates(scene, *world);
    world->sequence = building->stream.get();
    world->levels = &levels;
    world->ui = game::Controller::ui;
    world->sound = game::Controller::sound;
    world->ambientMusic = game::Controller::ambient;
    world->cameraSmooth = smooth;
    world->chunkMeshes = building->chunks.get();
    AddLife(scene, *world, levels, *building);
    WorldScenery::Build(scene, *world, *building, main);
    building->sequence->world = world;
    worldObject->SetActive(true);
    // The quality the device keeps (lowered for good on a slow one) holds from the first frame:
    // shadows and the colour pass as well as the scenery's shaders.
    worldObject->AddComponent<QualityBinding>(*world)->Apply(game::LocalSettings::Get().Quality());

    levels.CalculateHoldSpeed();
}

}  // namespace app
