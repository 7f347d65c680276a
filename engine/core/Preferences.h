#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Key-value store of device settings: ints, floats and strings by key. Changes live in memory until
// Save writes the whole store to its file atomically (see AtomicFile). Loading never throws, so a bad
// file cannot stop the game, and never loses what the player set:
// - a missing file is an empty store;
// - a damaged file (torn, garbage, wrong shape) is first copied aside under a name of its own
//   ("<file>.damaged", then "<file>.damaged.2", ...), then read as far as it goes: an entry that
//   cannot be read is dropped with a warning naming it, the others are kept;
// - a file that exists but cannot be read (no permission, a folder, a read error), or a damaged one
//   that could not be copied aside, is left exactly as it is: the store starts empty, the problem is
//   logged as an error, and Save refuses to replace the file until a Reload reads it.
// Getting a key stored with another type gives the default, as a missing key does, and is reported
// once per key, so a hand-edited value of the wrong type is not silently ignored.
class Preferences {
public:
    // A store backed by `file`, loaded at once (see above; never throws).
    explicit Preferences(std::filesystem::path file);

    // The device store in the persistent data folder ("preferences.json"), loaded on first use and
    // loaded again from the new folder when the data folder is changed (one object all along, so
    // whoever holds it keeps a valid store).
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

    // Writes the store to its file atomically; throws FileError when that fails, and when the file
    // was there but could not be read (it is kept as it is rather than overwritten).
    void Save();
    // Replaces the in-memory store with the file's content, as the constructor does.
    void Reload();
    // Points the store at another file and loads it, as the constructor does.
    void Rebind(std::filesystem::path newFile);
    // The backing file.
    const std::filesystem::path& File() const { return file; }
    // Why the file on disk is being left alone (it could not be read, or not copied aside), or ""
    // when Save may replace it.
    std::string KeptFileReason() const;

private:
    using Value = std::variant<int, float, std::string>;

    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
    // Reads the entries of a file's text into `loaded`; returns the problems found, one a line.
    static std::string Parse(const std::string& text, Values& loaded);
    // Copies damaged bytes aside under the first free ".damaged" name; returns that name, or throws.
    std::filesystem::path KeepDamagedCopy(const std::string& text) const;

    std::filesystem::path file;
    mutable std::mutex mutex;
    Values values;
    std::string keptFileReason;
    mutable std::set<std::string, std::less<>> reportedTypeMismatches;
};

} // namespace engine
