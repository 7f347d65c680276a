#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// JSON value whose objects keep their keys in file order.
using JsonValue = nlohmann::ordered_json;

// A JSON object read as a list of (key, value) pairs in file order.
template <class V>
using JsonMap = std::vector<std::pair<std::string, V>>;

// Thrown for malformed JSON or a field of the wrong shape; names the source and the field, e.g.
// "palettes: field 'order': expected array".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonReader;

namespace detail {
template <class T>
struct IsJsonMap : std::false_type {};
template <class V>
struct IsJsonMap<std::vector<std::pair<std::string, V>>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
concept HasReadJson = requires(T& record, const JsonReader& reader) { record.ReadJson(reader); };
} // namespace detail

// Fills records by field name from a JSON object. A field that is absent (or null) leaves the
// target at its default; a field of the wrong shape throws JsonError naming the source and the full
// field path ("layouts: field 'floors[2].name': expected string"). Supported targets: bool, integers
// (range-checked), floating point, enums (as their integer), std::string, std::vector, JsonMap
// (object in file order), std::map, std::optional, JsonValue (copied as is), and records with a
// member `void ReadJson(const engine::JsonReader&)`.
class JsonReader {
public:
    // Reads `value`; `source` names the file in messages, `path` is the field path so far.
    JsonReader(const JsonValue& value, std::string source, std::string path = "");

    // Reads an optional field into `out`; returns *this for chaining.
    template <class T>
    const JsonReader& Read(std::string_view field, T& out) const {
        const JsonValue* child = Find(field);
        if (child && !child->is_null()) Convert(*child, FieldPath(field), out);
        return *this;
    }

    // Reads a field that must be present; throws JsonError "missing" otherwise.
    template <class T>
    const JsonReader& Require(std::string_view field, T& out) const {
        const JsonValue* child = Find(field);
        if (!child) Fail(FieldPath(field), "missing");
        Convert(*child, FieldPath(field), out);
        return *this;
    }

    // Reads the whole value (the root of a file, an array of records) into `out`.
    template <class T>
    void ReadAll(T& out) const { Convert(value, path, out); }

    // True when the object has the field.
    bool Has(std::string_view field) const { return Find(field) != nullptr; }
    // A reader of a nested object field; throws when absent or not an object.
    JsonReader Child(std::string_view field) const;
    // The value read.
    const JsonValue& Value() const { return value; }
    // The source name used in messages.
    const std::string& Source() const { return source; }
    // The field path of this reader ("" at the root).
    const std::string& Path() const { return path; }

    // Throws JsonError "<source>: field '<path>': <problem>" (or "<source>: <problem>" at the root).
    [[noreturn]] void Fail(const std::string& fieldPath, std::string_view problem) const;

private:
    const JsonValue* Find(std::string_view field) const;
    std::string FieldPath(std::string_view field) const;
    static std::string ElementPath(const std::string& base, std::size_t index);
    static std::string KeyPath(const std::string& base, const std::string& key);
    [[noreturn]] void Expected(const std::string& fieldPath, const char* shape, const JsonValue& got) const;

    template <class T>
    void Convert(const JsonValue& j, const std::string& at, T& out) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) Expected(at, "boolean", j);
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            Convert(j, at, raw);
            out = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            out = static_cast<T>(ReadInteger(j, at, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) Expected(at, "number", j);
            out = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) Expected(at, "string", j);
            out = j.get<std::string>();
        } else if constexpr (std::is_same_v<T, JsonValue>) {
            out = j;
        } else if constexpr (detail::IsOptional<T>::value) {
            if (j.is_null()) {
                out.reset();
            } else {
                typename T::value_type inner{};
                Convert(j, at, inner);
                out = std::move(inner);
            }
        } else if constexpr (detail::IsJsonMap<T>::value) {
            if (!j.is_object()) Expected(at, "object", j);
            out.clear();
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::value_type::second_type item{};
                Convert(it.value(), KeyPath(at, it.key()), item);
                out.emplace_back(it.key(), std::move(item));
            }
        } else if constexpr (detail::IsVector<T>::value) {
            if (!j.is_array()) Expected(at, "array", j);
            out.clear();
            for (std::size_t i = 0; i < j.size(); ++i) {
                typename T::value_type item{};
                Convert(j[i], ElementPath(at, i), item);
                out.push_back(std::move(item));
            }
        } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
            if (!j.is_object()) Expected(at, "object", j);
            out.clear();
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::mapped_type item{};
                Convert(it.value(), KeyPath(at, it.key()), item);
                out.emplace(it.key(), std::move(item));
            }
        } else if constexpr (detail::HasReadJson<T>) {
            if (!j.is_object()) Expected(at, "object", j);
            out.ReadJson(JsonReader(j, source, at));
        } else {
            static_assert(sizeof(T) == 0, "JsonReader cannot fill this type; give it a ReadJson member");
        }
    }

    int64_t ReadInteger(const JsonValue& j, const std::string& at, int64_t min, uint64_t max) const;

    const JsonValue& value;
    std::string source;
    std::string path;
};

// Parsing and shortcuts over JsonReader.
class Json {
public:
    // Parses text, keeping object keys in file order; throws JsonError naming `source` and the position.
    static JsonValue Parse(std::string_view text, std::string_view source);
    // Parses text and fills a record (or any supported type) from its root.
    template <class T>
    static void ReadInto(std::string_view text, std::string_view source, T& out) {
        const JsonValue root = Parse(text, source);
        JsonReader(root, std::string(source)).ReadAll(out);
    }
    // Reads one field of an object into `out`, leaving it untouched when the field is absent.
    template <class T>
    static void Read(const JsonValue& object, std::string_view field, T& out, std::string_view source = "json") {
        JsonReader(object, std::string(source)).Read(field, out);
    }
};

} // namespace engine
