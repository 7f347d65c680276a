// The main thread's share of a frame with walking characters: twenty people walk a 30 x 30 floor of
// rooms while new walks are asked for every frame, so searches are always in flight on the path
// search's own thread. The CPU column is the main thread's time per frame (the target is under
// 0.2 ms); "searched" counts the walks delivered per frame, all of them planned off the main thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/FloorType.h"
#include "game/scene/Npc.h"
#include "game/scene/NpcController.h"
#include "tests/support/FakeBlockWorldHost.h"
#include "tests/support/FakeSkins.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int WALKERS = 20;

// A floor of tiles over the whole grid, parted into four rooms by two walls with a door gap in each
// half, and a bed and a rug in every room.
std::shared_ptr<game::FloorType> Rooms(std::unordered_map<std::string, std::shared_ptr<game::MeshBlock>>& blocks) {
    auto floor = std::make_shared<game::FloorType>(glm::ivec3(30, 5, 30));
    for (int x = 0; x < 30; ++x)
        for (int z = 0; z < 30; ++z) floor->floorMap[x][z] = 1;
    auto palette = std::make_shared<game::Palette>();
    auto place = [&](const char* name, int x, int z, int d = 0) {
        palette->palette.push_back(name);
        game::BlockType cell{.id = static_cast<int>(palette->palette.size()) - 1, .x = x, .y = 1, .z = z, .d = d};
        game::Dict& category = std::string(name) == "wall" ? floor->outerWalls : floor->furniture;
        category.Set(x, 1, z, game::BlockInfo(blocks[name], cell, name, false));
    };
    for (int i = 0; i < 30; ++i) {
        if (i != 7 && i != 22) {
            place("wall", 15, i);
            place("wall", i, 15);
        }
    }
    for (int room = 0; room < 4; ++room) {
        int x = room % 2 == 0 ? 3 : 18, z = room < 2 ? 3 : 18;
        place("red_bed", x, z, 90);
        place("rug", x + 5, z + 5);
    }
    floor->palette = game::PaletteSettings(palette, "t", "p");
    floor->settings = std::make_shared<game::FloorSettings>("hall", "p", 0, false, false, 0, 0, false);
    return floor;
}

engine::GameObject* Figure(engine::Scene& scene, const char* name) {
    engine::GameObject* figure = scene.CreateTemplate(name);
    figure->AddComponent<game::Npc>();
    figure->AddComponent<engine::Animator>();
    scene.CreateObject("body", figure)->AddComponent<engine::MeshRenderer>();
    scene.CreateObject("head", figure)->AddComponent<engine::MeshRenderer>();
    return figure;
}

void BM_FrameWithWalkingCharacters(benchmark::State& state) {
    engine::Time::Reset();
    engine::Random::Shared().Seed(7);
    engine::Scene scene;
    engine::Application app(scene);
    game::FakeBlockWorldHost host;
    game::FakeSkins skins;
    std::unordered_map<std::string, std::shared_ptr<game::MeshBlock>> blocks;
    for (const char* name : {"wall", "red_bed", "rug", "error"}) blocks[name] = std::make_shared<game::MeshBlock>();
    blocks["wall"]->group = game::BlockGroup::SOLID;
    blocks["red_bed"]->group = game::BlockGroup::FURNITURE;
    blocks["rug"]->group = game::BlockGroup::FURNITURE;
    blocks["rug"]->walkthrough = true;

    engine::GameObject* owner = scene.CreateObject("Npcs");
    owner->SetActive(false);
    auto* npcs = owner->AddComponent<game::NpcController>();
    npcs->npcPrefab = Figure(scene, "Npc");
    npcs->catPrefab = Figure(scene, "Cat");
    npcs->cowPrefab = Figure(scene, "Cow");
    npcs->glowSpherePrefab = scene.CreateTemplate("Glow");
    npcs->levels = &host;
    npcs->blocks = &blocks;
    owner->SetActive(true);
    npcs->GenerateMapAndFreeCellsByBlockSequence(*Rooms(blocks));

    std::vector<game::Npc*> walkers;
    for (int i = 0; i < WALKERS; ++i) {
        const glm::vec2 start = npcs->cells[static_cast<std::size_t>(i * 37) % npcs->cells.size()];
        game::Npc* npc = npcs->GenerateNpcInRandomPlaceWithTarget(static_cast<int>(start.x), 1, static_cast<int>(start.y),
                                                                  "npc", {});
        npc->GetGameObject().SetActive(true);
        walkers.push_back(npc);
    }
    npcs->WaitForSearches();
    app.RunFrames(60, FRAME);  // every walker on its way

    long asked = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        // Two walkers a frame change their minds: their new walks are searched while frames go on.
        for (int i = 0; i < 2; ++i, ++next) {
            game::Npc* npc = walkers[next % walkers.size()];
            const glm::vec2 at = npcs->cells[(next * 13) % npcs->cells.size()];
            npcs->RegenerateNewPath(*npc, at);
            ++asked;
        }
        app.RunFrame(FRAME);
    }
    npcs->WaitForSearches();
    state.counters["searched"] = benchmark::Counter(static_cast<double>(asked) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithWalkingCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
