#pragma once

#include <filesystem>

namespace tools {

// The texture of the chest template's mesh ("Models/Chests/chest"): 64 x 64 pixels in a 2 x 2
// grid, cells counted from the bottom-left: (0, 1) front, (1, 1) side, (0, 0) lid top, (1, 0) lock.
// One texture per entry of the chest file (name -> {"wood": colour, "band": colour}), written as
// DIR/<name>.png. Errors name the file and the entry.
void WriteChestTextures(const std::filesystem::path& chests, const std::filesystem::path& dir,
                        const std::filesystem::path& previews);

} // namespace tools
