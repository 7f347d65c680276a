#pragma once

#include <cstdint>
#include <optional>

namespace game {

// Moments as the save and the server clock count them: ticks of 100 nanoseconds since 00:00:00 on
// 1 January of the year 1 (proleptic Gregorian calendar), with no time zone.
class Ticks {
public:
    static constexpr int64_t PER_SECOND = 10'000'000;

    // The ticks of a calendar date and time; none when it does not exist (month 13, 30 February,
    // hour 24, a year outside 1..9999).
    static std::optional<int64_t> FromCivil(int year, int month, int day, int hour, int minute, int second);
    // The system's current UTC time.
    static int64_t NowUtc();
    // Seconds between two moments (later minus earlier).
    static double SecondsBetween(int64_t earlier, int64_t later) {
        return static_cast<double>(later - earlier) / PER_SECOND;
    }
    // A span of seconds in ticks, clamped so that it cannot overflow.
    static int64_t FromSeconds(double seconds);
};

}  // namespace game
