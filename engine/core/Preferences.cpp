/*
 * Holds typed settings in a map guarded by a mutex and moves them to and from a JSON file. Reload
 * reads the file, lets Parse decode it entry by entry, keeps a copy when something is damaged, and
 * swaps the result in. Getters and setters touch only the map, so changes reach the disk through
 * Save alone. keptFileReason ties the two ends together: Reload sets it when the file must not be
 * lost, and Save throws while it is not empty.
 */
#include "engine/core/Preferences.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/DataPath.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// How many copies of damaged stores are kept side by side before a new one has no name left.
constexpr int MAX_DAMAGED_COPIES = 99;

// Store layout: {"<key>": {"int": 1}, "<key>": {"float": 0.5}, "<key>": {"string": "x"}}. JSON has no
// infinities or NaN, so non-finite floats are written as the strings "inf", "-inf" and "nan".
JsonValue Encode(const std::variant<int, float, std::string>& value) {
    // The type is the member's name, so an int 2 and a float 2 stay different when they are read
    // back.
    JsonValue entry = JsonValue::object();
    if (const int* i = std::get_if<int>(&value)) {
        entry["int"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
        // NaN is tested before the sign because any comparison with it is false, which would write
        // it as "-inf".
        if (std::isfinite(*f)) entry["float"] = *f;
        else entry["float"] = std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf");
    } else {
        entry["string"] = std::get<std::string>(value);
    }
    return entry;
}

// Any other text gives nullopt, which lets Decode fall through to its throw.
std::optional<float> NonFiniteFloat(const std::string& text) {
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
}

// A branch returns only when type name, JSON type and range all agree. Everything else reaches the
// throw at the end, and Parse then drops that one entry.
std::variant<int, float, std::string> Decode(const JsonValue& entry, const std::string& key) {
    // The size check also protects begin() below, since an empty object has no first member to
    // look at.
    if (!entry.is_object() || entry.size() != 1) throw JsonError("entry '" + key + "' is not a typed value");
    const std::string& type = entry.begin().key();
    const JsonValue& value = entry.begin().value();
    // The reader keeps numbers from 0 up as unsigned and negative ones as signed, each 64 bits wide.
    if (type == "int" && value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX) {
        return static_cast<int>(value.get<uint64_t>());
    }
    // is_number_integer is true for unsigned numbers too, so they are excluded here. Otherwise
    // 18446744073709551615 would turn into -1 and pass the range test.
    if (type == "int" && value.is_number_integer() && !value.is_number_unsigned() &&
        value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX) {
        return static_cast<int>(value.get<int64_t>());
    }
    // Whole numbers count as well, so {"float": 1} reads as 1.0.
    if (type == "float" && value.is_number()) {
        const double wide = value.get<double>();
        // The range is tested on the double, because converting one beyond float's range is
        // undefined; 1e39 is refused here.
        if (std::fabs(wide) <= std::numeric_limits<float>::max()) return static_cast<float>(wide);
    }
    if (type == "float" && value.is_string()) {
        if (const auto special = NonFiniteFloat(value.get<std::string>())) return *special;
    }
    if (type == "string" && value.is_string()) return value.get<std::string>();
    throw JsonError("entry '" + key + "' has a bad " + type + " value " + value.dump());
}

// The whole content of the store's file, or why there is none.
struct FileText {
    // MISSING is the default, so an empty FileText stands for a file that does not exist. It must
    // stay distinct from FAILED, which blocks Save.
    enum class State { MISSING, READ, FAILED } state = State::MISSING;
    std::string text;
    std::string reason;
};

FileText ReadStoreFile(const std::filesystem::path& path) {
    // Non-blocking, so a planted pipe cannot hang the game; it has no effect on regular files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that is not there counts as missing. An error such as a denied permission
        // becomes FAILED, so the settings behind it are not overwritten.
        if (errno == ENOENT) return {};
        return {FileText::State::FAILED, "", std::strerror(errno)};
    }
    // From here on failures are recorded in result instead of returned, so control still reaches
    // close.
    FileText result{FileText::State::READ, "", ""};
    struct stat info {};
    // Looks at the open descriptor, so the check applies to the very file that is read. It is
    // needed because a folder can also be opened read-only.
    if (::fstat(fd, &info) != 0)
        result = {FileText::State::FAILED, "", std::strerror(errno)};
    else if (!S_ISREG(info.st_mode))
        result = {FileText::State::FAILED, "", "it is not a regular file"};
    char buffer[4096];
    while (result.state == FileText::State::READ) {
        // One read may deliver less than asked, so only 0 ends the file. An interrupted read
        // changes nothing and is tried again; any other error replaces result and discards the
        // partial text, so half a file is never parsed.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got > 0)
            result.text.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            result = {FileText::State::FAILED, "", std::strerror(errno)};
    }
    ::close(fd);
    return result;
}

} // namespace

// Inside the parentheses `file` is the parameter; Reload then works on the member that was just
// filled.
Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) { Reload(); }

Preferences& Preferences::Device() {
    static Preferences device(DataPath::Persistent() / "preferences.json");
    // A run picks its data folder before the first use, so this changes nothing in the game; a
    // program that plays several games on folders of their own (the tests) must not have one
    // game's settings read from, or written into, another game's folder.
    std::filesystem::path file = DataPath::Resolve() / "preferences.json";
    // Compared at each call, so a new data folder takes effect the next time Device is called.
    // Changes not yet saved are dropped by the reload.
    if (file != device.File()) device.Rebind(DataPath::Persistent() / "preferences.json");
    return device;
}

