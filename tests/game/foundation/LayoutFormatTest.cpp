/*
 * Encodes sample floors to bytes and back, and feeds hand-made byte arrays to the decoder to pin
 * the binary layout. The bytes run as three size bytes, eight block lists each led by a two-byte
 * little-endian count, then a counted list of wall ids. A block record is id, x, y, z and a flags
 * byte, followed by a length-prefixed item name when the flags announce one. SampleFloor serves
 * the round-trip, truncation and range tests, while OneFurniture serves the flag and bad-byte
 * tests.
 */
#include "game/foundation/LayoutFormat.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A 4x3x5 layout touching every list, with items, mirror flags and a negative stairs level.
Floor SampleFloor() {
    Floor floor;
    floor.size = {4, 3, 5};
    floor.walls = {1, 7};
    // Block values run id, x, y, z, d, xs, ys, zs, then the optional item. Rotations here are
    // multiples of 45 and mirror values are -1 or 0, because other values change in encoding and
    // would break the exact comparison.
    floor.layout.ceiling = {{0, 1, 2, 1, 0, 0, 0, 0, std::nullopt}};
    floor.layout.floor = {{0, 0, 0, 0, 0, 0, 0, 0, std::nullopt}, {2, 3, 0, 4, 0, 0, 0, 0, std::nullopt}};
    floor.layout.stairs = {{5, 2, -1, 2, 90, 0, 0, 0, std::nullopt}};
    floor.layout.outerWalls = {{1, 0, 1, 0, 315, -1, -1, -1, std::nullopt}};
    floor.layout.innerWalls = {{7, 1, 0, 3, 45, 0, 0, 0, std::nullopt}};
    floor.layout.doors = {{3, 1, 0, 4, 180, 0, -1, 0, std::string("handle")}};
    // The second record's item is an empty string, which must stay distinct from std::nullopt
    // after a round trip.
    floor.layout.furniture = {{4, 2, 1, 2, 0, 0, 0, 0, std::string("npc")},
                              {4, 2, 0, 1, 0, 0, 0, 0, std::string("")}};
    floor.layout.bonus = {{6, 3, 0, 0, 270, -1, 0, 0, std::nullopt}};
    return floor;
}

TEST(LayoutFormat, RoundTripKeepsEveryField) {
    Floor floor = SampleFloor();
    EXPECT_EQ(LayoutFormat::Decode(LayoutFormat::Encode(floor, "sample"), "sample"), floor);
}

TEST(LayoutFormat, EmptyLayoutIsTwentyOneBytes) {
    Floor floor;
    floor.size = {2, 2, 2};
    std::vector<uint8_t> bytes = LayoutFormat::Encode(floor, "empty");
    // 3 size bytes + 8 empty lists * 2 bytes + 2 bytes of wall count = 21.
    EXPECT_EQ(bytes.size(), 21u);
    EXPECT_EQ(LayoutFormat::Decode(bytes, "empty"), floor);
}

// Rotations come back as d mod 360 rounded down to 45; mirror flags as -1 or 0.
TEST(LayoutFormat, EncodingNormalisesRotationAndFlags) {
    struct Case {
        int d, xs, expectD, expectXs;
    };
    // Negative angles wrap upwards before rounding: -90 becomes 270, and -1 becomes 359, then 315.
    // A negative xs stays -1, while 1, 2 and 5 come back as 0.
    for (Case c : {Case{100, 1, 90, 0}, Case{359, -1, 315, -1}, Case{360, 0, 0, 0}, Case{-90, 2, 270, 0},
                   Case{-1, -1, 315, -1}, Case{-720, 0, 0, 0}, Case{765, 5, 45, 0}}) {
        Floor floor;
        floor.size = {1, 1, 1};
        floor.layout.furniture = {{0, 0, 0, 0, c.d, c.xs, 0, 0, std::nullopt}};
        Floor back = LayoutFormat::Decode(LayoutFormat::Encode(floor, "r"), "r");
        EXPECT_EQ(back.layout.furniture[0].d, c.expectD) << "d " << c.d;
        EXPECT_EQ(back.layout.furniture[0].xs, c.expectXs) << "xs " << c.xs;
    }
}

// Bytes of a 1x1x1 layout with one furniture record with the given flags and tail.
std::vector<uint8_t> OneFurniture(uint8_t flags, std::vector<uint8_t> tail = {}) {
    // size, six empty lists, then furniture: one record (id 9 at 0, 0, 0).
    std::vector<uint8_t> bytes{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 9, 0, 0, 0, flags};
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    bytes.insert(bytes.end(), {0, 0, 0, 0});  // empty bonus list, no wall ids
    return bytes;
}

