/*
 * Turns a parsed JSON or BSON document into a first-generation save record by walking its members
 * and dispatching on each name. Small typed readers check a value's kind before converting it, and
 * they share one failure function that throws SaveFormatError, so the caller gets either a
 * complete record or an exception. Lists are read by handing one of those readers to a common
 * helper, which is also how the nested floor and floor-type objects are reached. Unknown names are
 * passed over at both levels.
 */
#include "game/core/SettingsV1Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/core/ByteReader.h"

namespace game {
namespace {

using nlohmann::json;

[[noreturn]] void Wrong(const std::string& field, const char* kind) {
    throw SaveFormatError("older save field '" + field + "' is not " + kind);
}

// A double is accepted only when it is finite, whole and below 9.2e18 in size, because casting one
// outside the int64_t range is undefined. So 5.0 reads as 5, while 5.5 throws.
int64_t Integer(const json& value, const std::string& field) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.2e18) {
            return static_cast<int64_t>(number);
        }
    }
    Wrong(field, "a whole number");
}

// The range is checked before narrowing, so 3000000000 throws instead of wrapping to a negative
// number.
int Int(const json& value, const std::string& field) {
    int64_t number = Integer(value, field);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Wrong(field, "an int");
    return static_cast<int>(number);
}

double Double(const json& value, const std::string& field) {
    if (!value.is_number()) Wrong(field, "a number");
    return value.get<double>();
}

// An integer counts as a flag, with any nonzero value true. A double is refused here, even 1.0,
// unlike in Integer.
bool Bool(const json& value, const std::string& field) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int64_t>() != 0;
    Wrong(field, "a flag");
}

std::string String(const json& value, const std::string& field) {
    if (!value.is_string()) Wrong(field, "a text");
    return value.get<std::string>();
}

const json& Array(const json& value, const std::string& field) {
    if (!value.is_array()) Wrong(field, "an array");
    return value;
}

// Each entry is reported under the field's name plus "[]", so a bad number inside resources is
// named "resources[]" without its position. One bad entry fails the whole list; an empty array
// gives an empty vector.
template <class T, class Item>
std::vector<T> List(const json& value, const std::string& field, Item item) {
    std::vector<T> out;
    for (const json& entry : Array(value, field)) out.push_back(item(entry, field + "[]"));
    return out;
}

// Errors name the member alone, such as "deg", not the list around it. A known member that is null
// reaches its typed reader and throws, whereas Read skips nulls.
FloorSettings Floor(const json& value, const std::string& field) {
    if (!value.is_object()) Wrong(field, "an object");
    FloorSettings floor;
    for (const auto& [key, member] : value.items()) {
        if (key == "layoutName") floor.layoutName = String(member, key);
        else if (key == "paletteName") floor.paletteName = String(member, key);
        else if (key == "deg") floor.deg = Int(member, key);
        else if (key == "flipX") floor.flipX = Bool(member, key);
        else if (key == "flipZ") floor.flipZ = Bool(member, key);
        else if (key == "deltaX") floor.deltaX = Int(member, key);
        else if (key == "deltaZ") floor.deltaZ = Int(member, key);
        else if (key == "isRandDelta") floor.isRandDelta = Bool(member, key);
    }
    return floor;
}

FloorTypeSettings Type(const json& value, const std::string& field) {
    if (!value.is_object()) Wrong(field, "an object");
    FloorTypeSettings type;
    for (const auto& [key, member] : value.items()) {
        if (key == "tier") type.tier = Int(member, key);
        else if (key == "pump") type.pump = Int(member, key);
        else if (key == "isOpen") type.isOpen = Bool(member, key);
    }
    return type;
}

}  // namespace

// An optional field is set as soon as its name appears with a non-null value, so an empty array
// yields an empty list and not an absent one. Conversion relies on that difference.
SettingsV1 SettingsV1Json::Read(const json& root) {
    if (!root.is_object()) throw SaveFormatError("the older save is no record");
    SettingsV1 old;
    for (const auto& [key, value] : root.items()) {
        if (value.is_null()) continue;  // a null field is an absent one
        if (key == "version") old.version = Int(value, key);
        else if (key == "points") old.points = Double(value, key);
        else if (key == "resources") old.resources = List<double>(value, key, Double);
        else if (key == "floorsHistory") old.floorsHistory = List<FloorSettings>(value, key, Floor);
        else if (key == "lastFloorCount") old.lastFloorCount = Int(value, key);
        else if (key == "floorTypes") old.floorTypes = List<FloorTypeSettings>(value, key, Type);
        else if (key == "nextFloors") old.nextFloors = List<int>(value, key, Int);
        else if (key == "tutorialSteps") old.tutorialSteps = Int(value, key);
        else if (key == "lastTimestamp") old.lastTimestamp = Integer(value, key);
        else if (key == "keptStrings") old.keptStrings = List<std::string>(value, key, String);
        else if (key == "milestones") old.milestones = List<int>(value, key, Int);
        else if (key == "hard") old.hard = Int(value, key);
        // "testCake" and names of later releases are read past.
    }
    return old;
}

}  // namespace game
