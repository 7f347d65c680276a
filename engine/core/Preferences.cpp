#include "engine/core/Preferences.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/AtomicFile.h"
#include "engine/core/DataPath.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Store layout: {"<key>": {"int": 1}, "<key>": {"float": 0.5}, "<key>": {"string": "x"}}. JSON has no
// infinities or NaN, so non-finite floats are written as the strings "inf", "-inf" and "nan".
JsonValue Encode(const std::variant<int, float, std::string>& value) {
    JsonValue entry = JsonValue::object();
    if (const int* i = std::get_if<int>(&value)) {
        entry["int"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
        if (std::isfinite(*f)) entry["float"] = *f;
        else entry["float"] = std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf");
    } else {
        entry["string"] = std::get<std::string>(value);
    }
    return entry;
}

std::variant<int, float, std::string> Decode(const JsonValue& entry, const std::string& key) {
    if (!entry.is_object() || entry.size() != 1) throw JsonError("entry '" + key + "' is not a typed value");
    const std::string& type = entry.begin().key();
    const JsonValue& value = entry.begin().value();
    if (type == "int" && value.is_number_integer()) {
        const int64_t wide = value.get<int64_t>();
        if (wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<int>(wide);
    }
    if (type == "float" && value.is_number()) return value.get<float>();
    if (type == "float" && value.is_string()) return std::strtof(value.get<std::string>().c_str(), nullptr);
    if (type == "string" && value.is_string()) return value.get<std::string>();
    throw JsonError("entry '" + key + "' has a bad " + type + " value");
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) { Reload(); }

Preferences& Preferences::Device() {
    static Preferences device(DataPath::Persistent() / "preferences.json");
    return device;
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex);
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* stored = std::get_if<T>(&it->second);
    return stored ? *stored : defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.find(key) != values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    const auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
}

void Preferences::Save() {
    JsonValue root = JsonValue::object();
    {
        std::lock_guard lock(mutex);
        for (const auto& [key, value] : values) root[key] = Encode(value);
    }
    AtomicFile::Write(file, root.dump(2) + "\n");
}

void Preferences::Reload() {
    std::map<std::string, Value, std::less<>> loaded;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            const JsonValue root = Json::Parse(text, file.string());
            if (!root.is_object()) throw JsonError("the top level is not an object");
            for (const auto& [key, entry] : root.items()) loaded.emplace(key, Decode(entry, key));
        } catch (const std::exception& error) {
            // Keep the damaged bytes beside the store for inspection; the next Save replaces the file.
            std::filesystem::path kept = file;
            kept += ".damaged";
            std::error_code ignored;
            std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing, ignored);
            Log::Warning("preferences '{}' are damaged and were reset (copy kept as '{}'): {}", file.string(),
                         kept.string(), error.what());
            loaded.clear();
        }
    }
    std::lock_guard lock(mutex);
    values = std::move(loaded);
}

} // namespace engine
