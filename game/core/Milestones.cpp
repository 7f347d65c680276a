/*
 * Keeps one table of milestones, which Table hands out read-only and Name fills with text in
 * place.
 */
#include "game/core/Milestones.h"

#include "game/foundation/Localization.h"

namespace game {
namespace {

std::array<std::array<Milestones::Milestone, 3>, 2>& Spans() {
    // Built on the first call. Each record gives start, end and id; its reward stays at the
    // default 10 and its name is empty until Name runs.
    static std::array<std::array<Milestones::Milestone, 3>, 2> milestones = {{
        {{{0, 300, Milestones::CLOUDS}, {300, 600, Milestones::SPACE}, {600, 1000, Milestones::MOON}}},
        {{{0, 300, Milestones::MOON_ATMOSPHERE}, {300, 600, Milestones::MOON_ORBIT}, {600, 1000, Milestones::MARS}}},
    }};
    return milestones;
}

}  // namespace

const std::array<std::array<Milestones::Milestone, 3>, 2>& Milestones::Table() { return Spans(); }

void Milestones::Name(const Localization& words) {
    for (auto& location : Spans()) {
        for (Milestone& milestone : location) milestone.name = words.GetMilestoneName(milestone.id);
    }
}

}  // namespace game
