/*
 * Holds the non-template part of JSON reading: finding fields, building the paths used in
 * messages, checking integer ranges and parsing text. Shape and range failures pass through Fail,
 * so their messages share one form, and Parse rethrows the library's errors as JsonError too. A
 * reader only refers to its JSON value, so the parsed document must outlive it and any reader made
 * by Child.
 */
#include "engine/core/Json.h"

#include <cmath>

namespace engine {

JsonReader::JsonReader(const JsonValue& value, std::string source, std::string path)
    : value(value), source(std::move(source)), path(std::move(path)) {}

// Returns null only for an absent field. A field holding JSON null yields a valid pointer, which
// lets Read skip it while Require passes it on to Convert.
const JsonValue* JsonReader::Find(std::string_view field) const {
    if (!value.is_object()) Expected(path, "object", value);
    const auto it = value.find(std::string(field));
    return it == value.end() ? nullptr : &*it;
}

JsonReader JsonReader::Child(std::string_view field) const {
    const std::string at = FieldPath(field);
    const JsonValue* child = Find(field);
    if (!child) Fail(at, "missing");
    if (!child->is_object()) Expected(at, "object", *child);
    return JsonReader(*child, source, at);
}

std::string JsonReader::FieldPath(std::string_view field) const {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

// Index 2 of "floors" gives "floors[2]", to which the element's own reader adds ".name" through
// FieldPath.
std::string JsonReader::ElementPath(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

std::string JsonReader::KeyPath(const std::string& base, const std::string& key) {
    return base.empty() ? key : base + "." + key;
}

void JsonReader::Fail(const std::string& fieldPath, std::string_view problem) const {
    if (fieldPath.empty()) throw JsonError(source + ": " + std::string(problem));
    throw JsonError(source + ": field '" + fieldPath + "': " + std::string(problem));
}

void JsonReader::Expected(const std::string& fieldPath, const char* shape, const JsonValue& got) const {
    Fail(fieldPath, std::string("expected ") + shape + ", got " + got.type_name());
}

// A signed min and an unsigned max let one function serve both signed and unsigned targets. A
// uint64_t above the int64_t range comes back negative, and the cast in Convert restores its
// value.
int64_t JsonReader::ReadInteger(const JsonValue& j, const std::string& at, int64_t min, uint64_t max) const {
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > max) Fail(at, "value " + std::to_string(v) + " out of range");
        return static_cast<int64_t>(v);
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        // The sign is tested before the cast because a negative v turned into uint64_t would look
        // huge and exceed max.
        if (v < min || (v > 0 && static_cast<uint64_t>(v) > max)) Fail(at, "value " + std::to_string(v) + " out of range");
        return v;
    }
    if (j.is_number_float()) {
        // Writers sometimes put 3.0 where an integer is meant; accept whole numbers only.
        const double v = j.get<double>();
        if (std::floor(v) != v) Fail(at, "expected integer, got " + j.dump());
        // Beyond 2^53 a double no longer holds every whole number, so such values are refused.
        constexpr double EXACT_LIMIT = 9007199254740992.0;
        // The limit also keeps the cast below within the range of int64_t.
        if (std::fabs(v) > EXACT_LIMIT || v < static_cast<double>(min) || v > static_cast<double>(max)) {
            Fail(at, "value " + j.dump() + " out of range");
        }
        return static_cast<int64_t>(v);
    }
    Expected(at, "integer", j);
}

JsonValue Json::Parse(std::string_view text, std::string_view source) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from the library's exception class, so this handler must come first
        // for the byte position to be reported.
        throw JsonError(std::string(source) + ": malformed JSON at byte " + std::to_string(error.byte) + ": " +
                        error.what());
    } catch (const nlohmann::json::exception& error) {
        // The parser reports some faults, such as a number too big for a double, as other errors.
        throw JsonError(std::string(source) + ": malformed JSON: " + error.what());
    }
}

} // namespace engine
