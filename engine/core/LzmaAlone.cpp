/*
 * Runs liblzma's decoder or encoder over a whole buffer in memory. Decode and Encode differ only
 * in how they set up the stream; Drive then pumps either one until liblzma reports the end,
 * collecting output in 16 KiB chunks. Every failure leaves as an LzmaError.
 */
#include "engine/core/LzmaAlone.h"

#include <cstdint>
#include <memory>
#include <string>

#include <lzma.h>

namespace engine {
namespace {

constexpr uint64_t MEMORY_LIMIT = 64u << 20;

std::vector<uint8_t> Drive(lzma_stream& stream, std::span<const uint8_t> bytes, std::size_t maxBytes) {
    std::vector<uint8_t> out;
    uint8_t buffer[16384];
    stream.next_in = bytes.data();
    stream.avail_in = bytes.size();
    while (true) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        // Checked after each chunk, so a stream that expands enormously is stopped at most one
        // buffer past the limit.
        if (out.size() > maxBytes) throw LzmaError("LZMA output passes " + std::to_string(maxBytes) + " bytes");
        if (result == LZMA_STREAM_END) return out;
        if (result != LZMA_OK) throw LzmaError("LZMA stream is damaged (liblzma code " + std::to_string(result) + ")");
        // Spare output room with no input left means liblzma is waiting for bytes that will not
        // come. A full buffer may still have output pending, so that case loops again.
        if (stream.avail_in == 0 && stream.avail_out != 0) throw LzmaError("LZMA stream ends early");
    }
}

}  // namespace

std::vector<uint8_t> LzmaAlone::Decode(std::span<const uint8_t> bytes, std::size_t maxBytes) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, MEMORY_LIMIT) != LZMA_OK) throw LzmaError("LZMA decoder could not start");
    // Frees liblzma's internal state on return and also when Drive throws.
    std::unique_ptr<lzma_stream, decltype(&lzma_end)> guard(&stream, lzma_end);
    return Drive(stream, bytes, maxBytes);
}

std::vector<uint8_t> LzmaAlone::Encode(std::span<const uint8_t> bytes) {
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) throw LzmaError("LZMA preset missing");
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) throw LzmaError("LZMA encoder could not start");
    std::unique_ptr<lzma_stream, decltype(&lzma_end)> guard(&stream, lzma_end);
    return Drive(stream, bytes, SIZE_MAX);
}

}  // namespace engine
