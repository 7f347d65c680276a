#pragma once

#include <string>

#include "tools/soundgen/Signal.h"

namespace tools {

// Composes the looping music track of that name (eight bars of chords, bass, an arpeggiated tune
// and, for most tracks, drums); every note that rings past the end comes back at the start, so the
// track loops without a seam. Throws std::runtime_error naming an unknown track.
Signal MakeMusic(const std::string& track);

} // namespace tools
