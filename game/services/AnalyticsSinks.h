#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/services/AnalyticsValue.h"

namespace game {

// The social network's app-events service. It may still be starting when the first events come;
// `Analytics` queues them until its start completes.
class AppEventsSink {
public:
    virtual ~AppEventsSink() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the service; `done` runs on the main thread once it is ready.
    virtual void Init(std::function<void()> done) = 0;
    // Tells the service the application came to the front.
    virtual void ActivateApp() = 0;
    // An event with no value-to-sum and its parameter map (none for an event without parameters).
    virtual void LogAppEvent(const std::string& name, const std::optional<AnalyticsParams>& params) = 0;
};

// The cloud analytics service with its crash reporter. The crash-reporter calls may come from any
// thread, so implementations make them thread-safe.
class CloudAnalyticsSink {
public:
    virtual ~CloudAnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const CloudParams& params) = 0;
    // One line of the crash reporter's log.
    virtual void CrashLog(const std::string& line) = 0;
    // A caught, non-fatal error: its type name and full text.
    virtual void RecordException(const std::string& type, const std::string& text) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

// The second mobile analytics service, which buffers events and can be told to send them at once.
class MobileAnalyticsSink {
public:
    virtual ~MobileAnalyticsSink() = default;
    // An event with its parameter map, or the name alone (no map) for an event without parameters.
    virtual void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) = 0;
    virtual void SendBuffer() = 0;
};

// The three services events go out to; any may be missing (tests, a platform without it).
struct AnalyticsSinks {
    AppEventsSink* appEvents = nullptr;
    CloudAnalyticsSink* cloud = nullptr;
    MobileAnalyticsSink* mobile = nullptr;
};

} // namespace game
