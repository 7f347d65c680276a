#pragma once

#include <string>

#include "tools/soundgen/Signal.h"

namespace tools {

// The sound name of a clip name: every digit and "-" removed ("wood2" and "wood-3" are "wood").
std::string SoundNameOf(const std::string& clip);

// Synthesises the clip of that name: block landings by material (variants differ by the digits of
// the name), event sounds, the looping drone hum. Throws std::runtime_error naming the clip when
// no recipe makes it.
Signal MakeEffect(const std::string& clip);

} // namespace tools
