#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "game/services/AnalyticsSinks.h"

namespace engine {
class SerialExecutor;
}

namespace game {

// The three analytics services of a game with no outside ones: every event each of them gets is
// one JSON line in "events.jsonl" of a folder, and every caught error a report in its
// "errors" folder with the custom keys and the last lines of the crash log. The event file
// is bounded: past MAX_EVENT_FILE_BYTES it becomes "events.1.jsonl" (replacing the older one) and
// a new file starts. Files are written on a worker thread, in order.
class LocalAnalytics : public AppEventsSink, public CloudAnalyticsSink, public MobileAnalyticsSink {
public:
    static constexpr std::size_t MAX_EVENT_FILE_BYTES = 1u << 20;
    static constexpr std::size_t CRASH_LOG_LINES = 200;
    static constexpr std::size_t MAX_CRASH_REPORTS = 20;

    explicit LocalAnalytics(std::filesystem::path folder);
    ~LocalAnalytics() override;

    // Every sink at once, for Analytics::SetSinks.
    AnalyticsSinks Sinks() { return {this, this, this}; }
    // Blocks until every line asked for so far is on disk (tests, shutdown).
    void Flush();

    // App events: the start completes on the next main-thread queue run.
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override;

    // Cloud analytics and its crash reporter (thread-safe).
    void LogEvent(const std::string& name, const CloudParams& params) override;
    void CrashLog(const std::string& line) override;
    void RecordException(const std::string& type, const std::string& text) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

    // Mobile analytics.
    void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override;
    void SendBuffer() override;

private:
    void WriteEvent(const char* service, const std::string& name, engine::JsonValue params);
    void AppendLine(std::string line);
    void WriteCrashReport(engine::JsonValue report);

    std::filesystem::path folder;
    bool initialized = false;
    std::mutex crashMutex;
    std::deque<std::string> crashLog;
    std::map<std::string, std::string> customKeys;
    std::size_t reportCount = 0;
    std::unique_ptr<engine::SerialExecutor> writer;
};

} // namespace game
