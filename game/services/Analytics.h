#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/AdPlacement.h"
#include "game/services/AnalyticsSinks.h"
#include "game/services/AnalyticsValue.h"

namespace game {

class CrashUploader;

// The game's one event interface: one static operation per game event, each fixing its event name
// and its parameters' names and types. Events go to up to three services (AnalyticsSinks): most to
// all three, the video-ad, rating and per-floor level events to the mobile service only. Events for
// the app-events service wait in a bounded queue until its start completes. The crash-reporter side
// (log lines, caught errors, custom keys, the crash upload) is in the second half.
// Enumeration parameters are passed as their member names (`FAST`, `BUILD_MENU`).
class Analytics {
public:
    // Events kept for the app-events service while it starts; past this the oldest are dropped.
    static constexpr std::size_t APP_EVENTS_PENDING_LIMIT = 1000;

    // Installs the services (not owned; they must outlive their use). Empty sinks drop events.
    static void SetSinks(AnalyticsSinks sinks);
    static const AnalyticsSinks& Sinks() { return sinks; }
    // Installs where crash uploads go (not owned); without one they are dropped.
    static void SetCrashUploader(CrashUploader* uploader);
    // Installs the network-reachability query the video-ad events report as "connection".
    static void SetReachability(std::function<bool()> query) { reachability = std::move(query); }
    static bool IsNetworkReachable() { return reachability && reachability(); }
    // Installs what gives the call stack as text for crash uploads (the platform's; none: empty).
    static void SetStackTraceProvider(std::function<std::string()> provider) { stackTraceProvider = std::move(provider); }
    // Forgets the queue and the start in progress (a new run in tests).
    static void Reset();

    // Starts the app-events service and forwards the engine's log to the crash reporter.
    static void Init();
    // The application came back from pause: starts the app-events service again when needed.
    static void Resume();
    static std::size_t PendingAppEvents() { return appEventsPending.size(); }

    // Building, economy and tutorial.
    static void Initialization();
    static void EndOfTheLevel(int level, const std::string& location);
    static void FirstOpen(int floorType);
    static void AddToQueue(int floorType, const std::string& source);
    static void UpgradeFloorType(int floorType, const std::string& source);
    static void SendUserBoughtCoins(int packIndex);
    static void SendUserBoughtInstantFloors(int packIndex);
    static void SendUserBoughtBooster(int packIndex);
    static void SendHardCurrency(int hard);
    static void SendScrollMode(const std::string& mode, int count);
    static void SendStartTapChallenge();
    static void SendEndTapChallenge(bool win, float time, bool isAccepted, float tapsPerSecond,
                                    const std::string& characterName);
    static void SendClickOfflineX3();
    static void SendOfflineAdResult(const std::string& action);
    static void TutorialStart(int step);
    static void TutorialStep(int step);

    // Bonuses and boosts.
    static void PressSpeedButton();
    static void SpeedShown(bool isConfirmed, bool isFree);
    static void BonusShown(const std::string& floor, bool isConfirmed, bool isFree, bool isSpeed, int level,
                           int levelsCount);
    static void DroneShown(bool isConfirmed, bool free, bool isSpeed);
    static void SendHoldManager(bool isAccepted);
    static void OddBonusFloorShown(bool isConfirmed, const std::string& layout);
    static void SendDoubleMoneyAppended(bool isEnabled);
    static void BonusChestFalled();
    static void BonusChestClicked();
    static void BonusNpcFalled();
    static void BonusNpcClicked();

    // Interface, settings and consent.
    static void OpenBuildMenu(int level);
    static void OpenUpgradesMenu(int level);
    static void SendMapButtonClick();
    static void SendCharacterButtonClick();
    static void SendOpenedShop(const std::string& place);
    static void PolicyClicked();
    static void PolicyLongClicked();
    static void SendClickDiscord();
    static void SendTurnQuality(const std::string& quality);
    static void SendShowConsent();
    static void SendUserConsent(bool isAccepted);

