// Feeds arbitrary text to the game-data and layout-source readers: each must either fill its record
// or refuse the text with its own error, never crash or throw anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/foundation/GameDataReader.h"
#include "game/foundation/LayoutJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    game::GameDataReader::Json json;
    try {
        json = game::GameDataReader::Parse(text, "fuzz");
    } catch (const game::GameDataError&) {
        return 0;
    }
    auto attempt = [](auto read) {
        try {
            read();
        } catch (const game::GameDataError&) {
        } catch (const game::LayoutSourceError&) {
        }
    };
    using Reader = game::GameDataReader;
    attempt([&] { Reader::ReadPalettes(json, "fuzz"); });
    attempt([&] { Reader::ReadPalette(json, "fuzz"); });
    attempt([&] { Reader::ReadLayouts(json, "fuzz"); });
    attempt([&] { Reader::ReadBonusFloors(json, "fuzz"); });
    attempt([&] { Reader::ReadBlocks(json, "fuzz"); });
    attempt([&] { Reader::ReadTiersPreview(json, "fuzz"); });
    attempt([&] { Reader::ReadCharacters(json, "fuzz"); });
    attempt([&] { game::LayoutJson::FromJson(json, "fuzz"); });
    return 0;
}
