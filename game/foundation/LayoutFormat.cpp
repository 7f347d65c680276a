/*
 * Turns a Floor into its byte form and back. Decode pulls bytes through a Reader, which checks the
 * end of the data, and Encode pushes them through a Writer, which checks the range of values. Both
 * go through STREAM_LISTS, and ReadRecord and WriteRecord handle the fields in the same order.
 * With no tags in the bytes, a change of order on one side must be made on the other, and it makes
 * stored layouts unreadable.
 */
#include "game/foundation/LayoutFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

namespace {

using ListRef = LayoutList;

// The lists in the order the byte form stores them.
constexpr std::array<std::pair<ListRef, const char*>, 8> STREAM_LISTS{{
    {&Layout::ceiling, "ceiling"},
    {&Layout::floor, "floor"},
    {&Layout::stairs, "stairs"},
    {&Layout::outerWalls, "outerWalls"},
    {&Layout::innerWalls, "innerWalls"},
    {&Layout::doors, "doors"},
    {&Layout::furniture, "furniture"},
    {&Layout::bonus, "bonus"},
}};

// Walks forward over the bytes with a single position. It keeps only a reference and a view, so
// the bytes and the name must outlive it.
class Reader {
public:
    Reader(const std::vector<uint8_t>& bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    uint8_t Byte(const char* what) {
        if (pos_ >= bytes_.size()) Fail(std::string("ends before ") + what);
        return bytes_[pos_++];
    }

    // The low byte comes first: 0x2C then 0x01 gives 300. Two separate statements fix the order of
    // the reads, which a single expression would leave open.
    uint16_t U16(const char* what) {
        uint16_t low = Byte(what);
        uint16_t high = Byte(what);
        return static_cast<uint16_t>(low | (high << 8));
    }

    // A LEB128 byte length, then that many bytes. The length must fit 32 bits and the bytes left.
    std::string Text(const char* what) {
        // Remembers where the prefix starts, so that length errors point there and not past it.
        const std::size_t start = pos_;
        uint64_t length = 0;
        for (int i = 0;; ++i) {
            // Tested before the read, so a sixth prefix byte is refused without being consumed.
            if (i == LayoutFormat::MAX_LENGTH_BYTES)
                Fail(std::string("has an overlong length prefix in ") + what, start);
            uint8_t part = Byte(what);
            // Each byte adds 7 bits, lowest first, and a set top bit means more follow. 0xAC 0x02
            // gives 44 + 2 * 128 = 300. Five bytes can carry 35 bits, which is why the sum is 64
            // bits wide and is checked against 32 bits afterwards.
            length |= static_cast<uint64_t>(part & 0x7F) << (7 * i);
            if ((part & 0x80) == 0) break;
        }
        if (length > UINT32_MAX) {
            Fail(std::string("has a text length of ") + std::to_string(length) + " in " + what +
                     ", more than 32 bits hold",
                 start);
        }
        // pos_ never passes the end, so the subtraction cannot wrap. Comparing with what is left
        // also keeps a false length from causing a large allocation.
        if (length > bytes_.size() - pos_) {
            Fail(std::string("has a text of ") + std::to_string(length) + " bytes in " + what + " but only " +
                     std::to_string(bytes_.size() - pos_) + " remain",
                 start);
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    // Fails at byte `at` of the layout, by default where the reading stands.
    [[noreturn]] void Fail(const std::string& problem, std::size_t at) const {
        throw LayoutFormatError("Layout '" + std::string(name_) + "' " + problem + " (at byte " +
                                std::to_string(at) + ")");
    }
    [[noreturn]] void Fail(const std::string& problem) const { Fail(problem, pos_); }

private:
    const std::vector<uint8_t>& bytes_;
    std::string_view name_;
    std::size_t pos_ = 0;
};

// A level must give a valid cell key once placed: stairs count down from the top level.
bool LevelInside(int y, const glm::ivec3& size, bool isStairs) {
    int level = isStairs ? size.y + y - 1 : y;
    return level >= 0 && level < size.y;
}

// Reads one cell: id, x, y, z, a flag byte and, if the item bit is set, a text. Records therefore
// differ in length and can only be read in sequence.
BlockType ReadRecord(Reader& in, const glm::ivec3& size, const char* list, std::size_t index) {
    BlockType cell;
    cell.id = in.Byte(list);
    cell.x = in.Byte(list);
    // The only signed coordinate, because stairs use negative levels: byte 0xFE is -2.
    cell.y = static_cast<int8_t>(in.Byte(list));
    cell.z = in.Byte(list);
    uint8_t flags = in.Byte(list);
    // Bits 3 to 5 hold the rotation in steps of 45 degrees. Flags of 80 are 64 for an item plus
    // 16, and 16 >> 3 is 2, so d is 90.
    cell.d = ((flags >> 3) & LayoutFormat::D_MASK) * 45;
    cell.xs = (flags & LayoutFormat::XS_MASK) ? -1 : 0;
    cell.ys = (flags & LayoutFormat::YS_MASK) ? -1 : 0;
    cell.zs = (flags & LayoutFormat::ZS_MASK) ? -1 : 0;
    if (flags & LayoutFormat::ITEM_MASK) cell.i = in.Text(list);
    bool isStairs = std::string_view(list) == "stairs";
    // x and z come from unsigned bytes and cannot be negative, so only their upper ends are
    // tested.
    if (cell.x >= size.x || cell.z >= size.z || !LevelInside(cell.y, size, isStairs)) {
        in.Fail(std::string("has ") + list + "[" + std::to_string(index) + "] at (" + std::to_string(cell.x) +
                ", " + std::to_string(cell.y) + ", " + std::to_string(cell.z) + ") outside its size " +
                std::to_string(size.x) + "x" + std::to_string(size.y) + "x" + std::to_string(size.z));
    }
    return cell;
}

}  // namespace

// The size is checked before any list is read, since each record is tested against it.
Floor LayoutFormat::Decode(const std::vector<uint8_t>& bytes, std::string_view name) {
    Reader in(bytes, name);
    Floor result;
    result.size.x = in.Byte("size");
    result.size.y = in.Byte("size");
    result.size.z = in.Byte("size");
    const glm::ivec3& size = result.size;
    if (size.x < 1 || size.x > GRID || size.z < 1 || size.z > GRID || size.y < 1 || size.y > MAX_HEIGHT) {
        in.Fail("has size " + std::to_string(size.x) + "x" + std::to_string(size.y) + "x" +
                std::to_string(size.z) + " outside 30x" + std::to_string(MAX_HEIGHT) + "x30");
    }
    for (const auto& [list, listName] : STREAM_LISTS) {
        uint16_t count = in.U16(listName);
        std::vector<BlockType>& cells = result.layout.*list;
        // The count has 16 bits, so this reserves room for at most 65535 cells even if the data
        // ends early.
        cells.reserve(count);
        for (std::size_t i = 0; i < count; ++i) cells.push_back(ReadRecord(in, size, listName, i));
    }
    uint16_t wallCount = in.U16("wall ids");
    result.walls.reserve(wallCount);
    for (std::size_t i = 0; i < wallCount; ++i) result.walls.push_back(in.Byte("wall ids"));
    return result;
}

namespace {

class Writer {
public:
    explicit Writer(std::string_view name) : name_(name) {}

    void Byte(int value, int min, int max, const std::string& what) {
        if (value < min || value > max) {
            throw LayoutFormatError("Layout '" + std::string(name_) + "': " + what + " = " +
                                    std::to_string(value) + " does not fit " + std::to_string(min) + " to " +
                                    std::to_string(max));
        }
        // Masking a negative value gives its two's complement byte, so -2 is stored as 0xFE and
        // Reader's cast restores it.
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    }

    void U16(std::size_t value, const std::string& what) {
        if (value > 0xFFFF) Byte(static_cast<int>(value), 0, 0xFFFF, what);
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    }

    // Writes the length 7 bits at a time, lowest first, then the characters. 300 becomes 0xAC
    // 0x02; lengths under 128 take a single byte.
    void Text(const std::string& text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            bytes.push_back(static_cast<uint8_t>((length & 0x7F) | 0x80));
            length >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> bytes;

private:
    std::string_view name_;
};

void WriteRecord(Writer& out, const BlockType& cell, const std::string& where) {
    out.Byte(cell.id, 0, 255, where + ".id");
    out.Byte(cell.x, 0, 255, where + ".x");
    out.Byte(cell.y, -128, 127, where + ".y");
    out.Byte(cell.z, 0, 255, where + ".z");
    // The remainder of a negative number is negative in C++, so 360 is added before the second
    // modulo: -90 becomes 270. That is step 6, stored as 48. Angles between steps go down, so 50
    // is stored as 45.
    int degrees = ((cell.d % 360) + 360) % 360;
    int flags = (degrees / 45) << 3;
    // Only -1 sets a mirror bit; other values are read back as 0.
    if (cell.xs == -1) flags |= LayoutFormat::XS_MASK;
    if (cell.ys == -1) flags |= LayoutFormat::YS_MASK;
    if (cell.zs == -1) flags |= LayoutFormat::ZS_MASK;
    if (cell.i) flags |= LayoutFormat::ITEM_MASK;
    // The largest value is 56 for 315 degrees, plus 7 for the mirrors and 64 for the item, which
    // is 127.
    out.Byte(flags, 0, 127, where + ".flags");
    if (cell.i) out.Text(*cell.i);
}

}  // namespace

std::vector<uint8_t> LayoutFormat::Encode(const Floor& floor, std::string_view name) {
    Writer out(name);
    // The size only has to fit its bytes here. The tighter grid and height limits are applied by
    // Decode.
    out.Byte(floor.size.x, 0, 255, "size.x");
    out.Byte(floor.size.y, 0, 255, "size.y");
    out.Byte(floor.size.z, 0, 255, "size.z");
    for (const auto& [list, listName] : STREAM_LISTS) {
        const std::vector<BlockType>& cells = floor.layout.*list;
        out.U16(cells.size(), std::string(listName) + " count");
        for (std::size_t i = 0; i < cells.size(); ++i) {
            WriteRecord(out, cells[i], std::string(listName) + "[" + std::to_string(i) + "]");
        }
    }
    out.U16(floor.walls.size(), "walls count");
    for (std::size_t i = 0; i < floor.walls.size(); ++i) {
        out.Byte(floor.walls[i], 0, 255, "walls[" + std::to_string(i) + "]");
    }
    // bytes is a member of a local object, so without the move it would be copied.
    return std::move(out.bytes);
}

}  // namespace game
