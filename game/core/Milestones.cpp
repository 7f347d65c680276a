#include "game/core/Milestones.h"

namespace game {

const std::array<std::array<Milestones::Milestone, 3>, 2>& Milestones::Table() {
    static const std::array<std::array<Milestone, 3>, 2> milestones = {{
        {{{0, 300, CLOUDS}, {300, 600, SPACE}, {600, 1000, MOON}}},
        {{{0, 300, MOON_ATMOSPHERE}, {300, 600, MOON_ORBIT}, {600, 1000, MARS}}},
    }};
    return milestones;
}

}  // namespace game
