// Saves of earlier releases, each made here from the description of its format, read through the
// chain of formats and written back in the current one.
#include <cstring>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/core/LzmaAlone.h"
#include "game/core/ByteReader.h"
#include "game/core/OldSaveFormats.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveEncoder.h"
#include "game/core/Ticks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveFolder.h"

namespace game {
namespace {

// Little-endian bytes in the order a format's description gives them.
struct Bytes {
    std::vector<uint8_t> out;
    Bytes& U8(uint8_t v) { out.push_back(v); return *this; }
    // The cast to unsigned makes the shifts well defined for negative values: -2 is written as FE
    // FF FF FF.
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Copies the bit pattern with memcpy, which avoids an aliasing violation, and writes the
    // lowest byte first.
    Bytes& F64(double v) {
        uint64_t raw;
        std::memcpy(&raw, &v, 8);
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(raw >> (8 * i)));
        return *this;
    }
    Bytes& F32(float v) {
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        return I32(static_cast<int32_t>(raw));
    }
    // Works for strings of up to 127 bytes, since a longer length would need a second 7-bit byte.
    // The longest one used here, the library name, has 70.
    Bytes& Str(const std::string& s) {
        out.push_back(static_cast<uint8_t>(s.size()));  // short strings: one 7-bit length byte
        out.insert(out.end(), s.begin(), s.end());
        return *this;
    }
};

// The record of versions up to 3: the current record without its booster section, and with the
// characters of each location only in version 3.
std::vector<uint8_t> Record187(int version) {
    SettingsV2 settings;
    settings.hard = 12;
    settings.tutorialSteps = 4;
    LocationSettings earth;
    earth.points = 250;
    earth.resources = {1, 2};
    earth.floorTypes = {{1, 4, true}, {0, 1, true}};
    earth.floorsHistory = {FloorSettings("hall", "p0", 90, true, false, 2, -3)};
    earth.lastFloorCount = 40;
    earth.characters = {{"cat", 2}};
    settings.locations = {earth};
    std::vector<uint8_t> plain = SaveEncoder::Encode(settings).bytes;
    // The version is the first byte of the record, so an older version can be set without encoding
    // again.
    plain[0] = static_cast<uint8_t>(version);
    // Offset 8 follows version (1), gems (4), last location (1), tutorial steps (1) and the kept
    // string count (1). With no boosters set, the section is a single zero byte.
    plain.erase(plain.begin() + 8);  // the empty booster section
    if (version != 3) {
        // Without the characters section: count 1, "cat" (4 bytes), level (4 bytes), before the table.
        std::size_t table = plain.size() - 4 - 9;
        // The two nines are different things. The table's 9 bytes are its count (1), "hall" (1 +
        // 4) and "p0" (1 + 2), followed by a 4-byte size field; the characters section just before
        // it also happens to take 9. Changing these names or the character means recounting both.
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(table - 9), plain.begin() + static_cast<std::ptrdiff_t>(table));
    }
    return OldSaveFormats::Encipher(plain);
}

nlohmann::json RecordV1() {
    // The timestamp is odd on purpose: doubles near 6.4e17 lie 128 apart, so reading it through
    // one would lose the final 1. The record has no location index, boosters or characters, so the
    // conversion must supply those itself.
    return {{"version", 1},
            {"points", 99.5},
            {"resources", {3.0, 0}},
            {"floorsHistory",
             {{{"layoutName", "hall"}, {"paletteName", "p1"}, {"deg", 180}, {"flipX", false}, {"flipZ", true},
               {"deltaX", -1}, {"deltaZ", 2}, {"isRandDelta", false}}}},
            {"lastFloorCount", 7},
            {"floorTypes", {{{"tier", 2}, {"pump", 5}, {"isOpen", true}}}},
            {"nextFloors", {0, -1}},
            {"tutorialSteps", 3},
            {"lastTimestamp", 637000000000000001},
            {"keptStrings", {"a"}},
            {"milestones", {1, 200}},
            {"testCake", {4}},
            {"hard", 15}};
}

std::vector<uint8_t> Compressed(const nlohmann::json& record, bool knownSize) {
    // BSON keeps integers apart from doubles, so the 64-bit timestamp survives exactly.
    std::vector<uint8_t> bson = nlohmann::json::to_bson(record);
    std::vector<uint8_t> packed = engine::LzmaAlone::Encode(bson);
    if (knownSize) {
        // The header of an LZMA-alone stream is one properties byte, four bytes of dictionary
        // size, then the unpacked size in eight little-endian bytes, hence offset 5. Without this
        // patch the size stays as the encoder wrote it.
        for (int i = 0; i < 8; ++i) packed[5 + i] = static_cast<uint8_t>(static_cast<uint64_t>(bson.size()) >> (8 * i));
    }
    return OldSaveFormats::Encipher(packed);
}

