#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace game {

class NewLevel;

// The lines that rise in when a floor is finished (the floor number, its tier and layout, the
// income multiplier before and after, and the player's standing) or a floor type evolves (its
// name and its new tier), one line every 0.2 seconds on the display's four rising lines.
class FloorTexts : public engine::Component {
public:
    static constexpr float LINE_GAP = 0.2f;
    static constexpr float WRAPPED_OFFSET = -50.0f;  // lines under a two-row tier line stand lower
    static constexpr const char* EVOLVE_COLOR = "#CD49FF";

    // The four lines, set by the scene.
    std::array<NewLevel*, 4> lines{};

    // A floor was finished: `levelsCount` is its number, `tierLocation` the location's tier-name
    // key, `layout` and `tier` the names of the floor's layout and tier.
    void EndOfTheLevel(int levelsCount, std::string tierLocation, std::string layout, std::string tier);
    // A floor type evolved to the tier `tierName`.
    void Evolve(int floorTypeIndex, std::string tierName, std::string tierLocation);

    // The multiplier line: the level multiplier before and after floor `levelsCount`.
    static std::string MultiplierLine(int levelsCount);
    // The standing as the "better than" line writes it: at most two decimals, no trailing zeros,
    // rounded toward the player's side of one half ("12.35", "98.76", "100").
    static std::string BetterThanPercent(float rank);

private:
    engine::Routine FloorBuilt(int levelsCount, std::string tierLocation, std::string layout, std::string tier);
    engine::Routine Evolved(int floorTypeIndex, std::string tierName, std::string tierLocation);
};

}  // namespace game
