#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game {

// One value of a binary object graph: nothing (null), a primitive, a text, an object's members by
// name, an array's items, or a reference to another object by id.
struct NrbfValue {
    struct Ref {
        int32_t id = 0;
    };
    struct Object {
        std::map<std::string, NrbfValue> members;
    };
    struct Array {
        std::vector<NrbfValue> items;
    };
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Object>,
                 std::shared_ptr<Array>, Ref>
        value;
};

// The objects of a graph by id and the id of its root.
struct NrbfGraph {
    int32_t rootId = 0;
    std::map<int32_t, NrbfValue> objects;

    // The value itself, or the object a reference names (null for an unknown id).
    const NrbfValue& Resolve(const NrbfValue& value) const;
};

// Reads the binary object-graph format of .NET's BinaryFormatter (MS-NRBF) as plain data: the
// records of classes with their member types, class references by id, strings, primitive and
// object arrays, nulls and member references. It never creates a type a file names: class and
// library names are read past, member names are kept (an auto-property's "<x>k__BackingField"
// becomes "x"). Every count is bounded by the bytes that remain and the number of objects is
// capped; anything else throws SaveFormatError.
class NrbfReader {
public:
    static constexpr std::size_t MAX_OBJECTS = 1u << 20;

    static NrbfGraph Read(std::span<const uint8_t> bytes);
};

}  // namespace game