void Preferences::Rebind(std::filesystem::path newFile) {
    {
        // The lock ends before Reload, which takes the same non-recursive mutex and would
        // otherwise deadlock.
        std::lock_guard lock(mutex);
        file = std::move(newFile);
    }
    Reload();
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    bool firstMismatch = false;
    {
        std::lock_guard lock(mutex);
        const auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        // Types are not converted: an int 1 asked for through GetFloat gives the default.
        if (const T* stored = std::get_if<T>(&it->second)) return *stored;
        // emplace reports true only for the first insertion of a key, which limits the warning to
        // one per key until Reload clears the set. The warning itself is logged after the lock is
        // released.
        firstMismatch = reportedTypeMismatches.emplace(key).second;
    }
    if (firstMismatch) {
        Log::Warning("preferences '{}': '{}' holds a value of another type; the default is used",
                     file.string(), key);
    }
    return defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    // Get takes its type from the default, which must be one of the variant's types, so the view
    // becomes a std::string.
    return Get(key, std::string(defaultValue));
}

void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    // Replaces the type along with the value, so SetString after SetInt leaves a string.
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
    // Finding first allows a lookup by view without building a string, and makes deleting a
    // missing key do nothing.
    const auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex);
    // Clears memory only; the file keeps its entries until Save, and a reason to keep the file
    // stays in force.
    values.clear();
}

std::string Preferences::KeptFileReason() const {
    std::lock_guard lock(mutex);
    return keptFileReason;
}

void Preferences::Save() {
    JsonValue root = JsonValue::object();
    std::filesystem::path target;
    {
        std::lock_guard lock(mutex);
        if (!keptFileReason.empty()) {
            throw FileError("preferences '" + file.string() + "' are not replaced: " + keptFileReason);
        }
        for (const auto& [key, value] : values) root[key] = Encode(value);
        // Copied under the same lock as the values, so both belong together even if Rebind runs
        // next. The slow write happens outside the lock and does not hold up getters.
        target = file;
    }
    AtomicFile::Write(target, root.dump(2) + "\n");
}

// An empty result means that everything was read. Text that is not JSON leaves `loaded` untouched,
// while bad entries are joined with "; " and the good ones still go in.
std::string Preferences::Parse(const std::string& text, Values& loaded) {
    JsonValue root;
    try {
        root = Json::Parse(text, "preferences");
    } catch (const std::exception& error) {
        return error.what();
    }
    if (!root.is_object()) return "the top level is not an object";
    std::string problems;
    for (const auto& [key, entry] : root.items()) {
        try {
            // Decode throws before anything is inserted, so a bad entry leaves no trace in the
            // map.
            loaded.insert_or_assign(key, Decode(entry, key));
        } catch (const JsonError& error) {
            problems += problems.empty() ? error.what() : std::string("; ") + error.what();
        }
    }
    return problems;
}

std::filesystem::path Preferences::KeepDamagedCopy(const std::string& text) const {
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (int copy = 1; copy <= MAX_DAMAGED_COPIES; ++copy) {
        std::filesystem::path kept = file;
        // += extends the file name without adding a folder: "preferences.json.damaged", then
        // "preferences.json.damaged.2", up to ".damaged.99".
        kept += copy == 1 ? std::string(".damaged") : ".damaged." + std::to_string(copy);
        // A false return moves on to the next name; an exception ends the search.
        if (AtomicFile::WriteNew(kept, bytes)) return kept;
    }
    throw FileError("all " + std::to_string(MAX_DAMAGED_COPIES) +
                    " names for copies of damaged preferences are taken");
}

// Works on locals until the end, so the old store stays readable during the disk work. A missing
// file leaves both locals empty, and Save may then create it.
void Preferences::Reload() {
    Values loaded;
    std::string reason;
    const FileText read = ReadStoreFile(file);
    if (read.state == FileText::State::FAILED) {
        reason = "the file is there but cannot be read (" + read.reason + ")";
    } else if (read.state == FileText::State::READ) {
        const std::string problems = Parse(read.text, loaded);
        if (!problems.empty()) {
            try {
                // Once the copy exists, reason stays empty and the next Save may replace the
                // damaged file with just the entries that are left.
                const std::filesystem::path kept = KeepDamagedCopy(read.text);
                Log::Warning(
                    "preferences '{}' are damaged ({}); a copy is kept as '{}' and the {} readable "
                    "entries are used",
                    file.string(), problems, kept.string(), loaded.size());
            } catch (const FileError& error) {
                // Sets only the reason, which blocks Save; the entries that Parse managed to read
                // remain in `loaded`.
                reason =
                    "the file is damaged (" + problems + ") and no copy of it could be kept: " + error.what();
            }
        }
    }
    if (!reason.empty()) {
        Log::Error("preferences '{}' are left as they are and will not be replaced this run: {}",
                   file.string(), reason);
    }
    // Values and reason change under one lock, so nobody sees the new store with the old reason.
    std::lock_guard lock(mutex);
    values = std::move(loaded);
    keptFileReason = std::move(reason);
    reportedTypeMismatches.clear();
}

} // namespace engine
