#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game {

// One parameter value of an analytics event. Events use 32-bit integers, bools, 32-bit floats and
// strings; 64-bit integers and doubles only reach the services through the one-value form, and
// std::monostate stands for a missing value (a null identifier).
using AnalyticsValue = std::variant<std::monostate, int32_t, bool, float, std::string, int64_t, double>;

// A named parameter; events keep their parameters in the order the event fixes.
struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

// A parameter as the cloud analytics service takes it: integers (bools as 1 and 0), doubles
// (floats widened) or strings.
struct CloudParam {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};
using CloudParams = std::vector<CloudParam>;

// The value as text, as the desktop logs and the recording fakes show it: bools "true"/"false",
// floats with six decimals, a missing value "null".
std::string ToText(const AnalyticsValue& value);

} // namespace game
