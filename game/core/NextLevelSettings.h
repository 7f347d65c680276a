#pragma once

#include <string>

#include "game/foundation/Palette.h"

namespace game {

// The description of the next floor to generate: its layout and its palette.
struct NextLevelSettings {
    std::string layout;
    PaletteSettings paletteSettings;
};

}  // namespace game
