#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

// Where the game's clock comes from: the current UTC time in ticks (see Ticks), or none when it
// cannot be had. The answer may come at once or later, always on the main thread.
class TimeSource {
public:
    using Done = std::function<void(std::optional<int64_t>)>;

    virtual ~TimeSource() = default;
    virtual void GetTime(Done done) = 0;
};

}  // namespace game
