/*
 * Fits the overlay with the bonus scenes and readies the models they use. Build first points the
 * overlay at the panel parts the scenes share, then adds the scene components to the overlay's own
 * object and fills their prefab fields with templates made by the helpers above it. Chest, glow
 * and coin templates also go to the mesh controller, if there is one. The overlay must exist
 * beforehand, and hasBonusScenes is set at the very end, so an exception on the way leaves the
 * level controller untold.
 */
#include "app/BonusScenes.h"

#include <stdexcept>
#include <string>

#include "app/CharacterModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/bonuses/CakeBonus.h"
#include "game/bonuses/CatBonus.h"
#include "game/bonuses/ChestBonus.h"
#include "game/bonuses/DroneBonus.h"
#include "game/bonuses/DuckgirlBonus.h"
#include "game/bonuses/EndPortalBonus.h"
#include "game/bonuses/HoldManagerBonus.h"
#include "game/bonuses/NewCharacterBonus.h"
#include "game/bonuses/SpeedBonus.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/scene/Bounce.h"
#include "game/scene/Coin2.h"
#include "game/scene/Rotator.h"
#include "game/ui/TutorialController.h"

namespace app {
namespace {

// A part of the overlay's panels that a scene borrows, by its path under the overlay's layer.
template <class T>
T* Part(engine::GameObject& root, const std::string& path) {
    // A missing node and a node without a T end in the same exception, which names the path, so
    // callers can use the result without a null check.
    engine::GameObject* found = root.Find(path);
    T* part = found ? found->GetComponent<T>() : nullptr;
    if (!part) throw std::runtime_error("UI/Panels/overlay: no node '" + path + "' for the bonus scenes");
    return part;
}

void BorrowParts(game::TutorialController& overlay, engine::Scene& scene) {
    // foreground must be set by now, as the part paths below are looked up from it. The canvas
    // alone is searched for in the whole scene.
    engine::GameObject& stage = *overlay.foreground;
    overlay.canvas = scene.Find("OverlayCanvas");
    overlay.rays = Part<engine::UiImage>(stage, "BonusBack/Rays");
    overlay.goldenBack = Part<engine::UiImage>(stage, "BonusBack/Glow");
    overlay.ribbon = Part<engine::UiImage>(stage, "BonusFront/Ribbon");
    overlay.ribbonText = Part<engine::Text>(stage, "BonusFront/Ribbon/Text");
    overlay.coinText = Part<engine::Text>(stage, "BonusFront/CoinText");
    overlay.topText = Part<engine::Text>(stage, "BonusFront/TopText");
    overlay.flash = Part<engine::UiImage>(stage, "BonusFront/Flash");
    overlay.newCharacterText = Part<engine::Text>(stage, "BonusFront/Card/Title");
    overlay.characterNameText = Part<engine::Text>(stage, "BonusFront/Card/Name");
    overlay.characterRank = Part<engine::UiImage>(stage, "BonusFront/Card/Rank");
    overlay.characterLevel = Part<engine::Text>(stage, "BonusFront/Card/Level");
    overlay.characterBoost = Part<engine::Text>(stage, "BonusFront/Card/Boost");
    overlay.characterDescription = Part<engine::Text>(stage, "BonusFront/Card/Description");
}

std::shared_ptr<engine::Mesh> BlockMesh(const std::string& name) {
    // The path also serves as the mesh's name. Each call makes a Mesh of its own, so two templates
    // of the same kind do not share one.
    const std::string path = "Models/Blocks/" + name;
    return std::make_shared<engine::Mesh>(engine::MeshFile::Load(path), path);
}

// An open chest of the block kind `kind`: its body, and the lid on its hinge at the body's back top
// edge (the models "<kind>_body" and "<kind>_lid").
engine::GameObject* OpenChestTemplate(engine::Scene& scene, const std::string& kind,
                                      const std::shared_ptr<engine::Material>& blocks) {
    engine::GameObject* open = scene.CreateTemplate("OpenChest");
    open->AddComponent<engine::MeshRenderer>(BlockMesh(kind + "_body"), blocks);
    engine::GameObject* lid = scene.CreateObject("Lid", open);
    // The hinge is at (0.4375, 0.5625, 0) from the body's origin, written in sixteenths of a unit.
    // It becomes the lid object's own origin, and so the point the lid swings about when that
    // object is turned.
    lid->GetTransform().SetLocalPosition({7.0f / 16.0f, 9.0f / 16.0f, 0.0f});
    lid->AddComponent<engine::MeshRenderer>(BlockMesh(kind + "_lid"), blocks);
    return open;
}

// A mesh of the block models on its own object, a template for the scenes' props.
engine::GameObject* BlockTemplate(engine::Scene& scene, const std::string& name,
                                  const std::shared_ptr<engine::Material>& blocks) {
    engine::GameObject* prop = scene.CreateTemplate(name);
    prop->AddComponent<engine::MeshRenderer>(BlockMesh(name), blocks);
    return prop;
}

// A gold coin, a flattened sphere, drawn on `object`.
void CoinModel(engine::GameObject& object) {
    engine::MeshData disc = engine::Primitives::Sphere(1.0f, 20, 10);
    // Squashes the height only: a point at y = 1 comes down to 0.3 while x and z keep their size.
    // The bounds still describe the round sphere, hence the recalculation.
    for (glm::vec3& p : disc.positions) p.y *= 0.3f;
    disc.RecalculateBounds();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "bonus_coin");
    material->SetColor("_Color", {1.0f, 0.78f, 0.12f, 1.0f});
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(disc, "bonus_coin"), material)->castShadows =
        false;
}

