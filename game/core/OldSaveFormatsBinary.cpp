// The oldest save record, read from its binary object graph.
#include "game/core/ByteReader.h"
#include "game/core/NrbfReader.h"
#include "game/core/OldSaveFormats.h"
#include "game/core/Ticks.h"

namespace game {
namespace {

// Typed access to the members of graph objects, following references on the way and naming the
// field in the error when a type is wrong. A missing member gives 0 from Int, false from Flag and
// null from Items, but Text throws. It holds only a reference, so the graph must outlive it.
class GraphFields {
public:
    explicit GraphFields(const NrbfGraph& graph) : graph(graph) {}

    // A reference to an unknown id resolves to null and so throws here as well.
    const NrbfValue::Object& Object(const NrbfValue& value, const std::string& what) const {
        const auto* object = std::get_if<std::shared_ptr<NrbfValue::Object>>(&graph.Resolve(value).value);
        if (!object || !*object) throw SaveFormatError("object-graph field '" + what + "' is no object");
        return **object;
    }
    // A member, or null when the object has none of that name.
    const NrbfValue* Member(const NrbfValue::Object& object, const std::string& name) const {
        auto found = object.members.find(name);
        return found == object.members.end() ? nullptr : &graph.Resolve(found->second);
    }
    // Null means the member is missing or holds null; an empty array gives a pointer to an empty
    // vector. LoadAsBinary relies on this difference to tell an absent list from an empty one.
    const std::vector<NrbfValue>* Items(const NrbfValue::Object& object, const std::string& name) const {
        const NrbfValue* value = Member(object, name);
        if (!value || std::holds_alternative<std::monostate>(value->value)) return nullptr;
        const auto* array = std::get_if<std::shared_ptr<NrbfValue::Array>>(&value->value);
        if (!array || !*array) throw SaveFormatError("object-graph field '" + name + "' is no array");
        return &(*array)->items;
    }
    // Accepts integers as well as floating-point values; integers beyond 2^53 may be rounded.
    // Flags, texts and null throw.
    double Number(const NrbfValue& value, const std::string& name) const {
        const NrbfValue& v = graph.Resolve(value);
        if (const auto* d = std::get_if<double>(&v.value)) return *d;
        if (const auto* i = std::get_if<int64_t>(&v.value)) return static_cast<double>(*i);
        throw SaveFormatError("object-graph field '" + name + "' is no number");
    }
    // Stricter than Number: a floating-point 3.0 throws, and so does a member that is present but
    // null.
    int Int(const NrbfValue::Object& object, const std::string& name) const {
        const NrbfValue* value = Member(object, name);
        if (!value) return 0;
        const auto* i = std::get_if<int64_t>(&value->value);
        // The range is checked before the cast, which would otherwise change the value: 4294967297
        // would become 1.
        if (!i || *i < INT32_MIN || *i > INT32_MAX) throw SaveFormatError("object-graph field '" + name + "' is no int");
        return static_cast<int>(*i);
    }
    bool Flag(const NrbfValue::Object& object, const std::string& name) const {
        const NrbfValue* value = Member(object, name);
        const auto* b = value ? std::get_if<bool>(&value->value) : nullptr;
        // A missing member counts as false, but one of another type is an error.
        if (value && !b) throw SaveFormatError("object-graph field '" + name + "' is no flag");
        return b && *b;
    }
    std::string Text(const NrbfValue::Object& object, const std::string& name) const {
        const NrbfValue* value = Member(object, name);
        const auto* s = value ? std::get_if<std::string>(&value->value) : nullptr;
        if (!s) throw SaveFormatError("object-graph field '" + name + "' is no text");
        return *s;
    }

private:
    const NrbfGraph& graph;
};

// Both names are required; a missing number or flag falls back to 0 or false.
FloorSettings Floor(const GraphFields& f, const NrbfValue& value) {
    const NrbfValue::Object& o = f.Object(value, "floorsHistory[]");
    return FloorSettings(f.Text(o, "layoutName"), f.Text(o, "paletteName"), f.Int(o, "deg"), f.Flag(o, "flipX"),
                         f.Flag(o, "flipZ"), f.Int(o, "deltaX"), f.Int(o, "deltaZ"), f.Flag(o, "isRandDelta"));
}

FloorTypeSettings Type(const GraphFields& f, const NrbfValue& value) {
    const NrbfValue::Object& o = f.Object(value, "floorTypes[]");
    return {f.Int(o, "tier"), f.Int(o, "pump"), f.Flag(o, "isOpen")};
}

}  // namespace

// Copies the fields out of the graph, which is local, so nothing in the result refers back to it.
// Lists that are absent stay unset, and UpgradeFromV1ToV2 later rejects a record lacking
// resources, floor types or floor history.
SettingsV1 OldSaveFormats::LoadAsBinary(std::span<const uint8_t> file) {
    NrbfGraph graph = NrbfReader::Read(file);
    auto root = graph.objects.find(graph.rootId);
    if (root == graph.objects.end()) throw SaveFormatError("the object graph has no root");
    GraphFields f(graph);
    const NrbfValue::Object& settings = f.Object(root->second, "root");
    SettingsV1 old;
    // When the member is missing, the default points of SettingsV1 stay; when it is present but no
    // number, Number throws.
    if (const NrbfValue* points = f.Member(settings, "points")) old.points = f.Number(*points, "points");
    if (const auto* items = f.Items(settings, "resources")) {
        // Creates the list before any item is added, so that an empty array still counts as
        // present.
        old.resources.emplace();
        for (const NrbfValue& item : *items) old.resources->push_back(f.Number(item, "resources[]"));
    }
    if (const auto* items = f.Items(settings, "floorsHistory")) {
        old.floorsHistory.emplace();
        for (const NrbfValue& item : *items) old.floorsHistory->push_back(Floor(f, item));
    }
    if (const auto* items = f.Items(settings, "floorTypes")) {
        old.floorTypes.emplace();
        for (const NrbfValue& item : *items) old.floorTypes->push_back(Type(f, item));
    }
    // Unlike the lists above, an absent queue and an empty one give the same result.
    if (const auto* items = f.Items(settings, "nextFloors")) {
        for (const NrbfValue& item : *items) {
            double code = f.Number(item, "nextFloors[]");
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // rejected too. It also keeps the cast below in range; a fraction is cut off, so 3.7
            // becomes 3.
            if (!(code >= -128 && code <= 127)) throw SaveFormatError("object-graph queue code out of range");
            old.nextFloors.push_back(static_cast<int>(code));
        }
    }
    old.lastFloorCount = f.Int(settings, "lastFloorCount");
    old.tutorialSteps = f.Int(settings, "tutorialSteps");
    // The oldest record holds no timestamp: it is dated by its conversion.
    old.lastTimestamp = utcNow ? utcNow() : Ticks::NowUtc();
    return old;
}

}  // namespace game
