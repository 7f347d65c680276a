#pragma once

#include <array>

#include "engine/core/Color.h"

namespace game {

// The two colours of each floor type on the interface: a light one for its name and a strong one
// for its row, disc and header, as hex texts (rich text takes them as they are) and parsed.
class FloorTypeColors {
public:
    static constexpr int TYPES = 8;
    static constexpr std::array<const char*, TYPES> colors = {"#C6F3C4", "#FFFFCA", "#C8FCFF", "#FFE3BB",
                                                              "#FAD8FF", "#CCF8EE", "#C3D6FD", "#EFFFD8"};
    static constexpr std::array<const char*, TYPES> colorsBack = {"#92FF2A", "#FFEB20", "#00AAFF", "#FF9600",
                                                                  "#D54EFF", "#21FFCC", "#627BFF", "#AFFF00"};

    // The light colour's text of a type; white for an index outside the eight types.
    static const char* GetLightColor(int index) { return InRange(index) ? colors[size_t(index)] : "#FFFFFF"; }
    // The strong colour's text; white outside the eight types.
    static const char* GetBackColor(int index) { return InRange(index) ? colorsBack[size_t(index)] : "#FFFFFF"; }
    // The strong colour parsed.
    static engine::Color GetBackgroundColor(int index) { return engine::Color::Parse(GetBackColor(index)); }

private:
    static constexpr bool InRange(int index) { return index >= 0 && index < TYPES; }
};

}  // namespace game
