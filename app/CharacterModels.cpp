/*
 * Turns a rig's JSON into a tree of scene objects with an animator on the root. Figure and
 * Template both go through BuildFigure, which adds the parts first and then the clips; they differ
 * in the root, an ordinary object or a template, and in the Bounce and Npc that only Template
 * adds. GlowTemplate stands apart and shapes a halo from a sphere.
 */
#include "app/CharacterModels.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFile.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "game/scene/Bounce.h"
#include "game/scene/Npc.h"

namespace app {

namespace {

glm::vec3 ReadPosition(const engine::JsonValue& part, const std::string& where) {
    const engine::JsonValue& at = part.at("position");
    // Anything but exactly three entries is refused, and the message carries the rig path and part
    // name passed in as where.
    if (!at.is_array() || at.size() != 3) throw engine::JsonError(where + ": position: expected three numbers");
    return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}

void AddParts(engine::Scene& scene, engine::GameObject& root, const engine::JsonValue& parts, const std::string& where) {
    std::map<std::string, engine::GameObject*> made;
    for (const engine::JsonValue& part : parts) {
        const std::string name = part.at("name").get<std::string>();
        const std::string parent = part.value("parent", std::string());
        // Finds a parent only among the parts already made, so a rig must list parents first: an
        // arm with parent "body" hangs from the body if it comes later in the list, and from the
        // root if it comes earlier. A part that names no parent also goes to the root.
        auto above = made.find(parent);
        engine::GameObject* object = scene.CreateObject(name, above == made.end() ? &root : above->second);
        object->GetTransform().SetLocalPosition(ReadPosition(part, where + ": part '" + name + "'"));
        const std::string mesh = part.at("mesh").get<std::string>();
        object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::MeshFile::Load(mesh), mesh),
                                                   nullptr);
        // A repeated name takes over the entry, so children listed later hang from the newer part.
        made[name] = object;
    }
}

// The parts of a rig under `root` and the animator that plays its clips.
void BuildFigure(engine::Scene& scene, engine::GameObject& root, const std::string& kind) {
    const std::string rig = "Models/Characters/Rigs/" + kind;
    const engine::JsonValue json = engine::Resources::LoadJson(rig);
    AddParts(scene, root, json.at("parts"), rig);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->clips = std::make_shared<const std::vector<engine::AnimationClip>>(
        engine::AnimationClip::ReadAll(json.at("clips"), rig));
}

}  // namespace

engine::GameObject* CharacterModels::Figure(engine::Scene& scene, const std::string& kind, engine::GameObject* parent) {
    engine::GameObject* root = scene.CreateObject(kind, parent);
    BuildFigure(scene, *root, kind);
    return root;
}

engine::GameObject* CharacterModels::Template(engine::Scene& scene, const std::string& kind, game::NpcType type) {
    engine::GameObject* root = scene.CreateTemplate(kind);
    BuildFigure(scene, *root, kind);
    root->AddComponent<game::Bounce>();
    root->AddComponent<game::Npc>()->type = type;
    return root;
}

engine::GameObject* CharacterModels::GlowTemplate(engine::Scene& scene) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Glow"), "glow");
    material->SetColor("_Color", {1.0f, 0.86f, 0.35f, 0.55f});
    engine::GameObject* glow = scene.CreateTemplate("Glow");
    // Centred half a cell up, so the figure stands in the middle of its halo.
    auto mesh = engine::Primitives::Sphere(0.25f, 24, 12);
    // Raising the vertices leaves the object's own origin where it is. The bounds are then made
    // anew, or they would still describe the sphere at its old height.
    for (glm::vec3& p : mesh.positions) p.y += 0.2f;
    mesh.RecalculateBounds();
    auto* renderer = glow->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(mesh, "glow"), material);
    renderer->castShadows = false;
    return glow;
}

}  // namespace app
