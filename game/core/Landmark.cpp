/*
 * Keeps one changeable set of landmark records behind the read-only view that All returns. Name
 * writes the texts into those same records, so a pointer taken earlier sees them too.
 */
#include "game/core/Landmark.h"

#include "game/foundation/Localization.h"

namespace game {
namespace {

std::array<std::vector<Landmark>, 2>& Landmarks() {
    // Built on the first call. The entries give only height and id, so the reward stays at its
    // default of 2.
    static std::array<std::vector<Landmark>, 2> all = {{
        {
            {14, Landmark::PISA},
            {24, Landmark::BIG_BEN},
            {35, Landmark::PYRAMID},
            {46, Landmark::SPACE_NEEDLE},
            {81, Landmark::EIFFEL},
            {103, Landmark::EMPIRE},
            {135, Landmark::WORLD_TRADE_CENTER},
            {158, Landmark::SHANGHAI},
            {207, Landmark::BURJ_KHALIFA},
        },
        {},
    }};
    return all;
}

}  // namespace

const std::array<std::vector<Landmark>, 2>& Landmark::All() { return Landmarks(); }

void Landmark::Name(const Localization& words) {
    for (auto& location : Landmarks()) {
        for (Landmark& landmark : location) {
            landmark.name = words.GetMilestoneName(landmark.id);
            landmark.description = words.GetMilestoneDescription(landmark.id);
        }
    }
}

}  // namespace game
