#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace game {

// A save file that cannot be read: damaged, cut short, of another format or holding a value the
// game cannot use. The message says what was wrong and where.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads little-endian values from a byte range without ever reading past its end: every read
// checks what remains and throws SaveFormatError naming the offset when it falls short.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes, std::size_t position = 0);

    uint8_t U8();
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint32_t U32();
    int64_t I64();
    double F64();
    bool Bool();
    // A string as its UTF-8 byte count in 7-bit groups (at most 5 bytes) and the bytes.
    std::string String();

    // Fails unless at least `count` items of `size` bytes each remain; returns count.
    std::size_t CheckCount(std::size_t count, std::size_t size, const char* what) const;
    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return bytes.size() - position; }
    void Seek(std::size_t to);

private:
    const uint8_t* Take(std::size_t count);

    std::span<const uint8_t> bytes;
    std::size_t position;
};

}  // namespace game
