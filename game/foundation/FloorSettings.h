#pragma once

#include <string>

namespace game {

// The look of one built floor, kept in the floor history. The generator writes its random choices
// back into these fields, so a floor rebuilt from them comes out identical.
struct FloorSettings {
    std::string layoutName;
    std::string paletteName;
    int deg = 0;  // rotation in degrees: 0, 90, 180 or 270
    bool flipX = false;
    bool flipZ = false;
    int deltaX = 0;
    int deltaZ = 0;
    bool isRandDelta = false;  // the offset is still to be drawn

    FloorSettings() = default;
    FloorSettings(std::string layoutName, std::string paletteName, int deg, bool flipX, bool flipZ,
                  int deltaX, int deltaZ, bool isRandDelta = false)
        : layoutName(std::move(layoutName)),
          paletteName(std::move(paletteName)),
          deg(deg),
          flipX(flipX),
          flipZ(flipZ),
          deltaX(deltaX),
          deltaZ(deltaZ),
          isRandDelta(isRandDelta) {}

    bool operator==(const FloorSettings&) const = default;

    // The crash-report text of the floor (the random-offset flag is left out).
    std::string ToString() const;
};

}  // namespace game
