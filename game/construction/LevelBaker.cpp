/*
 * Freezes rows of the building window into static level objects under one container. The window's
 * cells become a solid and a see-through mesh, MakeLevel hangs them on a new object, and the two
 * bake methods then set its height. The order of the container's children stands for height, with
 * the lowest level first; placing history floors and removing old levels both depend on that.
 */
#include "game/construction/LevelBaker.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/BlockPlacement.h"
#include "game/construction/ChunkMesher.h"

namespace game {

namespace {

bool SeenThrough(const MeshBlock& kind) {
    return kind.group == BlockGroup::DOOR || kind.group == BlockGroup::TRANSLUCENT;
}

// Own meshes of the box, each placed by the live rule.
template <class Keep>
void CollectOwnMeshes(const BuildWindow& window, glm::ivec3 from, glm::ivec3 to, Keep keep,
                      std::vector<engine::CombineInstance>& solid, std::vector<engine::CombineInstance>* seeThrough) {
    for (int x = from.x; x < to.x; ++x) {
        for (int row = from.y; row < to.y; ++row) {
            for (int z = from.z; z < to.z; ++z) {
                const BlockInfo& cell = window.Cell(x, row, z);
                // Empty cells and plain cubes drop out here, as the mesher draws the cubes; keep
                // is asked only about cells with an own mesh.
                if (!cell.block || !cell.block->mesh || !keep(x, row, z)) continue;
                // The row itself serves as the height, which matches the window units of the cubes
                // these meshes are merged with.
                engine::CombineInstance instance{cell.block->mesh.get(), BlockPlacement::Settled(cell, row).Matrix()};
                (seeThrough && SeenThrough(*cell.block) ? *seeThrough : solid).push_back(instance);
            }
        }
    }
}

// The limits are the window's sizes, not its last indexes, because box ends are exclusive. A
// negative height becomes 0 and gives an empty box.
glm::ivec3 Clamp(glm::ivec3 at) {
    return glm::clamp(at, glm::ivec3(0), glm::ivec3(BuildWindow::WIDTH, BuildWindow::ROWS, BuildWindow::DEPTH));
}

// The cubes are already in window units, so they join with the identity matrix. The list gains a
// pointer to cubes, so it must not be used after cubes is gone.
engine::MeshData CombineWithCubes(std::vector<engine::CombineInstance>& instances, const engine::MeshData& cubes) {
    instances.push_back({&cubes, glm::mat4(1.0f)});
    return engine::MeshData::Combine(instances);
}

}  // namespace

BakedRows LevelBaker::BakeRows(const BuildWindow& window, int height) {
    glm::ivec3 from(0), to = Clamp({BuildWindow::WIDTH, height, BuildWindow::DEPTH});
    engine::MeshData cubes;
    // No translucent list is handed over, so plain cubes of translucent kinds are not drawn into a
    // baked level.
    ChunkMesher::DrawBox(window, from, to, cubes, nullptr, true);
    std::vector<engine::CombineInstance> solid, seeThrough;
    // Own meshes do not pass through the mesher, so they need this test to match what its inner
    // flag does for cubes.
    auto outside = [&window](int x, int row, int z) { return !window.IsInner(x, row, z); };
    CollectOwnMeshes(window, from, to, outside, solid, &seeThrough);
    BakedRows baked;
    baked.solid = CombineWithCubes(solid, cubes);
    // With nothing see-through the mesh data stays empty, and MakeLevel then adds no glass child.
    if (!seeThrough.empty()) baked.translucent = engine::MeshData::Combine(seeThrough);
    return baked;
}

engine::MeshData LevelBaker::StairsMesh(const BuildWindow& window, glm::ivec3 from, glm::ivec3 to) {
    from = Clamp(from);
    to = Clamp(to);
    engine::MeshData cubes;
    ChunkMesher::DrawBox(window, from, to, cubes, nullptr, false);
    std::vector<engine::CombineInstance> solid;
    CollectOwnMeshes(window, from, to, [](int, int, int) { return true; }, solid, nullptr);
    return CombineWithCubes(solid, cubes);
}

LevelBaker::LevelBaker(engine::GameObject& oldLevels, std::shared_ptr<engine::Material> main,
                       std::shared_ptr<engine::Material> translucent)
    : oldLevels_(&oldLevels), main_(std::move(main)), translucent_(std::move(translucent)) {}

bool LevelBaker::BakeFinishedFloor(const BuildWindow& window, int offset, int level) {
    // Leaves before anything moves, so a repeated call for the same floor does not shift the
    // levels twice. The starting value -1 lets level 0 through.
    if (level <= lastUpperLevel) return false;
    lastUpperLevel = level;
    MakeLevel(window, offset, level);
    if (oldLevels_->ChildCount() > VISIBLE_LEVELS) DestroyLowest();
    // The new level moves too. With offset 5 a level made at y 0 goes to -5 and the one already at
    // -5 goes to -10, which frees the window's space for the next floor.
    for (engine::GameObject* child : oldLevels_->Children()) {
        engine::Transform& transform = child->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() - glm::vec3(0.0f, static_cast<float>(offset), 0.0f));
    }
    return true;
}

