/*
 * Builds the one-line text of a floor's settings from its names, rotation, flips and offset;
 * booleans are spelled out because std::to_string would print them as 1 or 0.
 */
#include "game/foundation/FloorSettings.h"

namespace game {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

std::string FloorSettings::ToString() const {
    return "Floor: layout name: " + layoutName + ", palette name: " + paletteName +
           ", rotation: " + std::to_string(deg) + ", flip by x: " + BoolText(flipX) +
           ", flip by z: " + BoolText(flipZ) + ", delta for delta: " + std::to_string(deltaX) + ":" +
           std::to_string(deltaZ);
}

}  // namespace game
