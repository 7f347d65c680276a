// The one translation unit that holds the stb Ogg Vorbis decoder. Its every allocation goes to the
// VorbisHeap of the decode under way. (Its own fixed-buffer mode is not used: that takes sizes
// that overflowed to negative as fitting.) The build leaves a few arithmetic checks of the
// sanitizers out of this file alone, for the decoder's own harmless overflows (cmake/Layers.cmake).
#include <alloca.h>
#include <assert.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "engine/audio/VorbisHeap.h"

#define malloc(size) engine::VorbisHeap::Allocate(size)
#define free(block) engine::VorbisHeap::Free(block)
#include <stb_vorbis.h>
#undef malloc
#undef free
