/*
 * Turns the time server's JSON text into ticks by filling the six date fields through a table of
 * names and pointers, then converting them together. Text that is not JSON gives none instead of
 * an exception.
 */
#include "game/services/ServerTime.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "game/core/Ticks.h"

namespace game {

std::optional<int64_t> ServerTime::Parse(std::string_view body) {
    nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    ServerTime time;
    const std::pair<const char*, int*> fields[] = {{"year", &time.year},     {"month", &time.month},
                                                   {"day", &time.day},       {"hour", &time.hour},
                                                   {"minute", &time.minute}, {"second", &time.second}};
    for (const auto& [name, field] : fields) {
        auto member = root.find(name);
        if (member == root.end()) continue;
        if (!member->is_number_integer()) return std::nullopt;
        int64_t value = member->get<int64_t>();
        // The range is checked on the 64-bit value before narrowing: a month of 4294967298 would
        // otherwise typically shrink to 2 and pass as February.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        *field = static_cast<int>(value);
    }
    return Ticks::FromCivil(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

}  // namespace game