// The coin that hops out of the golden chest in its scene.
engine::GameObject* CoinTemplate(engine::Scene& scene) {
    engine::GameObject* coin = scene.CreateTemplate("BonusCoin");
    CoinModel(*coin);
    coin->AddComponent<game::Coin2>();
    return coin;
}

// A small chest's coin, standing on its edge and turning slowly over the chest.
engine::GameObject* HoveringCoinTemplate(engine::Scene& scene) {
    engine::GameObject* holder = scene.CreateTemplate("ChestCoin");
    // The spin sits on the holder and the tilt on its child, so the turn stays about the holder's
    // upright axis whatever the coin's own angles are.
    holder->AddComponent<game::RotateGoldBlock>()->speedY = 120.0f;
    engine::GameObject* coin = scene.CreateObject("Coin", holder);
    CoinModel(*coin);
    // A quarter turn about x lays the coin's flat axis along z, which stands it on its edge; the
    // scale then brings a length of 1 down to 0.3.
    coin->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    coin->GetTransform().SetLocalScale(glm::vec3(0.3f));
    return holder;
}

// A small chest's glow: a golden halo about the chest's middle. The glow shader lights a surface
// by how far it turns from the eye, so a round shell reads as a halo from every side where a
// box's flat faces would stay almost clear.
engine::GameObject* ChestGlowTemplate(engine::Scene& scene) {
    engine::MeshData shell = engine::Primitives::Sphere(0.95f, 24, 12);
    // Lifts the vertices and not the object, so the glow can be placed at the chest's own origin
    // and still surround its middle: a point at y = 0 ends at 0.45.
    for (glm::vec3& p : shell.positions) p.y += 0.45f;
    shell.RecalculateBounds();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Glow"), "chest_glow");
    material->SetColor("_Color", {1.0f, 0.86f, 0.35f, 0.8f});
    material->SetFloat("_Power", 1.0f);
    engine::GameObject* glow = scene.CreateTemplate("ChestGlow");
    glow->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(shell, "chest_glow"), material)->castShadows =
        false;
    return glow;
}

}  // namespace

void BonusScenes::Build(engine::Scene& scene, game::LevelsController& levels) {
    game::TutorialController* overlay = game::Controller::tutorial;
    if (!overlay) throw std::logic_error("The bonus scenes need the overlay: build the interface first");
    // Comes before any component is added, so a panel lacking one of these nodes stops the build
    // before the overlay's object gains a scene.
    BorrowParts(*overlay, scene);
    engine::GameObject& object = overlay->GetGameObject();
    overlay->catBonus = object.AddComponent<game::CatBonus>();
    overlay->catBonus->catPrefab = CharacterModels::Template(scene, "cat", game::NpcType::CAT);
    overlay->chestBonus = object.AddComponent<game::ChestBonus>();
    overlay->chestBonus->coinPrefab = CoinTemplate(scene);
    // The chest models are drawn with the mesh controller's block material, so without a
    // controller they are left out and openPrefab is not set here.
    if (game::MeshController* world = game::Controller::mesh) {
        overlay->chestBonus->openPrefab = OpenChestTemplate(scene, "golden_chest", world->customBlocksMain);
        // Keyed by block kind, one open form for each of the two chests. The golden one here is a
        // separate template from the one given to chestBonus above.
        for (const char* kind : {"chest", "golden_chest"}) {
            world->openChests[kind] = OpenChestTemplate(scene, kind, world->customBlocksMain);
        }
        world->chestGlow = ChestGlowTemplate(scene);
        world->chestCoin = HoveringCoinTemplate(scene);
    }
    overlay->endPortalBonus = object.AddComponent<game::EndPortalBonus>();
    overlay->endPortalBonus->npcPrefab = CharacterModels::Template(scene, "human", game::NpcType::HUMAN);
    if (game::MeshController* world = game::Controller::mesh) {
        engine::GameObject* eye = BlockTemplate(scene, "end_portal_eye", world->customBlocksMain);
        // Only the eye gets a Bounce; the void below stays a plain mesh.
        eye->AddComponent<game::Bounce>();
        overlay->endPortalBonus->eyePrefab = eye;
        overlay->endPortalBonus->voidPrefab = BlockTemplate(scene, "end_portal_void", world->customBlocksMain);
    }
    overlay->cakeBonus = object.AddComponent<game::CakeBonus>();
    overlay->cakeBonus->cake = Part<engine::UiImage>(*overlay->foreground, "BonusFront/Cake");
    overlay->droneBonus = object.AddComponent<game::DroneBonus>();
    overlay->duckgirlBonus = object.AddComponent<game::DuckgirlBonus>();
    overlay->newCharacterBonus = object.AddComponent<game::NewCharacterBonus>();
    // Reuses the human and cat templates, so endPortalBonus and catBonus have to be filled before
    // this point.
    overlay->newCharacterBonus->npcPrefab = overlay->endPortalBonus->npcPrefab;
    overlay->newCharacterBonus->catPrefab = overlay->catBonus->catPrefab;
    overlay->speedBonus = object.AddComponent<game::SpeedBonus>();
    overlay->holdManagerBonus = object.AddComponent<game::HoldManagerBonus>();
    levels.hasBonusScenes = true;
}

}  // namespace app
