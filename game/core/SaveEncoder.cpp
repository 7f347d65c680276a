/*
 * Turns a save root into the bytes that SaveDecoder reads back, so the field order and widths of
 * the two have to change together. Writer appends range-checked fields to one growing buffer and
 * gives each distinct floor name an index on first use. WriteLocation stores those indexes inside
 * the packed floors, and Encode appends the collected names once all locations are written,
 * followed by the table's size. A value that does not fit throws, and the partly filled buffer is
 * dropped with the Writer.
 */
#include "game/core/SaveEncoder.h"

#include <cstring>
#include <map>
#include <string>

#include "game/core/ByteReader.h"
#include "game/core/PackedFloor.h"
#include "game/foundation/Extensions.h"

namespace game {
namespace {

class Writer {
public:
    std::vector<uint8_t> out;
    std::map<std::string, int, std::less<>> indexToString;
    // Names in index order, pointing at the keys of indexToString. Map nodes do not move when
    // others are inserted, so the pointers hold as long as the Writer is neither copied nor
    // stripped of entries.
    std::vector<const std::string*> strings;

    void U8(long value, const char* field) { Put(Checked(value, 0, 255, field), 1); }
    // Negative codes are stored as two's complement: -2 becomes the byte 0xFE.
    void I8(long value, const char* field) { Put(static_cast<uint8_t>(Checked(value, -128, 127, field)), 1); }
    void U16(long value, const char* field) { Put(Checked(value, 0, 65535, field), 2); }
    void I32(int32_t value) { Put(static_cast<uint32_t>(value), 4); }
    void U32(uint32_t value) { Put(value, 4); }
    void I64(int64_t value) { Put(static_cast<uint64_t>(value), 8); }
    void F64(double value) {
        uint64_t raw = 0;
        // Copies the bit pattern, so an amount reads back exactly, with no rounding through text.
        std::memcpy(&raw, &value, sizeof raw);
        Put(raw, 8);
    }
    void Bool(bool value) { out.push_back(value ? 1 : 0); }
    int String(const std::string& value) { return Extensions::WriteString(out, value); }
    void Count(std::size_t count, const char* field) { U8(static_cast<long>(count), field); }

    // The table index of a name, given on first sight.
    int Index(const std::string& name) {
        auto found = indexToString.find(name);
        if (found != indexToString.end()) return found->second;
        // The table's count is a single byte, so 254 is the last index handed out.
        if (strings.size() == 255) throw SaveFormatError("the save holds more than 255 distinct floor names");
        int index = static_cast<int>(strings.size());
        strings.push_back(&indexToString.emplace(name, index).first->first);
        return index;
    }

private:
    static long Checked(long value, long min, long max, const char* field) {
        if (value < min || value > max) {
            throw SaveFormatError(std::string(field) + " " + std::to_string(value) + " does not fit the save (" +
                                  std::to_string(min) + ".." + std::to_string(max) + ")");
        }
        return value;
    }
    // Lowest byte first, whatever the machine's own order: 300 in two bytes is 0x2C, 0x01.
    void Put(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
};

void WriteLocation(Writer& w, const LocationSettings& location) {
    w.U8(location.index, "location index");
    w.F64(location.points);
    w.Count(location.resources.size(), "resource count");
    for (double amount : location.resources) w.F64(amount);
    w.Count(location.floorTypes.size(), "floor-type count");
    for (const FloorTypeSettingsV2& type : location.floorTypes) {
        w.U16(type.tier, "tier");
        w.U8(type.pump, "pump");
        w.Bool(type.isOpen);
    }
    // A packed floor takes 4 bytes, so this limit keeps the count inside its signed field and the
    // floors' total bytes below INT32_MAX too.
    if (location.floorsHistory.size() > INT32_MAX / 4) throw SaveFormatError("the floor history is too long");
    w.I32(static_cast<int32_t>(location.floorsHistory.size()));
    for (const FloorSettings& floor : location.floorsHistory) {
        // Layouts and palettes share one table, so a name used as both takes one index. Separate
        // statements fix the order in which new names are numbered.
        int layout = w.Index(floor.layoutName);
        int palette = w.Index(floor.paletteName);
        w.U32(PackedFloor::Pack(floor, layout, palette));
    }
    w.I32(location.lastFloorCount);
    w.Count(location.nextFloors.size(), "queued floor count");
    for (int code : location.nextFloors) w.I8(code, "queued floor code");
    w.I64(location.lastTimestamp);
    w.Count(location.milestones.size(), "milestone count");
    for (int id : location.milestones) w.U8(id, "milestone id");
    w.Count(location.characters.size(), "character count");
    for (const CharacterSettings& character : location.characters) {
        w.String(character.name);
        w.I32(character.level);
    }
}

}  // namespace

EncodedSave SaveEncoder::Encode(const SettingsV2& settings) {
    Writer w;
    w.U8(SettingsVersion::LAST, "version");
    w.I32(settings.hard);
    w.U8(settings.lastLocation, "last location");
    w.U8(settings.tutorialSteps, "tutorial steps");
    w.Count(settings.keptStrings.size(), "kept-string count");
    for (const std::string& kept : settings.keptStrings) w.String(kept);
    // Stands in for a missing list; it is a named local because the reference below may refer to
    // it.
    const std::vector<BoosterSettings> none;
    const std::vector<BoosterSettings>& boosters = settings.boosters ? *settings.boosters : none;
    w.Count(boosters.size(), "booster count");
    for (const BoosterSettings& booster : boosters) {
        w.U8(booster.index, "booster index");
        w.I64(booster.value);
    }
    w.Count(settings.locations.size(), "location count");
    for (const LocationSettings& location : settings.locations) WriteLocation(w, location);

    EncodedSave encoded;
    // The names are complete only now, after the last floor has been written.
    std::size_t tableStart = w.out.size();
    w.Count(w.strings.size(), "string count");
    for (const std::string* name : w.strings) w.String(*name);
    encoded.stringCount = static_cast<int>(w.strings.size());
    // Measured before the size field is appended, so those 4 bytes are not counted; ReadTable
    // subtracts them separately.
    encoded.tableSize = static_cast<uint32_t>(w.out.size() - tableStart);
    w.U32(encoded.tableSize);
    encoded.bytes = std::move(w.out);
    return encoded;
}

}  // namespace game
