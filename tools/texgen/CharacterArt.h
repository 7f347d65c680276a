#pragma once

#include <filesystem>

namespace tools {

// Cells of a skin texture: 64 x 64 pixels in an 8 x 8 grid of 8-pixel cells, rows counted from the
// bottom. Each row is one body part of the box character meshes ("Models/Characters/human", "cat",
// "cow"), each column one face of it:
//   row 7 head, row 6 body, row 5 arms (cats and cows: legs), row 4 legs (cats and cows: column 0
//   ears or horns, 1 tail, 2 muzzle);
//   column 0 front (+z, the way the character faces), 1 back, 2 its left (-x), 3 its right (+x),
//   4 top, 5 bottom.
constexpr int SKIN_CELLS = 8;
constexpr int SKIN_CELL_PIXELS = 8;

// Paints every skin of the skins file ("humans", "cats", "cows": name -> colours and style) into
// TEXTURES/Skins/<name>, Skins/cat/<name> and Skins/cow/<name>, and every entry of its "characters"
// (name -> {"kind", "skin", "background"}) as a 128 x 128 picture TEXTURES/Characters/<name> drawn
// from that skin. Errors name the file and the entry.
void WriteCharacterArt(const std::filesystem::path& skins, const std::filesystem::path& textures,
                       const std::filesystem::path& previews);

} // namespace tools
