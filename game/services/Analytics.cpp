/*
 * Passes each event to the installed services, each by its own rule. The mobile service gets it
 * directly, the cloud service gets converted values, and the app-events service gets it directly
 * once initialised. Until then events wait in appEventsPending, each one also trying to start the
 * service, and AppEventsStarted delivers them oldest first. All state is static, so it is shared
 * by the whole program.
 */
#include "game/services/Analytics.h"

#include <type_traits>

namespace game {

namespace {

// The one-value rule: an integer or bool as an integer, a string as a string, a float or double as
// a double; a missing value sends nothing.
std::optional<CloudParam> ToCloud(const AnalyticsParam& param) {
    return std::visit(
        [&](const auto& v) -> std::optional<CloudParam> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return std::nullopt;
            else if constexpr (std::is_same_v<T, bool>) return CloudParam{param.name, int64_t{v ? 1 : 0}};
            else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                return CloudParam{param.name, int64_t{v}};
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return CloudParam{param.name, double{v}};
            else return CloudParam{param.name, v};
        },
        param.value);
}

} // namespace

void Analytics::SetSinks(AnalyticsSinks newSinks) { sinks = newSinks; }

void Analytics::SetCrashUploader(CrashUploader* uploader) { crashUploader = uploader; }

// The installed services and the crash uploader stay; a logSink below 0 means no log forwarder is
// subscribed.
void Analytics::Reset() {
    isAppEventsInitCalled = false;
    appEventsPending.clear();
    droppedAppEvents = 0;
    if (logSink >= 0) engine::Log::RemoveSink(logSink);
    logSink = -1;
}

void Analytics::Init() {
    TryToStartAppEvents();
    SubscribeLogForwarder();
}

void Analytics::Resume() { TryToStartAppEvents(); }

void Analytics::TryToStartAppEvents() {
    if (!sinks.appEvents) return;
    if (sinks.appEvents->IsInitialized()) {
        sinks.appEvents->ActivateApp();
        return;
    }
    if (isAppEventsInitCalled) return;
    // Set before Init, so that a callback running inside that call can clear it for good. While it
    // is set, further attempts do nothing.
    isAppEventsInitCalled = true;
    sinks.appEvents->Init([] { AppEventsStarted(); });
}

void Analytics::AppEventsStarted() {
    isAppEventsInitCalled = false;
    // The sinks may have been replaced while the service was starting; the queue is then kept.
    if (!sinks.appEvents) return;
    sinks.appEvents->ActivateApp();
    if (droppedAppEvents > 0) {
        engine::Log::Warning("analytics: {} early events were dropped while the app-events service started",
                             droppedAppEvents);
        droppedAppEvents = 0;
    }
    // Delivering may queue nothing more: the service now reports itself initialised.
    std::deque<PendingEvent> pending;
    pending.swap(appEventsPending);
    for (const PendingEvent& event : pending) sinks.appEvents->LogAppEvent(event.name, event.params);
}

void Analytics::DeliverToAppEvents(const std::string& name, const std::optional<AnalyticsParams>& map) {
    if (!sinks.appEvents) return;
    if (sinks.appEvents->IsInitialized()) {
        sinks.appEvents->LogAppEvent(name, map);
        return;
    }
    // With 1000 events waiting, the next one pushes out the oldest and adds one to the count that
    // AppEventsStarted reports.
    if (appEventsPending.size() >= APP_EVENTS_PENDING_LIMIT) {
        appEventsPending.pop_front();
        ++droppedAppEvents;
    }
    // Queued before the start is tried: if the start completes at once, this event is delivered
    // with the rest.
    appEventsPending.push_back({name, map});
    TryToStartAppEvents();
}

void Analytics::SendEvent(const std::string& name, AnalyticsParams params, bool oneValue) {
    std::optional<AnalyticsParams> map;
    // Copied, not moved, since the cloud loop below still reads params. An event without
    // parameters passes no map at all instead of an empty one.
    if (!params.empty()) map = params;
    DeliverToAppEvents(name, map);
    if (sinks.cloud) {
        CloudParams cloud;
        bool send = true;
        for (const AnalyticsParam& param : params) {
            // A missing value holds back a one-value event from the cloud service only. In an
            // event of the other form it becomes an empty string, so the parameter's name still
            // arrives.
            if (auto converted = ToCloud(param)) cloud.push_back(std::move(*converted));
            else if (oneValue) send = false;
            else cloud.push_back({param.name, std::string()});
        }
        if (send) sinks.cloud->LogEvent(name, cloud);
    }
    if (sinks.mobile) sinks.mobile->LogEvent(name, map);
}

void Analytics::SendMobileOnly(const std::string& name, AnalyticsParams params, bool flush) {
    if (!sinks.mobile) return;
    std::optional<AnalyticsParams> map;
    if (!params.empty()) map = std::move(params);
    sinks.mobile->LogEvent(name, map);
    // Sends what the service has buffered, this event included, without waiting for a later send.
    if (flush) sinks.mobile->SendBuffer();
}

} // namespace game
