/*
 * Decodes a save's bytes through one moving position. The reads all end in Take, which checks the
 * remaining bytes before it advances. Values built from several reads can still throw halfway,
 * with the position already past their first bytes.
 */
#include "game/core/ByteReader.h"

#include <cstring>

namespace game {

// Goes through Seek so that a start past the end throws instead of making the unsigned Remaining
// wrap round.
ByteReader::ByteReader(std::span<const uint8_t> bytes, std::size_t position) : bytes(bytes), position(0) {
    Seek(position);
}

const uint8_t* ByteReader::Take(std::size_t count) {
    // Comparing with what remains, not adding count to position, keeps a huge count from
    // overflowing.
    if (count > Remaining()) {
        throw SaveFormatError("unexpected end of file at byte " + std::to_string(position) + " (needed " +
                              std::to_string(count) + ", " + std::to_string(Remaining()) + " left)");
    }
    const uint8_t* at = bytes.data() + position;
    position += count;
    return at;
}

uint8_t ByteReader::U8() { return *Take(1); }

// The bytes 34 12 (hex) give 0x1234 whatever the host's byte order.
uint16_t ByteReader::U16() {
    const uint8_t* b = Take(2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteReader::U32() {
    const uint8_t* b = Take(4);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

int64_t ByteReader::I64() {
    // Two statements fix the order: the low half is stored first.
    uint64_t low = U32();
    uint64_t high = U32();
    return static_cast<int64_t>(low | (high << 32));
}

double ByteReader::F64() {
    uint64_t raw = static_cast<uint64_t>(I64());
    double value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

bool ByteReader::Bool() {
    std::size_t at = position;
    uint8_t value = U8();
    if (value > 1) throw SaveFormatError("byte " + std::to_string(at) + " is no flag (" + std::to_string(value) + ")");
    return value == 1;
}

std::string ByteReader::String() {
    std::size_t at = position;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        // A sixth group is refused before its byte is read. Example: AC 02 (hex) gives 0x2C + (2
        // << 7) = 300.
        if (group == 5) throw SaveFormatError("string length at byte " + std::to_string(at) + " is malformed");
        uint8_t b = U8();
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
        if (!(b & 0x80)) break;
    }
    const uint8_t* text = Take(length);
    return std::string(reinterpret_cast<const char*>(text), length);
}

std::size_t ByteReader::CheckCount(std::size_t count, std::size_t size, const char* what) const {
    // Dividing avoids the overflow of count * size: with 10 bytes left and size 4, two items pass
    // and three fail.
    if (size != 0 && count > Remaining() / size) {
        throw SaveFormatError(std::string(what) + " count " + std::to_string(count) + " at byte " +
                              std::to_string(position) + " exceeds the file");
    }
    return count;
}

void ByteReader::Seek(std::size_t to) {
    // A position equal to the size is allowed and leaves nothing to read.
    if (to > bytes.size()) {
        throw SaveFormatError("position " + std::to_string(to) + " lies past the end of the file (" +
                              std::to_string(bytes.size()) + " bytes)");
    }
    position = to;
}

}  // namespace game
