// The characters of the building played in the whole game: each drops in like a block and, once
// down, stands and walks on the floor's landed tiles, never above or beside them.
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "game/construction/Sequence.h"
#include "game/scene/Bounce.h"
#include "game/scene/Npc.h"
#include "game/scene/NpcController.h"
#include "tests/support/HeadlessGame.h"

namespace {

class CharactersOnTheFloorScenario : public tests::HeadlessGame {
protected:
    CharactersOnTheFloorScenario() {
        commandLine.autoplay = true;
        commandLine.blocksPerClick = 8;  // many blocks and characters in the air at once
    }

    // Every character out and down: where it stands, and whether a landed block is under its feet.
    struct Census {
        int down = 0;
        int dropping = 0;
        std::ostringstream unsupported;
    };

    void Count(Census& census) const {
        const game::BuildWindow& window = game::Controller::sequence->window;
        const auto* npcs = scene->FindObjectOfType<game::NpcController>();
        for (const game::Pool<game::Npc>* pool : {&npcs->HumanPool(), &npcs->CatPool(), &npcs->CowPool()}) {
            for (const game::Npc* npc : *pool) {
                if (!npc->GetGameObject().ActiveInHierarchy()) continue;
                const auto* drop = npc->GetGameObject().GetComponent<game::Bounce>();
                if (drop && drop->IsRunning()) {
                    ++census.dropping;
                    continue;
                }
                ++census.down;
                const glm::vec3 at = npc->GetTransform().Position();
                const int x = static_cast<int>(std::lround(at.x)), z = static_cast<int>(std::lround(at.z));
                const int row = static_cast<int>(std::lround(at.y));
                const bool onARow = std::abs(at.y - static_cast<float>(row)) < 1e-3f;
                const bool tile = game::BuildWindow::Contains(x, row - 1, z) && window.Cell(x, row - 1, z).block;
                if (!onARow || !tile) census.unsupported << " (" << at.x << ", " << at.y << ", " << at.z << ")";
            }
        }
    }
};

TEST_F(CharactersOnTheFloorScenario, EveryCharacterDownStandsOnALandedTileOfItsFloor) {
    Census census;
    ASSERT_TRUE(RunUntil(
        [&] {
            Count(census);
            return Levels().levelsCount >= 5;
        },
        60 * 60 * 30))
        << "the autoplayer built " << Levels().levelsCount << " floors";
    EXPECT_GT(census.dropping, 0) << "characters drop in from above";
    EXPECT_GT(census.down, 100) << "characters were down on their floors";
    EXPECT_EQ(census.unsupported.str(), "") << "characters down but not on a tile";
}

}  // namespace
