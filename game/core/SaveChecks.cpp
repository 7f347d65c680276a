/*
 * Refuses a decoded save whose values the game cannot hold, by throwing at the first bad one.
 * Check tests the values of the root itself, then passes each location with its place in the list
 * to CheckLocation, whose errors all go through Fail so that they name the location.
 */
#include "game/core/SaveChecks.h"

#include <cmath>
#include <string>

#include "game/core/ByteReader.h"

namespace game {
namespace {

[[noreturn]] void Fail(int location, const std::string& what) {
    throw SaveFormatError("location " + std::to_string(location) + ": " + what);
}

// The finite test is needed beside the sign test: NaN < 0 is false, so NaN would otherwise pass.
void CheckAmount(int location, double amount, const char* what) {
    if (!std::isfinite(amount) || amount < 0) Fail(location, std::string(what) + " " + std::to_string(amount));
}

void CheckLocation(int position, const LocationSettings& location) {
    if (location.index != position) Fail(position, "holds index " + std::to_string(location.index));
    CheckAmount(position, location.points, "coins");
    for (double amount : location.resources) CheckAmount(position, amount, "resource");
    for (const FloorTypeSettingsV2& type : location.floorTypes) {
        // The file's 16-bit field can carry tiers up to 65535, so the range is narrowed here: 200
        // passes, 201 is refused.
        if (type.tier < 0 || type.tier > SaveChecks::MAX_TIER) Fail(position, "tier " + std::to_string(type.tier));
        if (type.pump < 0 || type.pump > SaveChecks::MAX_PUMP) Fail(position, "pump " + std::to_string(type.pump));
    }
    for (int code : location.nextFloors) {
        if (code < -2 || code > 7) Fail(position, "queue code " + std::to_string(code));
    }
    if (location.lastFloorCount < 0) Fail(position, "position " + std::to_string(location.lastFloorCount));
    for (const FloorSettings& floor : location.floorsHistory) {
        // Only emptiness is tested here; whether the names exist is left to CheckNames, which
        // needs the game data.
        if (floor.layoutName.empty() || floor.paletteName.empty()) Fail(position, "a floor without a name");
    }
    for (const CharacterSettings& character : location.characters) {
        if (character.level < 0) Fail(position, "character level " + std::to_string(character.level));
    }
}

}  // namespace

void SaveChecks::Check(const SettingsV2& settings) {
    if (settings.hard < 0) throw SaveFormatError("negative gems " + std::to_string(settings.hard));
    // Boosters are optional, and a save without them passes.
    if (settings.boosters) {
        for (const BoosterSettings& booster : *settings.boosters) {
            if (booster.value < 0) throw SaveFormatError("negative booster time " + std::to_string(booster.value));
        }
    }
    for (std::size_t i = 0; i < settings.locations.size(); ++i) {
        CheckLocation(static_cast<int>(i), settings.locations[i]);
    }
}

}  // namespace game
