// Feeds arbitrary text to the localization table reader as JSON. A table must either be read whole
// or be refused with a LocalizationError (or, for text that is no JSON, the JSON reader's error).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::JsonValue table;
    try {
        table = engine::Json::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const engine::JsonError&) {
        return 0;
    }
    game::Localization localization;
    try {
        localization.LoadTable(game::Localization::Lang::ENGLISH, table);
    } catch (const game::LocalizationError&) {
    }
    return 0;
}