// Sets no height; each caller positions the level afterwards.
engine::GameObject* LevelBaker::MakeLevel(const BuildWindow& window, int height, int level) {
    BakedRows baked = BakeRows(window, height);
    engine::Scene& scene = oldLevels_->GetScene();
    engine::GameObject* levelObject = scene.CreateObject("Level " + std::to_string(level), oldLevels_);
    levelObject->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(baked.solid)), main_);
    if (baked.translucent.VertexCount() > 0) {
        engine::GameObject* glass = scene.CreateObject("Translucent", levelObject);
        glass->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(baked.translucent)),
                                                  translucent_);
    }
    return levelObject;
}

// Does not touch lastUpperLevel, so showing old floors has no effect on which finished floor may
// be baked next.
engine::GameObject* LevelBaker::BakeHistoryFloor(const BuildWindow& window, int height, int level) {
    engine::GameObject* levelObject = MakeLevel(window, height, level);
    // Beneath the lowest level, whole rows below it (the new level itself when it is the only one).
    float lowest = std::trunc(oldLevels_->GetChild(0).GetTransform().LocalPosition().y);
    // With the lowest level at -20.4 and a height of 6, trunc gives -20 and the new level goes to
    // -26.
    levelObject->GetTransform().SetLocalPosition({0.0f, lowest - static_cast<float>(height), 0.0f});
    // Keeps the lowest level first. Otherwise the next history floor would be measured from the
    // wrong level and DestroyLowest would remove a higher one.
    levelObject->SetAsFirstSibling();
    return levelObject;
}

// Needs at least one child; both callers check that there are more than VISIBLE_LEVELS. The
// callback runs once for each level removed.
void LevelBaker::DestroyLowest() {
    oldLevels_->GetScene().Destroy(&oldLevels_->GetChild(0));
    if (onLowestDestroyed) onLowestDestroyed();
}

void LevelBaker::SetMaterials(std::shared_ptr<engine::Material> main, std::shared_ptr<engine::Material> translucent) {
    // A null argument keeps the current material, so either one can be changed alone.
    if (main) main_ = std::move(main);
    if (translucent) translucent_ = std::move(translucent);
}

// Loops because history floors are added without a limit check, so several levels may be over the
// limit at once.
void LevelBaker::ClearBottomFloors() {
    while (oldLevels_->ChildCount() > VISIBLE_LEVELS) DestroyLowest();
}

// Destroys the children directly and not through DestroyLowest, so onLowestDestroyed does not run
// here.
void LevelBaker::Clear() {
    while (oldLevels_->ChildCount() > 0) oldLevels_->GetScene().Destroy(&oldLevels_->GetChild(0));
    lastUpperLevel = -1;
}

}  // namespace game
