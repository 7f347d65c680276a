#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// One language's localization table, filled from its JSON by field name.
struct StringsMap {
    using Texts = std::unordered_map<std::string, std::string>;

    Texts layouts;                       // displayed layout names by layout name
    std::map<std::string, Texts> tiers;  // by location key ("earth", "moon"): tier names by game-data tier
    std::vector<std::string> descriptions;
    std::vector<std::string> types;
    std::vector<std::string> types_short;
    std::unordered_map<int, std::string> milestone_name;  // milestones and landmarks by id
    std::unordered_map<int, std::string> milestone_description;
    std::vector<std::string> ranks;
    Texts characters_name;
    Texts characters_description;
    Texts ui;
    std::unordered_map<std::string, std::vector<std::string>> plurals;  // forms by plural class
    std::unordered_map<std::string, Texts> cases;
};

}  // namespace game
