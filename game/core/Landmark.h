#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/Milestones.h"

namespace game {

class Localization;

// A famous building whose height on a location pays gems when the building reaches it.
class Landmark {
public:
    int height = 0;  // the floor count at which it is reached
    int id = 0;      // 200 and up; the icon index is id - 200
    int reward = 2;
    std::string name;
    std::string description;

    static constexpr int PISA = 200, BIG_BEN = 201, PYRAMID = 202, SPACE_NEEDLE = 203, EIFFEL = 204, EMPIRE = 205,
                         WORLD_TRADE_CENTER = 206, SHANGHAI = 207, BURJ_KHALIFA = 208;
    static constexpr int FIRST_ID = PISA;

    // The landmarks per location index (0 the Earth, 1 the Moon), in order of height. The records
    // stay in place for the whole run, so pointers to them may be kept.
    static const std::array<std::vector<Landmark>, 2>& All();
    // Gives every landmark its name and description in the player's language.
    static void Name(const Localization& words);

    // Where the landmark lies along a milestone's span, 0 at its start and 1 at its end.
    float MilestoneHeight(const Milestones::Milestone& milestone) const {
        return static_cast<float>(height - milestone.start) / static_cast<float>(milestone.end - milestone.start);
    }
};

}  // namespace game
