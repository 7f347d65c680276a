#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Key-value store of device settings: ints, floats and strings by key. Changes live in memory until
// Save writes the whole store to its file atomically (see AtomicFile); the app saves when it pauses
// and quits. A missing file is an empty store; a damaged one (torn, garbage, wrong shape) is read as
// empty with a logged warning, so the game starts with defaults instead of failing. Getting a key
// stored with another type gives the default, as a missing key does.
class Preferences {
public:
    // A store backed by `file`, loaded at once.
    explicit Preferences(std::filesystem::path file);

    // The device store in the persistent data folder ("preferences.json"), loaded on first use.
    static Preferences& Device();

    // The int stored under key, or defaultValue.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The float stored under key, or defaultValue.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // The string stored under key, or defaultValue.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // Stores an int, replacing any value under key.
    void SetInt(std::string_view key, int value);
    // Stores a float, replacing any value under key.
    void SetFloat(std::string_view key, float value);
    // Stores a string, replacing any value under key.
    void SetString(std::string_view key, std::string_view value);
    // True when key holds a value of any type.
    bool HasKey(std::string_view key) const;
    // Removes key.
    void DeleteKey(std::string_view key);
    // Removes every key.
    void DeleteAll();

    // Writes the store to its file atomically; throws FileError when that fails.
    void Save();
    // Replaces the in-memory store with the file's content.
    void Reload();
    // The backing file.
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file;
    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
};

} // namespace engine
