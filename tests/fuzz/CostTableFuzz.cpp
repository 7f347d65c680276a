// Feeds arbitrary text to the reader of the cost table "cost_and_profit". It must either give a
// whole table or refuse the text with a std::runtime_error naming it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/CostTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        game::CostTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const std::runtime_error& error) {
        if (std::string(error.what()).rfind("fuzz:", 0) != 0) __builtin_trap();
    }
    return 0;
}
