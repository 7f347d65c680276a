// The save record's bytes: a known state against bytes worked out by hand, round trips at every
// field's limits, and what the reader refuses.
#include <cmath>

#include <gtest/gtest.h>

#include "game/core/ByteReader.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveCipher.h"
#include "game/core/SaveDecoder.h"
#include "game/core/SaveEncoder.h"

namespace game {
namespace {

std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> out;
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) out.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

// Gems 7, tutorial 4, 90 s of double speed, one Earth location with 1 coin, 0.5 of resource 0,
// type 0 at tier 2 pump 3 open, one floor "hall" in palette "p0" unturned, 25 blocks into it,
// queue [1, bonus], no timestamp, milestone 1 reached, no characters.
SettingsV2 SmallState() {
    SettingsV2 settings;
    settings.hard = 7;
    settings.tutorialSteps = 4;
    settings.boosters = std::vector<BoosterSettings>{{0, 90}};
    LocationSettings earth;
    earth.points = 1.0;
    earth.resources = {0.5};
    earth.floorTypes = {{2, 3, true}};
    earth.floorsHistory = {FloorSettings("hall", "p0", 0, false, false, 0, 0)};
    earth.lastFloorCount = 25;
    earth.nextFloors = {1, -1};
    earth.milestones = {1};
    settings.locations = {earth};
    return settings;
}

// Worked out field by field from the record layout before enciphering.
const char* SMALL_PLAIN =
    "05 07000000 00 04 00"           // version, hard, lastLocation, tutorialSteps, no kept strings
    "01 00 5A00000000000000"         // one booster: index 0, 90 seconds
    "01"                             // one location
    "00 000000000000F03F"            // index 0, points 1.0
    "01 000000000000E03F"            // one resource: 0.5
    "01 0200 03 01"                  // one floor type: tier 2, pump 3, open
    "01000000 0001EF01"              // one floor: layout 0, palette 1, deltas 0+15, no flags, 0 deg
    "19000000"                       // lastFloorCount 25
    "02 01 FF"                       // queue: 1, -1
    "0000000000000000"               // lastTimestamp 0
    "01 01"                          // milestone 1
    "00"                             // no characters
    "02 04 68616C6C 02 7030"         // string table: "hall", "p0"
    "09000000";                      // table size 1 + 5 + 3

// The same bytes enciphered with the key 5B 72 1C E4 39 A6 0D 8F repeating from byte 0.
const char* SMALL_FILE =
    "5E751CE439A6098F5A7246E439A60D8F"
    "5B721DE439A60D8F5B72ECDB38A60D8F"
    "5B721C0406A70F8F58731DE439A60D8E"
    "B47305E439A60F8EA4721CE439A60D8F"
    "5B731DE43BA265EE371E1E9409AF0D8F"
    "5B";

TEST(SaveFileFormat, SmallStateMatchesTheBytesWorkedOutByHand) {
    EncodedSave encoded = SaveEncoder::Encode(SmallState());
    EXPECT_EQ(encoded.bytes, Hex(SMALL_PLAIN));
    EXPECT_EQ(encoded.stringCount, 2);
    EXPECT_EQ(encoded.tableSize, 9u);
    EXPECT_EQ(PersistentManager::Encode(SmallState()), Hex(SMALL_FILE));
    EXPECT_EQ(PersistentManager::Decode(Hex(SMALL_FILE)), SmallState());
}

TEST(SaveFileFormat, EmptyRootIsVersionHeaderAndAnEmptyTable) {
    SettingsV2 empty;
    empty.hard = 0x01020304;
    empty.lastLocation = 0;
    empty.tutorialSteps = 2;
    EXPECT_EQ(SaveEncoder::Encode(empty).bytes, Hex("05 04030201 00 02 00 00 00 00 01000000"));
}

TEST(SaveFileFormat, PackedFloorExample) {
    SettingsV2 settings;
    LocationSettings earth;
    // Names 0 and 1 are taken by a first floor so the example floor gets layout 2 and palette 5.
    earth.floorsHistory = {FloorSettings("a", "b", 0, false, false, 0, 0), FloorSettings("c", "d", 0, false, false, 0, 0),
                           FloorSettings("e", "f", 0, false, false, 0, 0), FloorSettings("c", "f", 270, true, false, -3, 4)};
    settings.locations = {earth};
    std::vector<uint8_t> bytes = SaveEncoder::Encode(settings).bytes;
    // Header 8, boosters 1, location count 1, then index, points, two counts and the floor count.
    std::size_t floors = 8 + 1 + 1 + 1 + 8 + 1 + 1 + 4;
    std::vector<uint8_t> last(bytes.begin() + floors + 12, bytes.begin() + floors + 16);
    EXPECT_EQ(last, Hex("02 05 6C 6A"));
}

TEST(SaveFileFormat, CipherTwiceGivesThePlainBytes) {
    std::vector<uint8_t> plain = Hex(SMALL_PLAIN);
    std::vector<uint8_t> bytes = plain;
    SaveCipher::Apply(bytes);
    EXPECT_NE(bytes, plain);
    SaveCipher::Apply(bytes);
    EXPECT_EQ(bytes, plain);
}

// Every field at the edges of what it holds comes back unchanged.
TEST(SaveFileFormat, RoundTripAtTheLimits) {
    SettingsV2 settings;
    settings.hard = INT32_MAX;
    settings.tutorialSteps = 255;
    settings.lastLocation = 1;
    settings.keptStrings = {"", "kept \xC3\xA9t\xC3\xA9", std::string(300, 'k')};
    settings.boosters = std::vector<BoosterSettings>{{255, INT64_MAX}, {0, 0}};
    for (int index : {0, 1}) {
        LocationSettings location;
        location.index = index;
        location.points = 1.7976931348623157e308;
        location.resources = std::vector<double>(255, 4.9e-324);
        location.floorTypes = {{65535, 255, true}, {0, 0, false}};
        for (int i = 0; i < 300; ++i) {
            location.floorsHistory.push_back(FloorSettings("layout" + std::to_string(i % 120), "palette" + std::to_string(i % 7),
                                                           (i % 4) * 90, i % 2 == 0, i % 3 == 0, i % 2 ? -15 : 16,
                                                           i % 3 ? 16 : -15, i % 5 == 0));
        }
        location.lastFloorCount = INT32_MAX;
        location.nextFloors = {-128, -2, -1, 0, 7, 127};
        location.lastTimestamp = INT64_MIN;
        for (int id = 1; id <= 255; ++id) location.milestones.insert(id);  // 255 entries, ids up to 255
        location.characters = {{"cat", INT32_MIN}, {std::string(200, 'n'), INT32_MAX}};
        settings.locations.push_back(location);
    }
    std::vector<uint8_t> bytes = SaveEncoder::Encode(settings).bytes;
    SettingsV2 back = SaveDecoder::Decode(bytes, SaveRecordKind::CURRENT);
    EXPECT_EQ(back, settings);
}

TEST(SaveFileFormat, OneLayoutAndPaletteForAHundredFloorsStoresTwoStrings) {
    SettingsV2 settings;
    LocationSettings earth;
    earth.floorsHistory.assign(100, FloorSettings("hall", "p0", 90, false, true, 1, 2));
    settings.locations = {earth};
    EXPECT_EQ(SaveEncoder::Encode(settings).stringCount, 2);
}

// Values past the format fail by name before anything is written.
TEST(SaveFileFormat, ValuesPastTheFormatFailClearly) {
    struct Case {
        const char* expected;
        void (*breakIt)(SettingsV2&);
    };
    const Case cases[] = {
        {"more than 255 distinct floor names",
         [](SettingsV2& s) {
             for (int i = 0; i < 200; ++i) s.locations[0].floorsHistory.push_back(FloorSettings("l" + std::to_string(i), "p" + std::to_string(i), 0, false, false, 0, 0));
         }},
        {"queued floor count 256", [](SettingsV2& s) { s.locations[0].nextFloors.assign(256, 0); }},
        {"milestone id 256", [](SettingsV2& s) { s.locations[0].milestones = {256}; }},
        {"tier 65536", [](SettingsV2& s) { s.locations[0].floorTypes = {{65536, 1, true}}; }},
        {"deltaX 17", [](SettingsV2& s) { s.locations[0].floorsHistory = {FloorSettings("a", "b", 0, false, false, 17, 0)}; }},
        {"rotation 45", [](SettingsV2& s) { s.locations[0].floorsHistory = {FloorSettings("a", "b", 45, false, false, 0, 0)}; }},
        {"queued floor code 128", [](SettingsV2& s) { s.locations[0].nextFloors = {128}; }},
        {"tutorial steps 256", [](SettingsV2& s) { s.tutorialSteps = 256; }},
    };
    for (const Case& c : cases) {
        SettingsV2 settings;
        settings.locations.emplace_back();
        c.breakIt(settings);
        try {
            SaveEncoder::Encode(settings);
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const SaveFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST(SaveFileFormat, VersionFourHasNoBoostersAndKeepsItsVersion) {
    std::vector<uint8_t> plain = Hex(SMALL_PLAIN);
    plain[0] = 4;
    plain.erase(plain.begin() + 8, plain.begin() + 18);  // the booster section
    SettingsV2 read = SaveDecoder::Decode(plain);
    EXPECT_EQ(read.version, 4);
    EXPECT_FALSE(read.boosters.has_value());
    EXPECT_EQ(read.locations[0].floorsHistory.size(), 1u);
}

// A damaged record fails with a reason instead of reading past its end or using a wild value.
TEST(SaveFileFormat, ReaderRefusesDamagedRecords) {
    struct Case {
        const char* expected;
        std::size_t at;
        uint8_t value;
    };
    const Case cases[] = {
        {"Saving version is not last", 0, 3},
        {"Saving version is not last", 0, 6},
        {"location count", 18, 200},
        {"negative floor count", 45, 0xFF},
        {"past the string table", 46, 7},
        {"rotation", 49, 0x81},
        {"string table size", 77, 0x50},
        {"is no flag", 41, 2},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> plain = Hex(SMALL_PLAIN);
        plain[c.at] = c.value;
        try {
            SaveDecoder::Decode(plain);
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const SaveFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    std::vector<uint8_t> plain = Hex(SMALL_PLAIN);
    for (std::size_t cut = 0; cut < plain.size(); ++cut) {
        std::vector<uint8_t> shorter(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(SaveDecoder::Decode(shorter), SaveFormatError) << "cut at " << cut;
    }
}

// Values the format holds but the game cannot use are refused when a save is read.
TEST(SaveFileFormat, ReadingRefusesValuesTheGameCannotUse) {
    struct Case {
        const char* expected;
        void (*breakIt)(SettingsV2&);
    };
    const Case cases[] = {
        {"queue code 9", [](SettingsV2& s) { s.locations[0].nextFloors = {9}; }},
        {"queue code -3", [](SettingsV2& s) { s.locations[0].nextFloors = {-3}; }},
        {"coins nan", [](SettingsV2& s) { s.locations[0].points = std::nan(""); }},
        {"resource -1", [](SettingsV2& s) { s.locations[0].resources = {-1}; }},
        {"tier 201", [](SettingsV2& s) { s.locations[0].floorTypes = {{201, 1, true}}; }},
        {"pump 11", [](SettingsV2& s) { s.locations[0].floorTypes = {{0, 11, true}}; }},
        {"holds index 1", [](SettingsV2& s) { s.locations[0].index = 1; }},
        {"negative gems", [](SettingsV2& s) { s.hard = -5; }},
        {"position -1", [](SettingsV2& s) { s.locations[0].lastFloorCount = -1; }},
    };
    for (const Case& c : cases) {
        SettingsV2 settings = SmallState();
        c.breakIt(settings);
        try {
            PersistentManager::Decode(PersistentManager::Encode(settings));
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const SaveFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
