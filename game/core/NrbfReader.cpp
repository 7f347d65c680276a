/*
 * Turns a .NET binary object graph into plain values in one forward pass. Run checks the header
 * and hands each top-level record to Value, which dispatches on the record type and recurses
 * through ClassValues and Items for nested records. Objects, arrays and strings enter the graph by
 * id once they are complete, while member lists are kept apart so that later objects of the same
 * class can reuse them. References stay ids during parsing and are followed afterwards through
 * Resolve.
 */
#include "game/core/NrbfReader.h"

#include <cstring>

#include "game/core/ByteReader.h"

namespace game {
namespace {

enum Record : uint8_t {
    HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    NULL_MULTIPLE_256 = 13,
    NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
};

// Codes 5 and 6 are accepted too: AdditionalInfo reads nothing more for them, and their values
// arrive as records.
enum BinaryType : uint8_t { PRIMITIVE = 0, STRING = 1, OBJECT = 2, SYSTEM_CLASS = 3, CLASS = 4, PRIMITIVE_ARRAY = 7 };

// Top-level records sit at depth 0 and each member or item record one deeper; depth 64 is still
// read, 65 throws.
constexpr int MAX_DEPTH = 64;

struct Member {
    std::string name;
    uint8_t type = 0;
    // Filled for PRIMITIVE and PRIMITIVE_ARRAY members; stays 0 for the others.
    uint8_t primitive = 0;
};
using ClassMeta = std::vector<Member>;

// "<points>k__BackingField" is the field of the auto-property "points".
std::string MemberName(std::string name) {
    const std::string suffix = ">k__BackingField";
    // At least one character must stand between the brackets. In the 23 characters of
    // "<points>k__BackingField" the suffix takes 16, so the 6 characters from index 1 are kept.
    if (name.size() > suffix.size() + 1 && name.front() == '<' &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return name.substr(1, name.size() - suffix.size() - 1);
    }
    return name;
}

class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : r(bytes) {}

    // Moves the graph out at the end, so a Parser serves for a single run. Values returned by
    // top-level records are dropped, since Register has already stored them.
    NrbfGraph Run() {
        if (r.U8() != HEADER) throw SaveFormatError("no object-graph header");
        graph.rootId = r.I32();
        r.I32();  // header id
        if (r.I32() != 1 || r.I32() != 0) throw SaveFormatError("object-graph version is not 1.0");
        while (true) {
            uint8_t type = r.U8();
            if (type == MESSAGE_END) return std::move(graph);
            Value(type, 0);
        }
    }

private:
    ByteReader r;
    NrbfGraph graph;
    // Member lists by the id of the object that carried them, which is the id a CLASS_WITH_ID
    // record names.
    std::map<int32_t, ClassMeta> metas;

    void Register(int32_t id, NrbfValue value) {
        if (graph.objects.size() >= NrbfReader::MAX_OBJECTS) throw SaveFormatError("object graph too large");
        if (!graph.objects.emplace(id, std::move(value)).second) {
            throw SaveFormatError("object id " + std::to_string(id) + " appears twice");
        }
    }

    // Bounds array lengths and null runs alike; zero and exactly MAX_OBJECTS both pass.
    std::size_t Length(int32_t length) {
        if (length < 0) throw SaveFormatError("negative array length");
        if (static_cast<std::size_t>(length) > NrbfReader::MAX_OBJECTS) throw SaveFormatError("array too long");
        return static_cast<std::size_t>(length);
    }

