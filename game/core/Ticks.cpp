/*
 * Converts calendar dates, the system clock and spans of seconds to 100-nanosecond ticks. Calendar
 * parts are validated before any arithmetic, because the day count and the month table rely on
 * valid input.
 */
#include "game/core/Ticks.h"

#include <chrono>
#include <cmath>

namespace game {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

// Days from 0001-01-01 to the date (the civil-from-days rule, shifted to start at year 1).
int64_t DaysFromYearOne(int year, int month, int day) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = y / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (month + 9) % 12;
    // Days before month mp, with March as 0: April gives 155 / 5 = 31, May 308 / 5 = 61.
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based, minus the days to 0001-01-01
}

}  // namespace

std::optional<int64_t> Ticks::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // The month must already be checked, since it indexes the day table.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    int64_t seconds = DaysFromYearOne(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * PER_SECOND;
}

int64_t Ticks::NowUtc() {
    using namespace std::chrono;
    // 719162 days lie between 0001-01-01 and 1970-01-01.
    constexpr int64_t UNIX_EPOCH = 719162LL * 86400 * PER_SECOND;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return UNIX_EPOCH + since / 100;
}

int64_t Ticks::FromSeconds(double seconds) {
    constexpr double LIMIT = 9.0e18 / PER_SECOND;
    // Positive infinity becomes the largest span; NaN and negative infinity become 0.
    if (!std::isfinite(seconds)) return seconds > 0 ? static_cast<int64_t>(LIMIT * PER_SECOND) : 0;
    double clamped = std::fmax(-LIMIT, std::fmin(LIMIT, seconds));
    return static_cast<int64_t>(std::llround(clamped * PER_SECOND));
}

}  // namespace game
