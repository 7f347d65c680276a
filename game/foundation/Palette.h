#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

// Block names of one palette, indexed by a layout cell's id.
struct Palette {
    std::vector<std::string> palette;
};

// The palette chosen for one floor, with its tier and name.
struct PaletteSettings {
    std::shared_ptr<const Palette> palette;
    std::string tierName;
    std::string paletteName;

    PaletteSettings() = default;
    PaletteSettings(std::shared_ptr<const Palette> palette, std::string tierName, std::string paletteName)
        : palette(std::move(palette)), tierName(std::move(tierName)), paletteName(std::move(paletteName)) {}
};

}  // namespace game