    // Integers are widened to int64_t and float to double, so users of the graph meet just two
    // numeric types.
    NrbfValue Primitive(uint8_t kind) {
        NrbfValue v;
        switch (kind) {
            case 1: v.value = r.Bool(); break;
            case 2: v.value = int64_t{r.U8()}; break;
            case 3: v.value = Char(); break;
            case 5: case 18: v.value = r.String(); break;
            case 6: v.value = r.F64(); break;
            // The cast restores the sign: 0xFFFF becomes -1, not 65535.
            case 7: v.value = int64_t{static_cast<int16_t>(r.U16())}; break;
            case 8: v.value = int64_t{r.I32()}; break;
            case 9: case 12: case 13: case 16: v.value = r.I64(); break;
            case 10: v.value = int64_t{r.I8()}; break;
            case 11: {
                // The bits are copied, not converted: 0x3F800000 becomes 1.0, where a numeric cast
                // would give 1065353216.
                uint32_t raw = r.U32();
                float f = 0;
                std::memcpy(&f, &raw, sizeof f);
                v.value = static_cast<double>(f);
                break;
            }
            case 14: v.value = int64_t{r.U16()}; break;
            case 15: v.value = int64_t{r.U32()}; break;
            default: throw SaveFormatError("unknown primitive type " + std::to_string(kind));
        }
        return v;
    }

    std::string Char() {
        uint8_t first = r.U8();
        // The first byte of a UTF-8 character tells how many follow: 0x41 none, 0xC3 one, 0xE2
        // two, 0xF0 three.
        int extra = first < 0x80 ? 0 : first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : 1;
        std::string text(1, static_cast<char>(first));
        for (int i = 0; i < extra; ++i) text += static_cast<char>(r.U8());
        return text;
    }

    ClassMeta MembersAndTypes(bool withLibrary) {
        int32_t id = r.I32();
        r.String();  // class name: read past, never looked up
        int32_t count = r.I32();
        // Each member takes at least one byte, so a count above the remaining bytes is refused
        // before the vector is allocated.
        if (count < 0 || static_cast<std::size_t>(count) > r.Remaining()) throw SaveFormatError("bad member count");
        ClassMeta meta(static_cast<std::size_t>(count));
        // Names, types and additional info are stored as three consecutive runs, so the loops
        // cannot be merged into one.
        for (Member& member : meta) member.name = MemberName(r.String());
        for (Member& member : meta) member.type = r.U8();
        for (Member& member : meta) AdditionalInfo(member.type, &member.primitive);
        if (withLibrary) r.I32();
        metas[id] = meta;
        currentId = id;
        return meta;
    }

    // The extra data must be consumed even where its content is unused, or the next read would
    // start in the middle of it.
    void AdditionalInfo(uint8_t type, uint8_t* primitive) {
        if (type == PRIMITIVE || type == PRIMITIVE_ARRAY) *primitive = r.U8();
        else if (type == SYSTEM_CLASS) r.String();
        else if (type == CLASS) {
            r.String();
            r.I32();
        } else if (type > PRIMITIVE_ARRAY) throw SaveFormatError("unknown member type " + std::to_string(type));
    }

    NrbfValue ClassValues(int32_t id, const ClassMeta& meta, int depth) {
        auto object = std::make_shared<NrbfValue::Object>();
        for (const Member& member : meta) {
            // A primitive member is stored bare, while the others begin with a record type byte.
            // If two members end up with the same name, the later value wins.
            object->members[member.name] =
                member.type == PRIMITIVE ? Primitive(member.primitive) : Value(r.U8(), depth + 1);
        }
        NrbfValue v;
        // The graph entry and the returned value share one object through the pointer.
        // Registration follows the members, so nested objects enter the graph before their parent.
        v.value = object;
        Register(id, v);
        return v;
    }

    // Items of an array: primitives inline, or records in which null runs stand for several items.
    NrbfValue Items(int32_t id, std::size_t length, bool primitive, uint8_t kind, int depth) {
        auto array = std::make_shared<NrbfValue::Array>();
        // The claimed length is not trusted for memory: 1000000 items with 20 bytes left reserve
        // 20. Null runs can need more, and the vector then grows.
        array->items.reserve(std::min(length, r.Remaining()));
        while (array->items.size() < length) {
            if (primitive) {
                array->items.push_back(Primitive(kind));
                continue;
            }
            uint8_t type = r.U8();
            std::size_t nulls = type == NULL_MULTIPLE_256 ? r.U8() : type == NULL_MULTIPLE ? Length(r.I32()) : 0;
            if (type == NULL_MULTIPLE_256 || type == NULL_MULTIPLE) {
                // The loop condition keeps the subtraction from wrapping. With length 5 and 2
                // items read, a run of 3 fits and a run of 4 throws.
                if (nulls > length - array->items.size()) throw SaveFormatError("null run past the array's end");
                array->items.resize(array->items.size() + nulls);
            } else {
                array->items.push_back(Value(type, depth + 1));
            }
        }
        NrbfValue v;
        v.value = array;
        Register(id, v);
        return v;
    }