// The oldest record as BinaryFormatter lays it out: a header, the library, the root class with
// its member types, then the arrays it refers to; the second floor reuses the first one's class
// through ClassWithId and its layout name through a MemberReference.
std::vector<uint8_t> ObjectGraph() {
    Bytes b;
    b.U8(0).I32(1).I32(-1).I32(1).I32(0);
    b.U8(12).I32(2).Str("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The member count 7 must match the names that follow, and the types and values below keep the
    // same order. A reader has no other way to pair them.
    b.U8(5).I32(1).Str("Settings").I32(7);
    for (const char* name : {"points", "resources", "floorsHistory", "lastFloorCount", "floorTypes", "nextFloors",
                             "tutorialSteps"}) {
        b.Str(name);
    }
    // One kind per member: 0 is a primitive, 7 an array of primitives, 4 a class of the library.
    // The next line adds the detail for each, such as 6 for double, 11 for float and 8 for a
    // 32-bit integer.
    b.U8(0).U8(7).U8(4).U8(0).U8(4).U8(7).U8(0);
    b.U8(6).U8(11).Str("FloorSettings[]").I32(2).U8(8).Str("FloorTypeSettings[]").I32(2).U8(8).U8(8);
    b.I32(2);
    // Primitives are stored in place, while each array is only a reference (9) to an id that is
    // defined further on: 3, 4, 5 and 6.
    b.F64(1234.5).U8(9).I32(3).U8(9).I32(4).I32(33).U8(9).I32(5).U8(9).I32(6).I32(4);
    b.U8(15).I32(3).I32(2).U8(11).F32(1.5f).F32(0.25f);
    b.U8(7).I32(4).U8(0).I32(1).I32(2).U8(4).Str("FloorSettings").I32(2);
    b.U8(5).I32(7).Str("FloorSettings").I32(8);
    for (const char* name : {"layoutName", "paletteName", "deg", "flipX", "flipZ", "deltaX", "deltaZ", "isRandDelta"}) {
        // These are the names C# gives to the hidden fields of auto-properties, so a reader has to
        // match them and not the bare property names.
        b.Str(std::string("<") + name + ">k__BackingField");
    }
    b.U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
    b.U8(8).U8(1).U8(1).U8(8).U8(8).U8(1);
    b.I32(2);
    b.U8(6).I32(9).Str("hall").U8(6).I32(10).Str("p0").I32(270).U8(1).U8(0).I32(3).I32(-2).U8(0);
    // Object 8 takes its member layout from object 7, so only values follow, with no names or
    // types.
    b.U8(1).I32(8).I32(7);
    b.U8(9).I32(9).U8(6).I32(11).Str("p2").I32(0).U8(0).U8(1).I32(0).I32(0).U8(1);
    b.U8(7).I32(5).U8(0).I32(1).I32(1).U8(4).Str("FloorTypeSettings").I32(2);
    // Points forward: object 12 is defined only after the next array, so a reader can't resolve
    // references until the whole graph has been read.
    b.U8(9).I32(12);
    b.U8(15).I32(6).I32(2).U8(8).I32(1).I32(2);
    b.U8(5).I32(12).Str("FloorTypeSettings").I32(3).Str("tier").Str("pump").Str("isOpen");
    b.U8(0).U8(0).U8(0).U8(8).U8(8).U8(1).I32(2);
    b.I32(3).I32(6).U8(1);
    b.U8(11);
    // Returned as it is, unlike the other builders here, which pass their bytes through Encipher.
    return b.out;
}

// Writes the file, loads it through the chain, then saves and decodes it again to prove that the
// converted state fits the current format. It throws when nothing loads, because the ASSERT macros
// can't be used in a function that returns a value.
SettingsV2 ReadThroughTheChain(tests::SaveFolder& folder, const std::vector<uint8_t>& file) {
    folder.Write("saving", file);
    std::optional<SettingsV2> loaded = PersistentManager::Load();
    if (!loaded) throw std::runtime_error("no save was read");
    // The next save writes the current format, which reads back as the same root.
    PersistentManager::Save(*loaded);
    SettingsV2 again = PersistentManager::Decode(folder.Bytes("saving"));
    EXPECT_EQ(again.locations, loaded->locations);
    // The loaded root can still carry its old number, such as 2 or 3; saving is what moves it to
    // the current version.
    EXPECT_EQ(again.version, SettingsVersion::LAST);
    return *loaded;
}

TEST(OldSaveFormats, VersionsUpTo3AreReadWithCharactersOnlyInVersion3) {
    for (int version : {2, 3}) {
        tests::SaveFolder folder;
        tests::LogCapture quiet;
        SettingsV2 read = ReadThroughTheChain(folder, Record187(version));
        EXPECT_EQ(read.version, version);
        EXPECT_FALSE(read.boosters);
        ASSERT_EQ(read.locations.size(), 1u);
        const LocationSettings& earth = read.locations[0];
        EXPECT_EQ(earth.floorsHistory, std::vector<FloorSettings>{FloorSettings("hall", "p0", 90, true, false, 2, -3)});
        EXPECT_EQ(earth.floorTypes[0], (FloorTypeSettingsV2{1, 4, true}));
        EXPECT_EQ(earth.characters.size(), version == 3 ? 1u : 0u);
    }
}

void ExpectConvertedV1(const SettingsV2& read) {
    EXPECT_EQ(read.hard, 15);
    EXPECT_EQ(read.tutorialSteps, 3);
    EXPECT_EQ(read.keptStrings, std::set<std::string>{"a"});
    EXPECT_FALSE(read.boosters);
    // Leaves this helper before locations[0] is touched if the list is empty.
    ASSERT_EQ(read.locations.size(), 1u);
    const LocationSettings& earth = read.locations[0];
    EXPECT_EQ(earth.index, 0);
    EXPECT_EQ(earth.points, 99.5);
    EXPECT_EQ(earth.lastTimestamp, 637000000000000001);  // exact, not through a double
    EXPECT_EQ(earth.floorsHistory, std::vector<FloorSettings>{FloorSettings("hall", "p1", 180, false, true, -1, 2)});
    EXPECT_EQ(earth.floorTypes, (std::vector<FloorTypeSettingsV2>{{2, 5, true}}));
    EXPECT_EQ(earth.nextFloors, (std::vector<int>{0, -1}));
    EXPECT_EQ(earth.milestones, (std::set<int>{1, 200}));
    EXPECT_TRUE(earth.characters.empty());
}

TEST(OldSaveFormats, FirstGenerationJsonIsConverted) {
    tests::SaveFolder folder;
    tests::LogCapture quiet;
    // Puts a UTF-8 byte order mark in front of the text, which the JSON reader must accept.
    std::string text = "\xEF\xBB\xBF" + RecordV1().dump();
    ExpectConvertedV1(ReadThroughTheChain(folder, OldSaveFormats::Encipher(std::vector<uint8_t>(text.begin(), text.end()))));
}

TEST(OldSaveFormats, CompressedBsonIsConvertedWithAKnownOrUnknownSize) {
    for (bool knownSize : {false, true}) {
        tests::SaveFolder folder;
        tests::LogCapture quiet;
        ExpectConvertedV1(ReadThroughTheChain(folder, Compressed(RecordV1(), knownSize)));
    }
    // Numbers stored as doubles read as the same record.
    nlohmann::json doubles = RecordV1();
    // Whole numbers written as doubles must still fill integer fields: 15.0 has to arrive as 15
    // gems.
    doubles["hard"] = 15.0;
    doubles["tutorialSteps"] = 3.0;
    tests::SaveFolder folder;
    tests::LogCapture quiet;
    ExpectConvertedV1(ReadThroughTheChain(folder, Compressed(doubles, false)));
}

TEST(OldSaveFormats, ObjectGraphBecomesOneEarthLocationDatedByItsConversion) {
    tests::SaveFolder folder;
    tests::LogCapture quiet;
    // The graph holds no timestamp, so the conversion dates the location by this clock. The fixed
    // value is the start of 2024, as the Ticks test below shows.
    OldSaveFormats::utcNow = [] { return int64_t{638396640000000000}; };
    SettingsV2 read = ReadThroughTheChain(folder, ObjectGraph());
    // Cleared before the first ASSERT, which returns early on failure and would leave the fixed
    // clock in place for later tests.
    OldSaveFormats::utcNow = nullptr;
    EXPECT_EQ(read.hard, 0);
    EXPECT_EQ(read.tutorialSteps, 4);
    ASSERT_EQ(read.locations.size(), 1u);
    const LocationSettings& earth = read.locations[0];
    EXPECT_EQ(earth.points, 1234.5);
    // Stored as floats but compared exactly as doubles, which works because 1.5 and 0.25 have
    // exact binary forms.
    EXPECT_EQ(earth.resources, (std::vector<double>{1.5, 0.25}));
    EXPECT_EQ(earth.floorsHistory, (std::vector<FloorSettings>{FloorSettings("hall", "p0", 270, true, false, 3, -2),
                                                               FloorSettings("hall", "p2", 0, false, true, 0, 0, true)}));
    EXPECT_EQ(earth.lastFloorCount, 33);
    EXPECT_EQ(earth.floorTypes, (std::vector<FloorTypeSettingsV2>{{3, 6, true}}));
    EXPECT_EQ(earth.nextFloors, (std::vector<int>{1, 2}));
    EXPECT_EQ(earth.lastTimestamp, 638396640000000000);
    EXPECT_TRUE(earth.milestones.empty());
    EXPECT_TRUE(earth.characters.empty());
}

TEST(OldSaveFormats, AFileNoFormatReadsFailsAfterTryingEveryFormatOnSaving) {
    tests::SaveFolder folder;
    tests::LogCapture log;
    folder.Write("saving", std::vector<uint8_t>(64, 0x33));
    try {
        PersistentManager::LoadSavingByVersions(folder / "saving");
        ADD_FAILURE() << "no error";
    } catch (const SaveFormatError& error) {
        EXPECT_STREQ(error.what(), "Saving is not recognized as valid");
    }
    // One warning is expected from each format tried, which shows that the chain went through to
    // its last link before it threw.
    for (const char* format : {"not a current save", "not an enciphered older save", "no JSON save",
                               "no compressed save", "no object graph save"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, format)) << format;
    }
    // A chain that starts on the temporary file reads the older formats from "saving".
    std::string text = RecordV1().dump();
    folder.Write("saving", OldSaveFormats::Encipher(std::vector<uint8_t>(text.begin(), text.end())));
    // The temporary file holds only junk, so the 15 gems can come from nowhere but the record in
    // "saving".
    folder.Write("temp_saving", std::vector<uint8_t>(64, 0x33));
    EXPECT_EQ(PersistentManager::LoadSavingByVersions(folder / "temp_saving").hard, 15);
}