TEST(LayoutFormat, DecodesFlagsAsStored) {
    // 0x38 sets bits 3 to 5, the rotation in steps of 45: 7 * 45 = 315. Bits 0 to 2 are the mirror
    // flags. Bit 6 announces an item, so a stored length of 0 gives an empty string rather than no
    // item.
    BlockType plain = LayoutFormat::Decode(OneFurniture(0x38), "f").layout.furniture[0];
    EXPECT_EQ(plain.d, 315);
    EXPECT_EQ(plain.xs, 0);
    EXPECT_FALSE(plain.i.has_value());
    EXPECT_EQ(LayoutFormat::Decode(OneFurniture(0xB8), "f").layout.furniture[0], plain) << "bit 7 is ignored";
    BlockType mirrored = LayoutFormat::Decode(OneFurniture(0x07), "f").layout.furniture[0];
    EXPECT_EQ(std::vector<int>({mirrored.xs, mirrored.ys, mirrored.zs}), std::vector<int>({-1, -1, -1}));
    BlockType empty = LayoutFormat::Decode(OneFurniture(0x40, {0}), "f").layout.furniture[0];
    ASSERT_TRUE(empty.i.has_value());
    EXPECT_EQ(*empty.i, "");
}

TEST(LayoutFormat, StairsLevelIsSigned) {
    std::vector<uint8_t> bytes{1, 2, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0xFF, 0, 0};
    // Five empty lists of two bytes each and the two-byte wall count follow the stairs record.
    bytes.insert(bytes.end(), 12, 0);
    EXPECT_EQ(LayoutFormat::Decode(bytes, "s").layout.stairs.at(0).y, -1);
}

TEST(LayoutFormat, LongItemNameUsesMultiByteLength) {
    Floor floor;
    floor.size = {1, 1, 1};
    floor.layout.furniture = {{0, 0, 0, 0, 0, 0, 0, 0, std::string(300, 'q')}};
    std::vector<uint8_t> bytes = LayoutFormat::Encode(floor, "long");
    EXPECT_EQ(bytes[22], 0xAC);  // 300 = 0b10'0101100: low group with the high bit, then 2
    EXPECT_EQ(bytes[23], 0x02);
    EXPECT_EQ(LayoutFormat::Decode(bytes, "long"), floor);
}

// Every proper prefix of a valid layout is rejected with an error naming the layout.
TEST(LayoutFormat, EveryTruncationFailsCleanly) {
    std::vector<uint8_t> bytes = LayoutFormat::Encode(SampleFloor(), "sample");
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            LayoutFormat::Decode(part, "sample");
            // ADD_FAILURE does not end the test, so the loop goes on and reports further accepted
            // cuts too.
            ADD_FAILURE() << "a cut at " << cut << " was accepted";
        } catch (const LayoutFormatError& error) {
            EXPECT_NE(std::string(error.what()).find("'sample'"), std::string::npos) << error.what();
        }
    }
}

TEST(LayoutFormat, RejectsBadBytes) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Offsets in these bytes: 0 to 2 hold the size, 17 the id, 18 to 20 the cell, 21 the flags,
    // and 22 the first byte of the tail.
    std::vector<uint8_t> tooWide = OneFurniture(0);
    tooWide[0] = 31;
    std::vector<uint8_t> zeroHigh = OneFurniture(0);
    zeroHigh[1] = 0;
    std::vector<uint8_t> cellOutside = OneFurniture(0);
    cellOutside[18] = 1;  // x = 1 in a layout one cell wide
    std::vector<uint8_t> levelOutside = OneFurniture(0);
    levelOutside[19] = 0xFF;  // y = -1 on furniture
    // Cut to 32 bits, the length 2^32 + 3 would become 3, and 'a', 'b', 'c' would pass as a valid
    // name. Four 0xFF bytes and 0x0F make 2^32 - 1, which does fit, so that case fails on the
    // bytes remaining instead.
    const Case cases[] = {
        {"width over the grid", tooWide, "size"},
        {"no levels", zeroHigh, "size"},
        {"cell past the size", cellOutside, "furniture[0]"},
        {"negative furniture level", levelOutside, "furniture[0]"},
        {"length prefix longer than five bytes", OneFurniture(0x40, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
         "overlong"},
        {"length past the end", OneFurniture(0x40, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "remain (at byte 22)"},
        // Five LEB128 bytes carry 35 bits: the fifth byte's high bits must not be dropped.
        {"length of exactly 2^32", OneFurniture(0x40, {0x80, 0x80, 0x80, 0x80, 0x10}),
         "length of 4294967296 in furniture, more than 32 bits hold (at byte 22)"},
        {"length of 2^32 + 3", OneFurniture(0x40, {0x83, 0x80, 0x80, 0x80, 0x10, 'a', 'b', 'c'}),
         "more than 32 bits hold (at byte 22)"},
    };
    for (const Case& c : cases) {
        try {
            LayoutFormat::Decode(c.bytes, "bad");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const LayoutFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(LayoutFormat, EncoderRefusesValuesThatDoNotFit) {
    Floor floor = SampleFloor();
    // One more than the id byte can hold.
    floor.layout.doors[0].id = 256;
    EXPECT_THROW(LayoutFormat::Encode(floor, "big"), LayoutFormatError);
    // A fresh sample, so that the oversized door id cannot cause the second throw; -129 is one
    // below the signed byte's range.
    floor = SampleFloor();
    floor.layout.stairs[0].y = -129;
    EXPECT_THROW(LayoutFormat::Encode(floor, "deep"), LayoutFormatError);
}

}  // namespace
}  // namespace game