    NrbfValue BinaryArray(int depth) {
        int32_t id = r.I32();
        uint8_t shape = r.U8();
        int32_t rank = r.I32();
        if (rank != 1 || (shape != 0 && shape != 3)) throw SaveFormatError("only single arrays are read");
        std::size_t length = Length(r.I32());
        // Read and dropped, so items are indexed from 0 whatever the bound says.
        if (shape == 3) r.I32();  // lower bound
        uint8_t type = r.U8();
        uint8_t kind = 0;
        AdditionalInfo(type, &kind);
        return Items(id, length, type == PRIMITIVE, kind, depth);
    }

    // Reads the rest of a record whose type byte the caller has already taken. Null runs are
    // handled in Items alone and throw here.
    NrbfValue Value(uint8_t type, int depth) {
        if (depth > MAX_DEPTH) throw SaveFormatError("object graph nested too deep");
        NrbfValue v;
        switch (type) {
            case BINARY_LIBRARY:
                r.I32();
                r.String();
                return Value(r.U8(), depth);
            case CLASS_WITH_MEMBERS_AND_TYPES:
            case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES: {
                ClassMeta meta = MembersAndTypes(type == CLASS_WITH_MEMBERS_AND_TYPES);
                return ClassValues(currentId, meta, depth);
            }
            case CLASS_WITH_ID: {
                // The object's own id comes first, then the id whose member list it reuses.
                int32_t id = r.I32();
                auto meta = metas.find(r.I32());
                if (meta == metas.end()) throw SaveFormatError("class reference to unknown metadata");
                // A copy, because a nested record may store a new list under the same id while
                // ClassValues is still walking this one.
                ClassMeta members = meta->second;
                return ClassValues(id, members, depth);
            }
            case OBJECT_STRING: {
                int32_t id = r.I32();
                v.value = r.String();
                Register(id, v);
                return v;
            }
            case BINARY_ARRAY: return BinaryArray(depth);
            case ARRAY_SINGLE_PRIMITIVE: {
                int32_t id = r.I32();
                // Read in its own statement: the order in which call arguments are evaluated is
                // unspecified, and the length must be read before the kind byte.
                std::size_t length = Length(r.I32());
                return Items(id, length, true, r.U8(), depth);
            }
            case ARRAY_SINGLE_OBJECT:
            case ARRAY_SINGLE_STRING: {
                int32_t id = r.I32();
                return Items(id, Length(r.I32()), false, 0, depth);
            }
            case MEMBER_PRIMITIVE_TYPED: return Primitive(r.U8());
            // Kept as an id because the target may come later in the stream.
            case MEMBER_REFERENCE: v.value = NrbfValue::Ref{r.I32()}; return v;
            case OBJECT_NULL: return v;
            default: throw SaveFormatError("unexpected object-graph record " + std::to_string(type));
        }
    }

    // Carries the object id from MembersAndTypes to Value. It must be used before the members are
    // read, since nested classes overwrite it.
    int32_t currentId = 0;
};

}  // namespace

// One lookup is enough, since Register stores objects, arrays and strings but no references. The
// result refers into the graph or to the argument, so it must not outlive them.
const NrbfValue& NrbfGraph::Resolve(const NrbfValue& value) const {
    static const NrbfValue NONE;
    const auto* ref = std::get_if<NrbfValue::Ref>(&value.value);
    if (!ref) return value;
    auto found = objects.find(ref->id);
    return found == objects.end() ? NONE : found->second;
}

NrbfGraph NrbfReader::Read(std::span<const uint8_t> bytes) { return Parser(bytes).Run(); }

}  // namespace game
