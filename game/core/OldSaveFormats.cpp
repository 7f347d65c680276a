/*
 * Reads saves in the older formats and lifts first-generation records to the current settings. The
 * enciphered readers share Decipher, then decode a binary record, JSON, or decompressed BSON; the
 * object-graph reader takes the file bytes as they are. TryToLoadOldSaving runs the three
 * first-generation readers in turn, and UpgradeFromV1ToV2 turns their result into a checked
 * SettingsV2.
 */
#include "game/core/OldSaveFormats.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/AesCipher.h"
#include "engine/core/Log.h"
#include "engine/core/LzmaAlone.h"
#include "game/core/ByteReader.h"
#include "game/core/SaveChecks.h"
#include "game/core/SaveDecoder.h"
#include "game/core/SaveFiles.h"
#include "game/core/SettingsV1Json.h"
#include "game/core/Ticks.h"

namespace game {
namespace {

// A view without the terminating zero, so 16 characters give 16 bytes; the text must outlive it.
std::span<const uint8_t> Ascii(const char* text) {
    return {reinterpret_cast<const uint8_t*>(text), std::strlen(text)};
}

}  // namespace

std::vector<uint8_t> OldSaveFormats::Decipher(std::span<const uint8_t> file) {
    try {
        return engine::AesCipher::Decrypt(Ascii(SALT), Ascii(VECTOR), file);
    } catch (const engine::CipherError& error) {
        // Callers get the same error type for a bad cipher layer as for a bad record.
        throw SaveFormatError(error.what());
    }
}

std::vector<uint8_t> OldSaveFormats::Encipher(std::span<const uint8_t> plain) {
    return engine::AesCipher::Encrypt(Ascii(SALT), Ascii(VECTOR), plain);
}

SettingsV2 OldSaveFormats::LoadAs187(std::span<const uint8_t> file) {
    SettingsV2 settings = SaveDecoder::Decode(Decipher(file), SaveRecordKind::ENCIPHERED_UP_TO_3);
    SaveChecks::Check(settings);
    return settings;
}

SettingsV1 OldSaveFormats::LoadAsLastV1(std::span<const uint8_t> file) {
    std::vector<uint8_t> text = Decipher(file);
    // A leading UTF-8 byte order mark (EF BB BF) is stepped over, so parsing begins at the JSON
    // text itself.
    std::size_t start = text.size() >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF ? 3 : 0;
    // With exceptions switched off, bad text comes back as a discarded value, which is turned into
    // SaveFormatError below.
    nlohmann::json root = nlohmann::json::parse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                                nullptr, false);
    if (root.is_discarded()) throw SaveFormatError("the deciphered save is no JSON text");
    return SettingsV1Json::Read(root);
}

SettingsV1 OldSaveFormats::LoadAsCompressed(std::span<const uint8_t> file) {
    std::vector<uint8_t> packed = Decipher(file);
    std::vector<uint8_t> document;
    try {
        document = engine::LzmaAlone::Decode(packed, MAX_DECOMPRESSED);
    } catch (const engine::LzmaError& error) {
        throw SaveFormatError(error.what());
    }
    // The strict flag (true) makes bytes left over after the document an error; the second flag
    // turns exceptions off.
    nlohmann::json root = nlohmann::json::from_bson(document, true, false);
    if (root.is_discarded()) throw SaveFormatError("the decompressed save is no BSON document");
    return SettingsV1Json::Read(root);
}

SettingsV1 OldSaveFormats::TryToLoadOldSaving(const std::filesystem::path& path, const std::string& firstError) {
    // Read once, outside the try blocks: a failure to read the file goes straight to the caller
    // instead of counting as a wrong format.
    std::vector<uint8_t> file = SaveFiles::Read(path);
    using Reader = SettingsV1 (*)(std::span<const uint8_t>);
    const std::pair<const char*, Reader> formats[] = {
        {"JSON", &LoadAsLastV1}, {"compressed", &LoadAsCompressed}, {"object graph", &LoadAsBinary}};
    for (const auto& [name, reader] : formats) {
        try {
            // The first reader that does not throw wins, so the order of the table decides.
            return reader(file);
        } catch (const std::exception& error) {
            engine::Log::Warning("save: '{}' is no {} save: {}", path.string(), name, error.what());
        }
    }
    engine::Log::Error("save: '{}' is not recognized; first error: {}", path.string(), firstError);
    throw SaveFormatError("Saving is not recognized as valid");
}

SettingsV2 OldSaveFormats::UpgradeFromV1ToV2(const SettingsV1& old) {
    // These three are dereferenced below, so they must be present. An empty list passes; only a
    // missing one throws.
    if (!old.resources || !old.floorTypes || !old.floorsHistory) {
        throw SaveFormatError("the older save lacks its resources, floor types or floor history");
    }
    SettingsV2 settings;
    settings.hard = old.hard;
    settings.tutorialSteps = old.tutorialSteps;
    if (old.keptStrings) settings.keptStrings.insert(old.keptStrings->begin(), old.keptStrings->end());
    // The set sorts and merges duplicates: 100, 50, 100 becomes 50, 100. A record without
    // milestones gives an empty set.
    std::set<int> milestones;
    if (old.milestones) milestones.insert(old.milestones->begin(), old.milestones->end());
    settings.locations.emplace_back(0, old.points, *old.resources, *old.floorTypes, *old.floorsHistory,
                                    old.lastFloorCount, old.nextFloors, old.lastTimestamp, std::move(milestones),
                                    std::vector<CharacterSettings>{});
    // The first-generation readers above do not call SaveChecks, so their data is checked here,
    // once it has its final shape.
    SaveChecks::Check(settings);
    return settings;
}

}  // namespace game
