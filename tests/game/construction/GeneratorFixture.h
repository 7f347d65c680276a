/*
 * Gives generator tests a complete small world without loading files. The constructor fills the
 * resources and points the generator, the sequence and the resources' range function at one random
 * source, so all draws come from a single seeded stream. A test then registers a layout with
 * AddLayout, describes its placement with Look and passes that to the generator.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/Sequence.h"
#include "game/foundation/ResourcesController.h"
#include "tests/game/construction/ConstructionFixture.h"

namespace game::testing {

// Game data for placing layouts: one palette "p" of tier "t0" naming the kinds below, layouts
// registered by the tests, and a generator with its sequence and a seeded random source.
struct GeneratorFixture {
    ResourcesController data;
    // The fixed seed makes runs repeatable, and a test can replay the draws with a second source
    // of the same seed.
    engine::Random random{12345};
    MapGenerator map;
    // Takes the generator, so it has to be declared after it.
    Sequence sequence{map};
    std::shared_ptr<MeshBlock> tile = PlainKind();
    std::shared_ptr<MeshBlock> wall = PlainKind();
    std::shared_ptr<MeshBlock> sofa = Kind(BlockModelType::CUSTOM, BlockGroup::FURNITURE, true);
    std::shared_ptr<MeshBlock> chest = Kind(BlockModelType::CUSTOM, BlockGroup::FURNITURE, true);
    std::shared_ptr<MeshBlock> npc = Kind(BlockModelType::NPC, BlockGroup::NPC);
    std::shared_ptr<MeshBlock> error = PlainKind();

    // Palette ids.
    static constexpr int TILE = 0, WALL = 1, SOFA = 2, CHEST = 3, NPC = 4, UNKNOWN = 5;

    GeneratorFixture() {
        chest->chest = true;
        auto palette = std::make_shared<Palette>();
        // A cell's id is an index into this list. The last name is not among the blocks set below,
        // so UNKNOWN is a valid id that leads to no kind.
        palette->palette = {"tile", "wall", "sofa", "chest", "npc", "no such block"};
        data.palettes["p"] = palette;
        data.palettes["q"] = palette;
        data.allPalettes.order = {"t0"};
        data.allPalettes.tiers = {{"t0", Tier{{"p", "q"}, std::nullopt}}};
        data.allLayouts.order = {"homes"};
        data.allLayouts.types = {{"homes", {"flat", "tower"}}};
        // Captures this, and the generator keeps pointers to members, so a copied fixture would
        // still use the original's data.
        data.randomRange = [this](int min, int max) { return random.Range(min, max); };
        map.resources = &data;
        map.random = &random;
        sequence.random = &random;
        map.SetBlocks({{"tile", tile}, {"wall", wall}, {"sofa", sofa}, {"chest", chest}, {"npc", npc}, {"error", error}});
    }

    // Stores a copy, replacing an earlier layout of that name, so later changes to the caller's
    // floor have no effect.
    void AddLayout(const std::string& name, const Floor& floor) { data.floors[name] = std::make_shared<Floor>(floor); }

    static BlockType Cell(int id, int x, int y, int z, int d = 0) {
        BlockType cell;
        cell.id = id;
        cell.x = x;
        cell.y = y;
        cell.z = z;
        cell.d = d;
        return cell;
    }

    // A layout of the given size whose floor tiles cover the whole rectangle.
    static Floor Slab(glm::ivec3 size) {
        Floor floor;
        floor.size = size;
        for (int x = 0; x < size.x; ++x) {
            for (int z = 0; z < size.z; ++z) floor.layout.floor.push_back(Cell(TILE, x, 0, z));
        }
        return floor;
    }

    static std::shared_ptr<FloorSettings> Look(const std::string& layout, int deg = 0, bool flipX = false,
                                               bool flipZ = false, bool randomOffset = false) {
        return std::make_shared<FloorSettings>(layout, "p", deg, flipX, flipZ, 0, 0, randomOffset);
    }
};

}  // namespace game::testing
