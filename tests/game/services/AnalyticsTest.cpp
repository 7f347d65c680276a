/*
 * Checks what each analytics call sends to the three services: app events, cloud and mobile.
 * FakeAnalytics stands in for all of them and records what arrives; the helpers turn a recorded
 * event into one line of text with names, types and values, so that a case is just the expected
 * text. App events and mobile take a map of typed values, while the cloud takes a narrower set of
 * types. The last two tests cover the queue that holds app events until their service has started,
 * which the other two services do not wait for.
 */
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/Analytics.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

// "int:1", "bool:true", "float:1.500000", "string:x", "null".
std::string Typed(const AnalyticsValue& value) {
    // The names follow the order of the variant's alternatives, as index() selects among them. A
    // change to that order, or a new alternative, has to be made here too, or the label is wrong
    // or read past the end.
    static const char* const TYPES[] = {"null", "int", "bool", "float", "string", "long", "double"};
    if (value.index() == 0) return "null";
    return std::string(TYPES[value.index()]) + ":" + ToText(value);
}

std::string Describe(const FakeAnalytics::MapEvent& event) {
    std::string text = event.name;
    // An event sent without a map is told apart from one with an empty map, which would give the
    // bare name.
    if (!event.params) return text + " (no map)";
    for (const auto& param : *event.params) text += " " + param.name + "=" + Typed(param.value);
    return text;
}

std::string Describe(const FakeAnalytics::CloudEvent& event) {
    // The cloud knows only these three types, again in the order of the variant. There is no bool
    // or float among them, so such values have to arrive converted.
    static const char* const TYPES[] = {"int", "double", "string"};
    std::string text = event.name;
    for (const auto& param : event.params) {
        text += " " + param.name + "=" + TYPES[param.value.index()] + ":";
        // Strings are appended as they are because std::to_string does not accept them, and if
        // constexpr keeps that branch from being compiled for them. Numbers get the form of
        // std::to_string, so 12.5 reads 12.500000.
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) text += v;
            else text += std::to_string(v);
        }, param.value);
    }
    return text;
}

// Overload resolution picks the Describe that fits the element type, so one function serves the
// map events of two services and the cloud events.
template <class Events>
std::vector<std::string> DescribeAll(const Events& events) {
    std::vector<std::string> texts;
    for (const auto& event : events) texts.push_back(Describe(event));
    return texts;
}

// One call and the text expected at each service. The mobile service gets the shared events
// followed by its own, so mobileOnly lists just the extra ones.
struct EventCase {
    const char* label;
    std::function<void()> send;
    std::vector<std::string> appAndMobile; // the map both get; empty: neither
    std::vector<std::string> cloud;        // what the cloud service gets; empty: nothing
    std::vector<std::string> mobileOnly;   // for events of the mobile service only
};

