// The event operations of Analytics: each fixes its event's name and its parameters.
#include "game/services/Analytics.h"

namespace game {

namespace {

// Naming int32_t picks the variant's 32-bit alternative explicitly, and the braces reject a
// narrowing conversion at compile time.
AnalyticsValue Int(int value) { return int32_t{value}; }
// Makes a std::string before the variant is built. With older standard libraries a bare literal
// could convert to bool instead, and "pause" would arrive as true.
AnalyticsValue Text(std::string value) { return value; }

} // namespace

void Analytics::Initialization() { SendEvent("initialize"); }
// The parameter names and their order are set here, so callers pass plain values and can't vary
// the event's shape.
void Analytics::EndOfTheLevel(int level, const std::string& location) {
    SendEvent("floor_was_built", {{"level", Int(level)}, {"location", Text(location)}});
}
void Analytics::FirstOpen(int floorType) { SendEvent("new_type_of_floor", {{"floor_type", Int(floorType)}}, true); }
// The queue and upgrade events share the keys floor_type and source, so only the event name tells
// them apart.
void Analytics::AddToQueue(int floorType, const std::string& source) {
    SendEvent("add_to_queue", {{"floor_type", Int(floorType)}, {"source", Text(source)}});
}
void Analytics::UpgradeFloorType(int floorType, const std::string& source) {
    SendEvent("floor_was_upgraded", {{"floor_type", Int(floorType)}, {"source", Text(source)}});
}
// The index is sent just as the caller gives it, with no lookup or range check. The three purchase
// events use the same key, so an index has meaning only together with its event name.
void Analytics::SendUserBoughtCoins(int packIndex) {
    SendEvent("bought_instant_coins", {{"pack_index", Int(packIndex)}}, true);
}
void Analytics::SendUserBoughtInstantFloors(int packIndex) {
    SendEvent("bought_instant_floors", {{"pack_index", Int(packIndex)}}, true);
}
void Analytics::SendUserBoughtBooster(int packIndex) {
    SendEvent("bought_booster", {{"pack_index", Int(packIndex)}}, true);
}
void Analytics::SendHardCurrency(int hard) { SendEvent("hard_currency", {{"number", Int(hard)}}, true); }
// The parameters go out as count first and then mode, the reverse of the argument order; mode is
// sent under "action".
void Analytics::SendScrollMode(const std::string& mode, int count) {
    SendEvent("scroll_mode", {{"floors_count", Int(count)}, {"action", Text(mode)}});
}
void Analytics::SendStartTapChallenge() { SendEvent("start_tap_challenge"); }
// The flags and floats need no helper, since bool and float are alternatives of the value type in
// their own right. They keep their types, so time is not rounded to whole numbers.
void Analytics::SendEndTapChallenge(bool win, float time, bool isAccepted, float tapsPerSecond,
                                    const std::string& characterName) {
    SendEvent("end_tap_challenge", {{"win", win},
                                    {"time", time},
                                    {"is_accepted", isAccepted},
                                    {"taps_per_second", tapsPerSecond},
                                    {"character", Text(characterName)}});
}
// The click is reported apart from its outcome, which SendOfflineAdResult sends later under
// another event name.
void Analytics::SendClickOfflineX3() { SendEvent("offline_click_watch_ad"); }
void Analytics::SendOfflineAdResult(const std::string& action) {
    SendEvent("offline_ad_watch", {{"action", Text(action)}}, true);
}
// Start and completion carry the same tutorial_step key, so TutorialStart(3) and TutorialStep(3)
// can be matched by their step.
void Analytics::TutorialStart(int step) { SendEvent("tutorial_step_started", {{"tutorial_step", Int(step)}}, true); }
void Analytics::TutorialStep(int step) { SendEvent("tutorial_step_completed", {{"tutorial_step", Int(step)}}, true); }

void Analytics::PressSpeedButton() { SendEvent("user_clicks_speed_button"); }
void Analytics::SpeedShown(bool isConfirmed, bool isFree) {
    // A free offer has nothing to accept, so its event has no parameters and isConfirmed is
    // ignored.
    if (isFree) SendEvent("free_speed_button");
    else SendEvent("user_accepted_speed_button", {{"is_accepted", isConfirmed}}, true);
}
void Analytics::BonusShown(const std::string& floor, bool isConfirmed, bool isFree, bool isSpeed, int level,
                           int levelsCount) {
    // The free case returns early and drops the floor, level and flags; those describe only the
    // offer sent below.
    if (isFree) {
        SendEvent("free_chest");
        return;
    }
    SendEvent("bonus_floor", {{"floor", Text(floor)},
                              {"is_accepted", isConfirmed},
                              {"is_speed", isSpeed},
                              {"level", Int(level)},
                              {"floors_count", Int(levelsCount)}});
}
void Analytics::DroneShown(bool isConfirmed, bool free, bool isSpeed) {
    // As with the speed button, free is tested first: with free true, neither isConfirmed nor
    // isSpeed is sent.
    if (free) SendEvent("free_drone");
    else SendEvent("user_accepted_drone", {{"is_accepted", isConfirmed}, {"is_speed", isSpeed}});
}
void Analytics::SendHoldManager(bool isAccepted) { SendEvent("hold_manager", {{"is_accepted", isAccepted}}, true); }
void Analytics::OddBonusFloorShown(bool isConfirmed, const std::string& layout) {
    SendEvent("odd_shown", {{"is_accepted", isConfirmed}, {"layout", Text(layout)}});
}
void Analytics::SendDoubleMoneyAppended(bool isEnabled) {
    SendEvent("double_money", {{"is_appended", isEnabled}}, true);
}
void Analytics::BonusChestFalled() { SendEvent("bonus_chest_falled"); }
void Analytics::BonusChestClicked() { SendEvent("bonus_chest_clicked"); }
void Analytics::BonusNpcFalled() { SendEvent("bonus_npc_falled"); }
void Analytics::BonusNpcClicked() { SendEvent("bonus_npc_clicked"); }

// The level is a parameter rather than part of the event name, so one event covers every level.
void Analytics::OpenBuildMenu(int level) { SendEvent("open_build_menu", {{"level", Int(level)}}, true); }
void Analytics::OpenUpgradesMenu(int level) { SendEvent("open_upgrade_menu", {{"level", Int(level)}}, true); }
void Analytics::SendMapButtonClick() { SendEvent("map_button_click"); }
void Analytics::SendCharacterButtonClick() { SendEvent("character_button_click"); }
void Analytics::SendOpenedShop(const std::string& place) { SendEvent("shop_opened", {{"place", Text(place)}}, true); }
// Short and long clicks share one event and differ only in the is_long_click flag.
void Analytics::PolicyClicked() { SendEvent("policy_clicked", {{"is_long_click", false}}, true); }
void Analytics::PolicyLongClicked() { SendEvent("policy_clicked", {{"is_long_click", true}}, true); }
void Analytics::SendClickDiscord() { SendEvent("discord_clicked"); }
void Analytics::SendTurnQuality(const std::string& quality) {
    SendEvent("quality_set", {{"quality", Text(quality)}}, true);
}
void Analytics::SendShowConsent() { SendEvent("show_consent"); }
void Analytics::SendUserConsent(bool isAccepted) { SendEvent("user_consent", {{"is_accepted", isAccepted}}, true); }

// Pause, resume and quit are values of one event's "event" parameter, so a session can be followed
// under a single name.
void Analytics::SendAppLifetimePause() { SendEvent("app_lifetime", {{"event", Text("pause")}}, true); }
void Analytics::SendAppLifetimeResume() { SendEvent("app_lifetime", {{"event", Text("resume")}}, true); }
void Analytics::SendAppLifetimeQuit() { SendEvent("app_lifetime", {{"event", Text("quit")}}, true); }
void Analytics::OpenedFromNotification(const std::optional<std::string>& identifier) {
    // A default-constructed value holds std::monostate. Without an identifier the parameter is
    // still sent, marked as missing, which stays distinct from an identifier that is an empty
    // string.
    AnalyticsValue value;
    if (identifier) value = *identifier;
    SendEvent("opened_from_notification", {{"notification_id", value}}, true);
}
void Analytics::SendSystemVolume(float volume) { SendEvent("system_volume", {{"volume", volume}}, true); }
// The key strings are sent exactly as written, so changing one would start a separate parameter in
// the collected data.
void Analytics::SendLang(const std::string& systemLanguage, const std::string& choosenLanguage) {
    SendEvent("language", {{"system_language", Text(systemLanguage)}, {"choosen_language", Text(choosenLanguage)}});
}
// The low and good reports have the same parameters in the same order, so they can be compared
// directly. No threshold is applied here: the caller decides which one fits.
void Analytics::SendLowFPS(int fps, float fpsTime, int framesCount, int lowFramesCount) {
    SendEvent("low_fps",
              {{"fps", Int(fps)}, {"fps_time", fpsTime}, {"frames", Int(framesCount)}, {"low_frames", Int(lowFramesCount)}});
}
void Analytics::SendGoodFPS(int fps, float fpsTime, int framesCount, int lowFramesCount) {
    SendEvent("good_fps",
              {{"fps", Int(fps)}, {"fps_time", fpsTime}, {"frames", Int(framesCount)}, {"low_frames", Int(lowFramesCount)}});
}
// This overload sends two events: rate_app through SendEvent, then rate_us through SendMobileOnly
// with only the reason for showing.
void Analytics::SendRateApp() {
    SendEvent("rate_app");
    SendMobileOnly("rate_us", {{"show_reason", Text("new_player")}});
}
void Analytics::SendTestParams(const std::string& camera, const std::string& balance, const std::string& interstitial,
                               int talkType) {
    // The three SendTestParams overloads share this event name but send different keys, so a
    // test_params event may hold any one of the three sets.
    SendEvent("test_params", {{"camera", Text(camera)},
                              {"balance", Text(balance)},
                              {"interstitial", Text(interstitial)},
                              {"talk_type", Int(talkType)}});
}
void Analytics::SendTestParams(int fps) { SendEvent("test_params", {{"fps", Int(fps)}}, true); }
void Analytics::SendTestParams(const std::string& skin) {
    SendEvent("test_params", {{"tutorial_skin", Text(skin)}}, true);
}

// Level start and finish go through SendMobileOnly instead of SendEvent. Both carry level and
// location, and the finish adds the time as a whole number.
void Analytics::SendLevelStart(int level, const std::string& location) {
    SendMobileOnly("level_start", {{"level", Int(level)}, {"location", Text(location)}}, true);
}
void Analytics::SendLevelFinish(int level, int time, const std::string& location) {
    SendMobileOnly("level_finish", {{"level", Int(level)}, {"time", Int(time)}, {"location", Text(location)}}, true);
}

// Shared by the three video events, so they keep identical keys and differ only in name and
// result. The connection is checked as the parameters are built, so it tells the state at the time
// of the event, not when the ad was requested.
AnalyticsParams Analytics::VideoAdParams(const std::string& type, AdPlacement placement, const std::string& result) {
    return {{"ad_type", Text(type)},
            {"placement", Text(PlacementName(placement))},
            {"result", Text(result)},
            {"connection", IsNetworkReachable()}};
}
void Analytics::SendVideoAdsAvailable(const std::string& type, AdPlacement placement, bool isLoaded) {
    SendMobileOnly("video_ads_available", VideoAdParams(type, placement, isLoaded ? "success" : "not_available"));
}
// Each video event has its own result words: here "start" or "cancel", for availability "success"
// or "not_available".
void Analytics::SendVideoAdsStarted(const std::string& type, AdPlacement placement, bool isStarted) {
    SendMobileOnly("video_ads_started", VideoAdParams(type, placement, isStarted ? "start" : "cancel"));
}
void Analytics::SendVideoAdsWatch(const std::string& type, AdPlacement placement, bool isFinished, bool isClicked) {
    // Not finishing outranks a click: isFinished false with isClicked true gives "canceled".
    // "clicked" therefore means watched to the end and clicked.
    const char* result = !isFinished ? "canceled" : isClicked ? "clicked" : "watched";
    SendMobileOnly("video_ads_watch", VideoAdParams(type, placement, result));
}
void Analytics::SendRateApp(int stars) {
    SendMobileOnly("rate_us", {{"show_reason", Text("new_player")}, {"rate_result", Int(stars)}});
    SendMobileOnly("rate_us", {{"show_reason", Text("new_player")}});
}

} // namespace game
