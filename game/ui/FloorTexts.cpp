/*
 * Plays the lines that announce a finished floor or an evolved floor type. Each public call starts
 * a routine that shows its lines in order, LINE_GAP seconds apart. A finished floor gets three
 * lines plus a fourth when the player has a rank; an evolution gets two.
 */
#include "game/ui/FloorTexts.h"

#include <cmath>
#include <utility>

#include "engine/ui/Text.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/services/Leaderboards.h"
#include "game/ui/NewLevel.h"

namespace game {

std::string FloorTexts::MultiplierLine(int levelsCount) {
    return "x" + Extensions::ToKMB(LevelsController::GetMultiplier(levelsCount - 1), true) +
           "<sprite=0><sprite=1><color=#6CEC80>x" + Extensions::ToKMB(LevelsController::GetMultiplier(levelsCount), true) +
           "</color><sprite=0>";
}

// The rank is a share of one, counted in hundredths of a percent: 0.12345 becomes 1234.5, is
// rounded up to 1235 and gives "12.35", while 0.98765 is rounded down to 9876 and gives "98.76".
std::string FloorTexts::BetterThanPercent(float rank) {
    double scaled = static_cast<double>(rank) * 10000.0;
    long hundredths = static_cast<long>(rank > 0.5f ? std::floor(scaled) : std::ceil(scaled));
    std::string text = std::to_string(hundredths / 100);
    long fraction = hundredths % 100;
    if (fraction == 0) return text;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    // The tens digit is written even when zero, so 1205 gives "12.05", while 1250 gives "12.5".
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    return text;
}

void FloorTexts::EndOfTheLevel(int levelsCount, std::string tierLocation, std::string layout, std::string tier) {
    StartRoutine(FloorBuilt(levelsCount, std::move(tierLocation), std::move(layout), std::move(tier)));
}

void FloorTexts::Evolve(int floorTypeIndex, std::string tierName, std::string tierLocation) {
    StartRoutine(Evolved(floorTypeIndex, std::move(tierName), std::move(tierLocation)));
}

// The strings are taken by value because the routine reads them after its waits, when the caller's
// own may be gone.
engine::Routine FloorTexts::FloorBuilt(int levelsCount, std::string tierLocation, std::string layout,
                                       std::string tier) {
    lines[0]->Show(LocalizationHelper::GetFloorIsBuiltPhrase(levelsCount), 0.0f);
    co_await engine::WaitForSeconds(LINE_GAP);
    lines[1]->Show(LocalizationHelper::GetFloorTierPhrase(tier, tierLocation, layout), 0.0f);
    co_await engine::WaitForSeconds(LINE_GAP);
    // The row count is read once the tier line has its text; both later lines share the offset.
    float offset = lines[1]->Label().LineCount() > 1 ? WRAPPED_OFFSET : 0.0f;
    lines[2]->Show(MultiplierLine(levelsCount), offset);
    float rank = Leaderboards::UserRank();
    // A rank of exactly zero ends the sequence without the standing line.
    if (rank == 0.0f) co_return;
    co_await engine::WaitForSeconds(LINE_GAP);
    const std::string& format = Controller::localization->BETTER_THAN;
    lines[3]->Show(LocalizationHelper::Format(format, {BetterThanPercent(rank)}), offset);
}

engine::Routine FloorTexts::Evolved(int floorTypeIndex, std::string tierName, std::string tierLocation) {
    lines[0]->Show(LocalizationHelper::GetTypeNameBeforeIsNowPhrase(floorTypeIndex, EVOLVE_COLOR), 0.0f);
    co_await engine::WaitForSeconds(LINE_GAP);
    lines[1]->Show(LocalizationHelper::GetTypeTierPhrase(tierName, tierLocation), 0.0f);
}

}  // namespace game
