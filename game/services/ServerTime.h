#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The time endpoint's answer: one JSON object with the integer members year, month, day, hour,
// minute and second (UTC, taken as they are). Members of other names are ignored; a missing one
// stays 0.
struct ServerTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The answer's moment in ticks (see Ticks); none for text that is not such an object, a
    // member that is not an integer, or a date that does not exist (month 0 when "month" is missing).
    static std::optional<int64_t> Parse(std::string_view body);
};

}  // namespace game