    // Application and device.
    static void SendAppLifetimePause();
    static void SendAppLifetimeResume();
    static void SendAppLifetimeQuit();
    // A missing identifier reaches the cloud service not at all, the other two as a null value.
    static void OpenedFromNotification(const std::optional<std::string>& identifier);
    static void SendSystemVolume(float volume);
    static void SendLang(const std::string& systemLanguage, const std::string& choosenLanguage);
    static void SendLowFPS(int fps, float fpsTime, int framesCount, int lowFramesCount);
    static void SendGoodFPS(int fps, float fpsTime, int framesCount, int lowFramesCount);
    static void SendRateApp();
    static void SendTestParams(const std::string& camera, const std::string& balance,
                               const std::string& interstitial, int talkType);
    static void SendTestParams(int fps);
    static void SendTestParams(const std::string& skin);

    // The mobile service only.
    static void SendLevelStart(int level, const std::string& location);
    static void SendLevelFinish(int level, int time, const std::string& location);
    static void SendVideoAdsAvailable(const std::string& type, AdPlacement placement, bool isLoaded);
    static void SendVideoAdsStarted(const std::string& type, AdPlacement placement, bool isStarted);
    static void SendVideoAdsWatch(const std::string& type, AdPlacement placement, bool isFinished, bool isClicked);
    static void SendRateApp(int stars);

    // Crash reporter. These may be called from any thread (the save worker, the cloud callback):
    // the work is handed to the main thread, where the reporter and the upload run.
    static void LogCrashReport(const std::string& message);
    static void SendCrash(const std::exception& error);
    // Uploads `bytes` (a save file) with the crash point and the error text; the answer is ignored.
    static void SendCrash(std::vector<uint8_t> bytes, const std::string& point, const std::string& exception);
    static void SendCurrentFloor(const std::string& floor);
    static void SendCurrentFloorNumber(const std::string& number);
    static void SendCurrentSequence(const std::string& sequence, int index);
    static void SendCurrentBlock(const std::string& block);
    static void SetCrashReportKey(const std::string& name, const std::string& value);
    // Copies one engine log line into the crash reporter's log.
    static void LogHandler(const std::string& condition, const std::string& stackTrace, engine::LogLevel type);
    // The crash reporter's line for a log message: "Log\n condition: …\n stack trace: …\n type: …".
    static std::string CrashLogLine(const std::string& condition, const std::string& stackTrace,
                                    engine::LogLevel type);

private:
    struct PendingEvent {
        std::string name;
        std::optional<AnalyticsParams> params;
    };

    // Delivers to all three services; `oneValue` marks the one-value form, whose missing value
    // reaches the cloud service not at all.
    static void SendEvent(const std::string& name, AnalyticsParams params = {}, bool oneValue = false);
    // Delivers to the mobile service only, optionally sending its buffer right after.
    static void SendMobileOnly(const std::string& name, AnalyticsParams params, bool flush = false);
    static void DeliverToAppEvents(const std::string& name, const std::optional<AnalyticsParams>& map);
    static void TryToStartAppEvents();
    static void SubscribeLogForwarder();
    // Runs `job` on the main thread: at once there, else through the main-thread queue.
    static void OnMainThread(std::function<void()> job);
    static void AppEventsStarted();
    static AnalyticsParams VideoAdParams(const std::string& type, AdPlacement placement, const std::string& result);

    static inline AnalyticsSinks sinks;
    static inline bool isAppEventsInitCalled = false;
    static inline std::deque<PendingEvent> appEventsPending;
    static inline std::size_t droppedAppEvents = 0;
    static inline engine::Log::SinkId logSink = -1;
    static inline CrashUploader* crashUploader = nullptr;
    static inline std::function<bool()> reachability;
    static inline std::function<std::string()> stackTraceProvider;
    static inline std::thread::id mainThread = std::this_thread::get_id();
};

} // namespace game