TEST(OldSaveFormats, ARecordWithoutFloorTypesIsAConversionError) {
    nlohmann::json record = RecordV1();
    record.erase("floorTypes");
    std::string text = record.dump();
    // Kept outside EXPECT_THROW: reading must accept the record without floor types, and only the
    // upgrade may refuse it.
    SettingsV1 old = OldSaveFormats::LoadAsLastV1(OldSaveFormats::Encipher(std::vector<uint8_t>(text.begin(), text.end())));
    EXPECT_THROW(OldSaveFormats::UpgradeFromV1ToV2(old), SaveFormatError);
}

TEST(Ticks, CalendarDatesAndTheirLimits) {
    // The result is optional, so the first day's 0 is a value and differs from the empty result of
    // an invalid date.
    EXPECT_EQ(Ticks::FromCivil(1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(Ticks::FromCivil(2024, 1, 1, 0, 0, 0), 638396640000000000);
    // Ticks are 100 ns long. This lies 59 days, 23:59:59 after the line above, which is 5183999
    // seconds or 51839990000000 ticks, and it needs the leap day.
    EXPECT_EQ(Ticks::FromCivil(2024, 2, 29, 23, 59, 59), 638448479990000000);
    EXPECT_FALSE(Ticks::FromCivil(2021, 2, 29, 0, 0, 0));
    EXPECT_FALSE(Ticks::FromCivil(2021, 2, 30, 0, 0, 0));
    EXPECT_FALSE(Ticks::FromCivil(2021, 0, 1, 0, 0, 0));
    EXPECT_FALSE(Ticks::FromCivil(2021, 13, 1, 0, 0, 0));
    EXPECT_FALSE(Ticks::FromCivil(2021, 1, 1, 24, 0, 0));
    EXPECT_FALSE(Ticks::FromCivil(0, 1, 1, 0, 0, 0));
    int64_t now = Ticks::NowUtc();
    EXPECT_GT(now, *Ticks::FromCivil(2024, 1, 1, 0, 0, 0));
}

}  // namespace
}  // namespace game
