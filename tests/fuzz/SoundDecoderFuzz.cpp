// Feeds arbitrary bytes to the WAV and Ogg Vorbis readers. A sound they accept must be one a clip can
// play (one or two channels, a sample rate in range, whole frames, no longer than a clip holds);
// anything else must be refused with a std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    // The readers on their own too, so each sees every input, not only those with its own tag.
    for (auto decode : {engine::DecodeAudio, engine::DecodeWav, engine::DecodeOggVorbis}) {
        engine::PcmData pcm;
        try {
            pcm = decode(bytes, "fuzz");
        } catch (const std::runtime_error&) {
            continue;
        }
        const bool playable = (pcm.channels == 1 || pcm.channels == 2) && pcm.sampleRate > 0 &&
                              static_cast<std::uint32_t>(pcm.sampleRate) <= engine::MAX_SAMPLE_RATE &&
                              pcm.samples.size() % static_cast<std::size_t>(pcm.channels) == 0 &&
                              pcm.Duration() <= engine::MAX_CLIP_SECONDS + 1.0;
        if (!playable) __builtin_trap();
    }
    return 0;
}
