#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One analytics event parameter: its name and its value as text.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Receives the analytics events the game sends. The platform services install the real sender;
// tests install a recording one.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // An event with its named parameters.
    virtual void Send(const std::string& event, const AnalyticsParams& params) = 0;
    // A crash-reporter custom key ("current_floor", "current_floor_number").
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

// Static access to the installed sender, one operation per event with its named parameters;
// events are dropped while none is installed.
class Analytics {
public:
    // Installs the sender (not owned; it must outlive its use) or removes it with nullptr.
    static void SetService(AnalyticsService* service) { service_ = service; }
    static AnalyticsService* Service() { return service_; }

    // "language": the system language's English name and the chosen table's language name.
    static void SendLang(const std::string& systemLanguage, const std::string& lang) {
        Send("language", {{"system_language", systemLanguage}, {"choosen_language", lang}});
    }
    static void AddToQueue(int floorType, const std::string& source) {
        Send("add_to_queue", {{"floor_type", std::to_string(floorType)}, {"source", source}});
    }
    static void FirstOpen(int floorType) { Send("new_type_of_floor", {{"floor_type", std::to_string(floorType)}}); }
    static void UpgradeFloorType(int floorType, const std::string& source) {
        Send("floor_was_upgraded", {{"floor_type", std::to_string(floorType)}, {"source", source}});
    }
    static void SendLevelStart(int level, const std::string& location) {
        Send("level_start", {{"level", std::to_string(level)}, {"location", location}});
    }
    static void SendLevelFinish(int level, int seconds, const std::string& location) {
        Send("level_finish",
             {{"level", std::to_string(level)}, {"time", std::to_string(seconds)}, {"location", location}});
    }
    static void EndOfTheLevel(int level, const std::string& location) {
        Send("floor_was_built", {{"level", std::to_string(level)}, {"location", location}});
    }
    // A small chest settled on the building; the player tapped one open.
    static void BonusChestFalled() { Send("bonus_chest_falled", {}); }
    static void BonusChestClicked() { Send("bonus_chest_clicked", {}); }
    static void SendStartTapChallenge() { Send("start_tap_challenge", {}); }
    static void SendEndTapChallenge(bool win, float time, bool isAccepted, float tapsPerSecond,
                                    const std::string& characterName) {
        Send("end_tap_challenge", {{"win", win ? "true" : "false"},
                                   {"time", std::to_string(time)},
                                   {"is_accepted", isAccepted ? "true" : "false"},
                                   {"taps_per_second", std::to_string(tapsPerSecond)},
                                   {"character", characterName}});
    }
    static void SendSystemVolume(float volume) { Send("system_volume", {{"volume", std::to_string(volume)}}); }
    static void SendCurrentFloorNumber(const std::string& floor) {
        if (service_) service_->SetCustomKey("current_floor_number", floor);
    }
    static void SendCurrentFloor(const std::string& floor) {
        if (service_) service_->SetCustomKey("current_floor", floor);
    }

private:
    static void Send(const std::string& event, const AnalyticsParams& params) {
        if (service_) service_->Send(event, params);
    }
    static inline AnalyticsService* service_ = nullptr;
};

}  // namespace game
