/*
 * Rebuilds a save root from its deciphered bytes. ReadTable works from the end of the file and
 * fetches the floor names first, because the floors in the record hold only indexes into them.
 * Decode then reads the record from the front, field by field, in the order SaveEncoder writes it,
 * and hands each location to ReadLocation. The version and the record kind decide which optional
 * sections are present, so a wrong choice would shift every later field.
 */
#include "game/core/SaveDecoder.h"

#include <string>
#include <vector>

#include "game/core/ByteReader.h"
#include "game/core/PackedFloor.h"

namespace game {
namespace {

struct Table {
    std::vector<std::string> names;
    std::size_t start = 0;  // where the record ends and the table begins
};

Table ReadTable(std::span<const uint8_t> plain) {
    // Four bytes for the table size and at least one for the name count.
    if (plain.size() < 5) throw SaveFormatError("file of " + std::to_string(plain.size()) + " bytes is too short");
    ByteReader end(plain, plain.size() - 4);
    uint32_t size = end.U32();
    // The table holds at least its count byte and has to fit before the size field. In a file of
    // 100 bytes with size 20 it starts at 100 - 4 - 20 = 76, and the record is bytes 0 to 75.
    if (size < 1 || size > plain.size() - 4) {
        throw SaveFormatError("string table size " + std::to_string(size) + " does not fit the file");
    }
    Table table;
    table.start = plain.size() - 4 - size;
    // The reader's span stops before the size field, so a damaged name length cannot run into it.
    ByteReader reader(plain.first(plain.size() - 4), table.start);
    std::size_t count = reader.U8();
    for (std::size_t i = 0; i < count; ++i) table.names.push_back(reader.String());
    return table;
}

const std::string& Name(const Table& table, int index) {
    if (index >= static_cast<int>(table.names.size())) {
        throw SaveFormatError("floor name index " + std::to_string(index) + " past the string table of " +
                              std::to_string(table.names.size()));
    }
    return table.names[static_cast<std::size_t>(index)];
}

LocationSettings ReadLocation(ByteReader& r, const Table& table, bool withCharacters) {
    LocationSettings location;
    location.index = r.U8();
    location.points = r.F64();
    // The second argument is the least number of bytes one entry takes, here a double's 8, so that
    // a count can be held against the bytes left.
    std::size_t resources = r.CheckCount(r.U8(), 8, "resource");
    for (std::size_t i = 0; i < resources; ++i) location.resources.push_back(r.F64());
    std::size_t types = r.CheckCount(r.U8(), 4, "floor-type");
    for (std::size_t i = 0; i < types; ++i) {
        FloorTypeSettingsV2 type;
        type.tier = r.U16();
        type.pump = r.U8();
        type.isOpen = r.Bool();
        location.floorTypes.push_back(type);
    }
    int32_t floors = r.I32();
    // Tested before the cast below, which would turn a negative count into a huge unsigned one.
    if (floors < 0) throw SaveFormatError("negative floor count " + std::to_string(floors));
    // The count is checked before the reserve, so a damaged one fails instead of asking for a vast
    // allocation.
    location.floorsHistory.reserve(r.CheckCount(static_cast<std::size_t>(floors), 4, "floor"));
    for (int32_t i = 0; i < floors; ++i) {
        uint32_t packed = r.U32();
        FloorSettings floor = PackedFloor::Unpack(packed);
        floor.layoutName = Name(table, PackedFloor::LayoutIndex(packed));
        floor.paletteName = Name(table, PackedFloor::PaletteIndex(packed));
        location.floorsHistory.push_back(std::move(floor));
    }
    location.lastFloorCount = r.I32();
    std::size_t queued = r.CheckCount(r.U8(), 1, "queued floor");
    for (std::size_t i = 0; i < queued; ++i) location.nextFloors.push_back(r.I8());
    location.lastTimestamp = r.I64();
    std::size_t milestones = r.CheckCount(r.U8(), 1, "milestone");
    for (std::size_t i = 0; i < milestones; ++i) location.milestones.insert(r.U8());
    if (!withCharacters) return location;
    // An entry takes a 4-byte level and at least one byte for the name.
    std::size_t characters = r.CheckCount(r.U8(), 5, "character");
    for (std::size_t i = 0; i < characters; ++i) {
        CharacterSettings character;
        character.name = r.String();
        character.level = r.I32();
        location.characters.push_back(std::move(character));
    }
    return location;
}

}  // namespace

SettingsV2 SaveDecoder::Decode(std::span<const uint8_t> plain, SaveRecordKind kind) {
    Table table = ReadTable(plain);
    // The record may not run into the string table.
    ByteReader r(plain.first(table.start));
    SettingsV2 settings;
    settings.version = r.U8();
    bool current = kind == SaveRecordKind::CURRENT;
    if (current && settings.version != 4 && settings.version != 5) throw SaveFormatError("Saving version is not last");
    settings.hard = r.I32();
    settings.lastLocation = r.U8();
    settings.tutorialSteps = r.U8();
    std::size_t kept = r.CheckCount(r.U8(), 1, "kept-string");
    for (std::size_t i = 0; i < kept; ++i) settings.keptStrings.insert(r.String());
    if (current && settings.version >= 5) {
        std::size_t boosters = r.CheckCount(r.U8(), 9, "booster");
        // The list is created only for a count above zero. The encoder writes a missing list and
        // an empty one alike as 0, so both read back as missing.
        if (boosters > 0) settings.boosters.emplace();
        for (std::size_t i = 0; i < boosters; ++i) {
            BoosterSettings booster;
            booster.index = r.U8();
            booster.value = r.I64();
            settings.boosters->push_back(booster);
        }
    }
    bool withCharacters = current || settings.version == 3;
    std::size_t locations = r.CheckCount(r.U8(), 1, "location");
    for (std::size_t i = 0; i < locations; ++i) settings.locations.push_back(ReadLocation(r, table, withCharacters));
    return settings;
}

}  // namespace game
