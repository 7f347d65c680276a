#pragma once

#include <array>
#include <string>

namespace game {

class Localization;

// The spans of floors of each location whose end pays gems.
class Milestones {
public:
    struct Milestone {
        int start = 0;
        int end = 0;  // the floor count at which the milestone is completed
        int id = 0;
        int reward = 10;
        std::string name;
    };

    static constexpr int CLOUDS = 1, SPACE = 2, MOON = 3, MOON_ATMOSPHERE = 4, MOON_ORBIT = 5, MARS = 6;

    // Three milestones per location index (0 the Earth, 1 the Moon), in order. The records stay in
    // place for the whole run, so pointers to them may be kept.
    static const std::array<std::array<Milestone, 3>, 2>& Table();
    // Gives every milestone its name in the player's language.
    static void Name(const Localization& words);
};

}  // namespace game
