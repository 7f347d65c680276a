/*
 * Builds a scene in which characters can be spawned and walked over small floors made by hand. The
 * constructor resets the shared clock and random generator, fills the table of blocks, and
 * configures the controller while its owner is switched off, so it wakes with its prefabs, host
 * and blocks in place. A test then hands the controller a floor from Floor and calls Spawn for the
 * characters it needs. Path searches finish on an executor, so a test that depends on a path calls
 * Deliver, while Run just lets game time pass.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/FloorType.h"
#include "game/scene/NpcController.h"
#include "tests/support/FakeBlockWorldHost.h"
#include "tests/support/FakeSkins.h"

namespace game {

// A character controller on small hand-made floors, with templates of a figure (an animator and
// two renderers) and a glow, a recording skins controller and scripted character places.
class NpcFixture : public ::testing::Test {
protected:
    // A power of two, so the step is exact in binary and 64 frames add up to one second without
    // rounding.
    static constexpr double DT = 1.0 / 64.0;

    NpcFixture() : app(scene) {
        // The clock and the random generator outlive a single test, so both are put back to a
        // known state before anything here draws or counts.
        engine::Time::Reset();
        engine::Random::Shared().Seed(21);
        for (const char* name : {"wall", "oak_door", "red_bed", "rug", "error"}) blocks[name] = std::make_shared<MeshBlock>();
        blocks["wall"]->group = BlockGroup::SOLID;
        blocks["oak_door"]->group = BlockGroup::DOOR;
        blocks["oak_door"]->type = BlockModelType::DOOR;
        blocks["red_bed"]->group = BlockGroup::FURNITURE;
        blocks["rug"]->group = BlockGroup::FURNITURE;
        blocks["rug"]->walkthrough = true;
        glow = scene.CreateTemplate("Glow");
        engine::GameObject* owner = scene.CreateObject("Npcs");
        // Kept off until all the fields below are set; switching it on first would start the
        // controller without prefabs or blocks.
        owner->SetActive(false);
        npcs = owner->AddComponent<NpcController>();
        npcs->npcPrefab = Figure("Npc");
        npcs->catPrefab = Figure("Cat");
        npcs->cowPrefab = Figure("Cow");
        MutableTemplate(npcs->cowPrefab)->GetComponent<Npc>()->type = NpcType::COW;  // its pace is a cow's from the start
        npcs->glowSpherePrefab = glow;
        npcs->levels = &host;
        npcs->blocks = &blocks;
        owner->SetActive(true);
    }

    // The cast is well defined because Figure creates the templates as non-const objects.
    static engine::GameObject* MutableTemplate(const engine::GameObject* figure) {
        return const_cast<engine::GameObject*>(figure);
    }
    engine::GameObject* Figure(const char* name) {
        engine::GameObject* figure = scene.CreateTemplate(name);
        figure->AddComponent<Npc>();
        figure->AddComponent<engine::Animator>();
        scene.CreateObject("body", figure)->AddComponent<engine::MeshRenderer>();
        scene.CreateObject("head", figure)->AddComponent<engine::MeshRenderer>();
        return figure;
    }

    // A floor with tiles on the given rectangle and blocks named from the palette.
    struct Placed {
        const char* name;
        int x, y, z, d = 0;
    };
    // Both corners are included, and the y of each corner is the floor's z: from {0, 5} to {12, 5}
    // gives 13 tiles in the row z = 5.
    std::shared_ptr<FloorType> Floor(glm::ivec2 from, glm::ivec2 to, const std::vector<Placed>& placed,
                                     const std::string& layout = "hall", int index = 0) {
        auto floor = std::make_shared<FloorType>(glm::ivec3(30, 5, 30));
        for (int x = from.x; x <= to.x; ++x)
            for (int z = from.y; z <= to.y; ++z) floor->floorMap[x][z] = 1;
        auto palette = std::make_shared<Palette>();
        for (const Placed& p : placed) {
            palette->palette.push_back(p.name);
            // Each placed block gets a palette entry of its own, even when a name repeats, so the
            // id is the index just pushed: 0 for the first, 1 for the second.
            BlockType cell{.id = static_cast<int>(palette->palette.size()) - 1, .x = p.x, .y = p.y, .z = p.z, .d = p.d};
            // An unknown name borrows the wall's block but keeps its own name in the BlockInfo.
            // Asking count first avoids operator[] inserting a null entry.
            auto kind = blocks.count(p.name) ? blocks[p.name] : blocks["wall"];
            // The name decides, not the block's group: a door goes in with the furniture.
            Dict& category = std::string(p.name) == "wall" ? floor->outerWalls : floor->furniture;
            category.Set(p.x, p.y, p.z, BlockInfo(kind, cell, p.name, false));
        }
        floor->palette = PaletteSettings(palette, "t", "p");
        floor->settings = std::make_shared<FloorSettings>(layout, "p", 0, false, false, 0, 0, false);
        floor->index = index;
        return floor;
    }

    // Hands over the searches that are done: waits for the executor, then one frame.
    void Deliver() {
        // Without this wait, whether a path arrives in the next frame would depend on thread
        // timing.
        npcs->WaitForSearches();
        app.RunFrame(DT);
    }
    void Run(double seconds) {
        // Adding a half rounds to the nearest frame: 0.12 s is 7.68 steps and runs 8 frames.
        for (int i = 0; i < static_cast<int>(seconds / DT + 0.5); ++i) app.RunFrame(DT);
    }
    Npc* Spawn(int x, int z, const std::string& name = "npc", const std::string& skin = {}) {
        Npc* npc = npcs->GenerateNpcInRandomPlaceWithTarget(x, 1, z, name, skin);
        npc->GetGameObject().SetActive(true);
        return npc;
    }
    static int Active(const Pool<Npc>& pool) {
        int n = 0;
        for (const Npc* npc : pool) n += npc->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    // Declared before app, which is constructed from it and destroyed before it.
    engine::Scene scene;
    engine::Application app;
    std::unordered_map<std::string, std::shared_ptr<MeshBlock>> blocks;
    FakeBlockWorldHost host;
    FakeSkins skinsFake;
    engine::GameObject* glow;
    NpcController* npcs;
};

}  // namespace game