TEST(AnalyticsEvents, CarryTheirNamesParametersAndTypesToEachService) {
    // The same call differs by service: in the cloud column a bool turns into int 0 or 1 and a
    // float into a double, as in the tap challenge, where 12.5f is a float in the map and a double
    // in the cloud. A free speed-up or chest sends a short event with no parameters in place of
    // the detailed one. A missing notification id goes out as null in the map, but the cloud gets
    // no event. Level events reach the mobile service alone, and a rating of 0 sends two rate_us
    // events, the second without a result.
    const std::vector<EventCase> cases = {
        {"initialize", [] { Analytics::Initialization(); }, {"initialize (no map)"}, {"initialize"}, {}},
        {"queue", [] { Analytics::AddToQueue(3, "BUILD_MENU"); },
         {"add_to_queue floor_type=int:3 source=string:BUILD_MENU"},
         {"add_to_queue floor_type=int:3 source=string:BUILD_MENU"}, {}},
        {"tap end", [] { Analytics::SendEndTapChallenge(true, 12.5f, false, 3.25f, "tapper"); },
         {"end_tap_challenge win=bool:true time=float:12.500000 is_accepted=bool:false "
          "taps_per_second=float:3.250000 character=string:tapper"},
         {"end_tap_challenge win=int:1 time=double:12.500000 is_accepted=int:0 taps_per_second=double:3.250000 "
          "character=string:tapper"}, {}},
        {"free speed", [] { Analytics::SpeedShown(true, true); }, {"free_speed_button (no map)"},
         {"free_speed_button"}, {}},
        {"refused speed", [] { Analytics::SpeedShown(false, false); },
         {"user_accepted_speed_button is_accepted=bool:false"}, {"user_accepted_speed_button is_accepted=int:0"}, {}},
        {"paid drone", [] { Analytics::DroneShown(true, false, true); },
         {"user_accepted_drone is_accepted=bool:true is_speed=bool:true"},
         {"user_accepted_drone is_accepted=int:1 is_speed=int:1"}, {}},
        {"free chest", [] { Analytics::BonusShown("cat", true, true, false, 5, 9); }, {"free_chest (no map)"},
         {"free_chest"}, {}},
        {"bonus", [] { Analytics::BonusShown("cat", true, false, false, 5, 9); },
         {"bonus_floor floor=string:cat is_accepted=bool:true is_speed=bool:false level=int:5 floors_count=int:9"},
         {"bonus_floor floor=string:cat is_accepted=int:1 is_speed=int:0 level=int:5 floors_count=int:9"}, {}},
        {"long policy click", [] { Analytics::PolicyLongClicked(); }, {"policy_clicked is_long_click=bool:true"},
         {"policy_clicked is_long_click=int:1"}, {}},
        {"pause", [] { Analytics::SendAppLifetimePause(); }, {"app_lifetime event=string:pause"},
         {"app_lifetime event=string:pause"}, {}},
        {"volume", [] { Analytics::SendSystemVolume(1.0f); }, {"system_volume volume=float:1.000000"},
         {"system_volume volume=double:1.000000"}, {}},
        {"language", [] { Analytics::SendLang("Belarusian", "RUSSIAN"); },
         {"language system_language=string:Belarusian choosen_language=string:RUSSIAN"},
         {"language system_language=string:Belarusian choosen_language=string:RUSSIAN"}, {}},
        {"fps", [] { Analytics::SendLowFPS(24, 5.0f, 120, 40); },
         {"low_fps fps=int:24 fps_time=float:5.000000 frames=int:120 low_frames=int:40"},
         {"low_fps fps=int:24 fps_time=double:5.000000 frames=int:120 low_frames=int:40"}, {}},
        {"notification", [] { Analytics::OpenedFromNotification("reminder_3"); },
         {"opened_from_notification notification_id=string:reminder_3"},
         {"opened_from_notification notification_id=string:reminder_3"}, {}},
        {"no notification id", [] { Analytics::OpenedFromNotification(std::nullopt); },
         {"opened_from_notification notification_id=null"}, {}, {}},
        {"level start", [] { Analytics::SendLevelStart(7, "Earth"); }, {}, {},
         {"level_start level=int:7 location=string:Earth"}},
        {"level finish", [] { Analytics::SendLevelFinish(7, 41, "Moon"); }, {}, {},
         {"level_finish level=int:7 time=int:41 location=string:Moon"}},
        {"rate with no stars", [] { Analytics::SendRateApp(0); }, {}, {},
         {"rate_us show_reason=string:new_player rate_result=int:0", "rate_us show_reason=string:new_player"}},
        {"rate app", [] { Analytics::SendRateApp(); }, {"rate_app (no map)"}, {"rate_app"},
         {"rate_us show_reason=string:new_player"}},
    };
    for (const EventCase& c : cases) {
        // A new recorder for every case keeps the events of one call apart from the next. It has
        // to exist before send runs, since the calls name no receiver.
        FakeAnalytics analytics;
        c.send();
        std::vector<std::string> mobile = c.appAndMobile;
        // The order matters in the comparison: for "rate app" the shared rate_app must arrive
        // before rate_us.
        mobile.insert(mobile.end(), c.mobileOnly.begin(), c.mobileOnly.end());
        EXPECT_EQ(DescribeAll(analytics.appEvents), c.appAndMobile) << c.label;
        EXPECT_EQ(DescribeAll(analytics.cloudEvents), c.cloud) << c.label;
        EXPECT_EQ(DescribeAll(analytics.mobileEvents), mobile) << c.label;
    }
}

TEST(AnalyticsEvents, LevelEventsSendTheMobileBufferAtOnce) {
    FakeAnalytics analytics;
    Analytics::SendLevelStart(1, "Earth");
    Analytics::EndOfTheLevel(1, "Earth");
    Analytics::SendLevelFinish(1, 3, "Earth");
    // Three calls but two flushes, so not every one of them empties the buffer on its own.
    EXPECT_EQ(analytics.mobileFlushes, 2);
}

