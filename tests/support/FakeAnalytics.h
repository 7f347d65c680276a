#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/Analytics.h"

namespace game {

// Records what each of the three analytics services gets, and installs itself while it lives.
// `events` lists every event the mobile service got (it gets them all) as "name: value, value";
// `customKeys` every crash-reporter key as "key=value". The app-events service starts at once
// unless `appEventsReady` is cleared first; then its start waits for FinishAppEventsStart.
class FakeAnalytics : public AppEventsSink, public CloudAnalyticsSink, public MobileAnalyticsSink {
public:
    struct MapEvent {
        std::string name;
        std::optional<AnalyticsParams> params;
    };
    struct CloudEvent {
        std::string name;
        CloudParams params;
    };

    FakeAnalytics() {
        Analytics::Reset();
        Analytics::SetSinks({this, this, this});
    }
    ~FakeAnalytics() override {
        Analytics::SetSinks({});
        Analytics::Reset();
    }
    FakeAnalytics(const FakeAnalytics&) = delete;
    FakeAnalytics& operator=(const FakeAnalytics&) = delete;

    // App events.
    bool IsInitialized() const override { return appEventsReady; }
    void Init(std::function<void()> done) override {
        ++appEventsInits;
        startDone = std::move(done);
    }
    void FinishAppEventsStart() {
        appEventsReady = true;
        if (startDone) std::exchange(startDone, nullptr)();
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override {
        appEvents.push_back({name, params});
    }

    // Cloud analytics and crash reporter.
    void LogEvent(const std::string& name, const CloudParams& params) override { cloudEvents.push_back({name, params}); }
    void CrashLog(const std::string& line) override {
        std::lock_guard lock(mutex);
        crashLog.push_back(line);
    }
    void RecordException(const std::string& type, const std::string& text) override {
        std::lock_guard lock(mutex);
        exceptions.push_back(type + "|" + text);
    }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        std::lock_guard lock(mutex);
        customKeys.push_back(key + "=" + value);
    }

    // Mobile analytics.
    void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override {
        mobileEvents.push_back({name, params});
        std::string line = name + ":";
        if (params) {
            for (std::size_t i = 0; i < params->size(); ++i) line += (i ? ", " : " ") + ToText((*params)[i].value);
        }
        events.push_back(line);
    }
    void SendBuffer() override { ++mobileFlushes; }

    // The lines of `events` that start with `prefix` ("name:" for one event's lines), in order.
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : events) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
    int CountEvents(const std::string& prefix) const {
        return static_cast<int>(EventsStartingWith(prefix).size());
    }

    bool appEventsReady = true;
    int appEventsInits = 0;
    int activations = 0;
    int mobileFlushes = 0;
    std::vector<MapEvent> appEvents;
    std::vector<CloudEvent> cloudEvents;
    std::vector<MapEvent> mobileEvents;
    std::vector<std::string> events;
    std::vector<std::string> crashLog;
    std::vector<std::string> exceptions;
    std::vector<std::string> customKeys;

private:
    std::mutex mutex;
    std::function<void()> startDone;
};

}  // namespace game
