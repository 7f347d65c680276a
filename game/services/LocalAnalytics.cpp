/*
 * Turns analytics calls into JSON on the calling thread and hands the finished text or report to
 * one serial worker, which does all the file work. Events from the three services share one path,
 * WriteEvent and then AppendLine, and differ only in their service name and the shape of their
 * parameters. Crash lines and custom keys merely collect in memory under a mutex until
 * RecordException copies them into a report.
 */
#include "game/services/LocalAnalytics.h"

#include <fstream>
#include <type_traits>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SerialExecutor.h"
#include "game/services/ReportFolder.h"

namespace game {

namespace {

constexpr const char* EVENT_FILE = "events.jsonl";
constexpr const char* OLD_EVENT_FILE = "events.1.jsonl";
constexpr const char* CRASH_FOLDER = "errors";

engine::JsonValue ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> engine::JsonValue {
            // An empty value becomes JSON null; the other alternatives convert by their own type.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return nullptr;
            else return v;
        },
        value);
}

// No parameters give null, which WriteEvent leaves out of the line, while an empty list gives an
// empty object, which is kept. If a name occurs twice, the last value wins.
engine::JsonValue ToJson(const std::optional<AnalyticsParams>& params) {
    if (!params) return nullptr;
    engine::JsonValue map = engine::JsonValue::object();
    for (const AnalyticsParam& param : *params) map[param.name] = ToJson(param.value);
    return map;
}

} // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path folder)
    : folder(std::move(folder)), writer(std::make_unique<engine::SerialExecutor>("analytics")) {}

// Defined here because unique_ptr needs the complete SerialExecutor to delete it. The writer is
// the last member, so it is destroyed first, while the folder its jobs use still exists.
LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::Flush() { writer->WaitIdle(); }

void LocalAnalytics::Init(std::function<void()> done) {
    // Posted even when called on the main thread, so `done` never runs inside Init. The flag is
    // set first, so `done` already sees the service as initialized.
    engine::MainThreadQueue::Main().Post([this, done = std::move(done)] {
        initialized = true;
        if (done) done();
    });
}

void LocalAnalytics::ActivateApp() { WriteEvent("app_events", "activate_app", nullptr); }

void LocalAnalytics::LogAppEvent(const std::string& name, const std::optional<AnalyticsParams>& params) {
    WriteEvent("app_events", name, ToJson(params));
}

void LocalAnalytics::LogEvent(const std::string& name, const CloudParams& params) {
    // An array of name and value objects, not a map as in ToJson, so the order and any repeated
    // names survive.
    engine::JsonValue list = engine::JsonValue::array();
    for (const CloudParam& param : params) {
        std::visit([&](const auto& v) { list.push_back({{"name", param.name}, {"value", v}}); }, param.value);
    }
    WriteEvent("cloud", name, std::move(list));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) {
    WriteEvent("mobile", name, ToJson(params));
}

void LocalAnalytics::SendBuffer() {}

void LocalAnalytics::WriteEvent(const char* service, const std::string& name, engine::JsonValue params) {
    // The time is taken at the call, not when the worker gets to the line.
    engine::JsonValue line = {{"time_ms", ReportFolder::NowMilliseconds()}, {"service", service}, {"event", name}};
    if (!params.is_null()) line["params"] = std::move(params);
    // Compact output escapes line breaks inside strings, so an event stays on one line. Invalid
    // UTF-8 is replaced, where the default handler would throw into the game code.
    AppendLine(line.dump(-1, ' ', false, engine::JsonValue::error_handler_t::replace));
}

void LocalAnalytics::AppendLine(std::string line) {
    writer->Post([this, line = std::move(line)] {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const auto path = folder / EVENT_FILE;
        // For a file that does not exist yet this sets `error`, which skips the rotation below.
        const auto size = std::filesystem::file_size(path, error);
        // The extra 1 is the line break. With 1,048,500 bytes on disk, a line of 75 just fits the
        // limit of 1,048,576, and one of 76 starts a new file. If the rename fails, the line still
        // goes into the current file.
        if (!error && size + line.size() + 1 > MAX_EVENT_FILE_BYTES) {
            std::filesystem::rename(path, folder / OLD_EVENT_FILE, error);
        }
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << line << '\n';
        if (!out) engine::Log::Warning("analytics: cannot append to {}", path.string());
    });
}

void LocalAnalytics::CrashLog(const std::string& line) {
    std::lock_guard lock(crashMutex);
    crashLog.push_back(line);
    if (crashLog.size() > CRASH_LOG_LINES) crashLog.pop_front();
}

void LocalAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(crashMutex);
    customKeys[key] = value;
}

void LocalAnalytics::RecordException(const std::string& type, const std::string& text) {
    engine::JsonValue report = {{"time_ms", ReportFolder::NowMilliseconds()}, {"type", type}, {"text", text}};
    {
        // The keys and lines are copied under the lock, so the report shows them as they were at
        // the error, whatever is added before the worker writes it.
        std::lock_guard lock(crashMutex);
        report["keys"] = customKeys;
        report["log"] = std::vector<std::string>(crashLog.begin(), crashLog.end());
    }
    WriteCrashReport(std::move(report));
}

void LocalAnalytics::WriteCrashReport(engine::JsonValue report) {
    const std::string name = ReportFolder::Stem(reportCount++) + ".json";
    writer->Post([this, name, report = std::move(report)] {
        const auto crashFolder = folder / CRASH_FOLDER;
        try {
            std::filesystem::create_directories(crashFolder);
            engine::AtomicFile::Write(crashFolder / name, report.dump(2, ' ', false, engine::JsonValue::error_handler_t::replace));
            // Pruning comes after the write, so the new report counts towards the limit.
            ReportFolder::Prune(crashFolder, MAX_CRASH_REPORTS);
        } catch (const std::exception& error) {
            // Never log from here: the log forwards to the reporter that is failing.
            std::fprintf(stderr, "crash reporter: %s\n", error.what());
        }
    });
}

} // namespace game