TEST(AnalyticsEvents, VideoAdEventsNameTheirResultPlacementAndConnection) {
    struct Case {
        std::function<void()> send;
        const char* expected;
    };
    bool reachable = true;
    // The callback reads the local variable by reference at the time of each send. It is therefore
    // taken out again at the end of the test, before that variable is gone.
    Analytics::SetReachability([&] { return reachable; });
    // The cases depend on their order: the second switches the connection off as it sends, and the
    // ones after it expect false. For the watch events the last two arguments decide the result:
    // without a completed view it is canceled even after a click, and with one it is clicked or
    // watched, depending on the click.
    const Case cases[] = {
        {[] { Analytics::SendVideoAdsAvailable("rewarded", AdPlacement::SPEED_X4, true); },
         "video_ads_available ad_type=string:rewarded placement=string:speed_x4 result=string:success connection=bool:true"},
        {[&] { reachable = false; Analytics::SendVideoAdsAvailable("interstitial", AdPlacement::TAP_CHALLENGE, false); },
         "video_ads_available ad_type=string:interstitial placement=string:tap_challenge result=string:not_available "
         "connection=bool:false"},
        {[] { Analytics::SendVideoAdsStarted("rewarded", AdPlacement::OFFLINE_PROGRESS, false); },
         "video_ads_started ad_type=string:rewarded placement=string:offline_progress result=string:cancel "
         "connection=bool:false"},
        {[] { Analytics::SendVideoAdsWatch("interstitial", AdPlacement::EVERYWHERE, true, true); },
         "video_ads_watch ad_type=string:interstitial placement=string:everywhere result=string:clicked "
         "connection=bool:false"},
        {[] { Analytics::SendVideoAdsWatch("rewarded", AdPlacement::FAST_UPGRADE, false, true); },
         "video_ads_watch ad_type=string:rewarded placement=string:fast_upgrade result=string:canceled "
         "connection=bool:false"},
        {[] { Analytics::SendVideoAdsWatch("rewarded", AdPlacement::FREE_GEMS, true, false); },
         "video_ads_watch ad_type=string:rewarded placement=string:free_gems result=string:watched "
         "connection=bool:false"},
    };
    for (const Case& c : cases) {
        FakeAnalytics analytics;
        c.send();
        ASSERT_EQ(analytics.mobileEvents.size(), 1u) << c.expected;
        EXPECT_EQ(Describe(analytics.mobileEvents[0]), c.expected);
        EXPECT_TRUE(analytics.appEvents.empty() && analytics.cloudEvents.empty()) << c.expected;
    }
    Analytics::SetReachability(nullptr);
}

TEST(AnalyticsAppEventsQueue, EarlyEventsWaitForOneStartAndArriveInOrder) {
    FakeAnalytics analytics;
    // Set before Init, so that the start request stays open and the events sent below have to wait
    // in the queue.
    analytics.appEventsReady = false;
    Analytics::Init();
    Analytics::Initialization();
    Analytics::FirstOpen(2);
    Analytics::Resume();  // a start is under way: no second one
    Analytics::SendStartTapChallenge();
    EXPECT_EQ(analytics.appEventsInits, 1);
    EXPECT_TRUE(analytics.appEvents.empty());
    // Initialization, FirstOpen and SendStartTapChallenge make the three events; Init and Resume
    // add none of their own.
    EXPECT_EQ(analytics.cloudEvents.size(), 3u) << "the other services get events at once";
    EXPECT_EQ(analytics.mobileEvents.size(), 3u);

    analytics.FinishAppEventsStart();
    // Finishing the start empties the queue in the order of sending, so the service sees the same
    // sequence as if it had been ready from the beginning.
    EXPECT_EQ(DescribeAll(analytics.appEvents),
              (std::vector<std::string>{"initialize (no map)", "new_type_of_floor floor_type=int:2",
                                        "start_tap_challenge (no map)"}));
    EXPECT_EQ(analytics.activations, 1);
    // From now on an event goes straight through: it is the fourth to arrive, and nothing is left
    // pending.
    Analytics::SendMapButtonClick();
    EXPECT_EQ(analytics.appEvents.size(), 4u);
    EXPECT_EQ(Analytics::PendingAppEvents(), 0u);
    Analytics::Resume();
    EXPECT_EQ(analytics.activations, 2) << "a resume of a started service only reports the activation";
    EXPECT_EQ(analytics.appEventsInits, 1);
}

TEST(AnalyticsAppEventsQueue, IsBoundedAndKeepsTheNewestEvents) {
    FakeAnalytics analytics;
    analytics.appEventsReady = false;
    // Five more than the queue holds, so the overflow is a known number. The cast gives a signed
    // count that matches the int step of TutorialStep.
    const int sent = static_cast<int>(Analytics::APP_EVENTS_PENDING_LIMIT) + 5;
    for (int i = 0; i < sent; ++i) Analytics::TutorialStep(i);
    // The queue is full but not over its limit: each event past the limit pushed out the oldest
    // one.
    EXPECT_EQ(Analytics::PendingAppEvents(), Analytics::APP_EVENTS_PENDING_LIMIT);
    analytics.FinishAppEventsStart();
    ASSERT_EQ(analytics.appEvents.size(), Analytics::APP_EVENTS_PENDING_LIMIT);
    // Steps 0 to 4 were dropped, so the first one delivered is 5 and the last is the last one
    // sent. The size check above must hold before front and back are read.
    EXPECT_EQ(Describe(analytics.appEvents.front()), "tutorial_step_completed tutorial_step=int:5");
    EXPECT_EQ(Describe(analytics.appEvents.back()),
              "tutorial_step_completed tutorial_step=int:" + std::to_string(sent - 1));
}

} // namespace
} // namespace game
