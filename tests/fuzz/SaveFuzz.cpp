// Feeds arbitrary bytes to every reader of save files: the current record (and the record of
// versions up to 3), the first-generation record as JSON and as BSON, the LZMA layer, the object
// graph, and the time endpoint's answer. A record the current reader accepts and the game's checks
// pass must survive a write and a second read unchanged; anything else must be refused with
// SaveFormatError (or the LZMA reader's LzmaError), never read past its bytes.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/LzmaAlone.h"
#include "game/core/ByteReader.h"
#include "game/core/OldSaveFormats.h"
#include "game/core/SaveChecks.h"
#include "game/core/SaveDecoder.h"
#include "game/core/SaveEncoder.h"
#include "game/core/SettingsV1Json.h"
#include "game/services/ServerTime.h"

namespace {

void CurrentRecord(std::span<const uint8_t> bytes, game::SaveRecordKind kind) {
    game::SettingsV2 read;
    try {
        read = game::SaveDecoder::Decode(bytes, kind);
        game::SaveChecks::Check(read);
    } catch (const game::SaveFormatError&) {
        return;
    }
    std::vector<uint8_t> written;
    try {
        written = game::SaveEncoder::Encode(read).bytes;
    } catch (const std::invalid_argument&) {
        return;  // a name that is not UTF-8: read, but never written back as it stands
    }
    game::SettingsV2 again = game::SaveDecoder::Decode(written);
    read.version = again.version;  // the writer always writes the last version
    if (kind == game::SaveRecordKind::ENCIPHERED_UP_TO_3) again.boosters = read.boosters;
    if (!(again == read)) __builtin_trap();
}

template <class Read>
void Refused(Read read) {
    try {
        read();
    } catch (const game::SaveFormatError&) {
    } catch (const engine::LzmaError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    CurrentRecord(bytes, game::SaveRecordKind::CURRENT);
    CurrentRecord(bytes, game::SaveRecordKind::ENCIPHERED_UP_TO_3);
    Refused([&] { game::OldSaveFormats::LoadAsBinary(bytes); });
    Refused([&] { engine::LzmaAlone::Decode(bytes, 1u << 20); });
    Refused([&] {
        nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (!json.is_discarded()) game::SettingsV1Json::Read(json);
    });
    Refused([&] {
        nlohmann::json bson = nlohmann::json::from_bson(bytes.begin(), bytes.end(), true, false);
        if (!bson.is_discarded()) game::SettingsV1Json::Read(bson);
    });
    game::ServerTime::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
