/*
 * Turns an analytics value into text, with the form chosen by the type it holds.
 */
#include "game/services/AnalyticsValue.h"

#include <type_traits>

namespace game {

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Bool needs its own branch before std::to_string, which would turn true into "1".
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else return std::to_string(v);
        },
        value);
}

} // namespace game
