#pragma once

#include <filesystem>

#include "tools/texgen/Canvas.h"

namespace tools {

// Writes the canvas as an 8-bit RGBA PNG (rows from the top), making the folders above it; only
// rewrites a file whose bytes change. Throws std::runtime_error naming the file when it cannot.
void WritePng(const std::filesystem::path& path, const Canvas& canvas);

} // namespace tools
