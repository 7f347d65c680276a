// Feeds arbitrary bytes to the binary layout reader. A layout it accepts must survive a write and a
// second read unchanged; anything else must be refused with a LayoutFormatError.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/foundation/LayoutFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    game::Floor floor;
    try {
        floor = game::LayoutFormat::Decode(bytes, "fuzz");
    } catch (const game::LayoutFormatError&) {
        return 0;
    }
    std::vector<uint8_t> written = game::LayoutFormat::Encode(floor, "fuzz");
    if (!(game::LayoutFormat::Decode(written, "fuzz") == floor)) __builtin_trap();
    return 0;
}
