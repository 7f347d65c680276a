/*
 * Lengthens one location's floor history by repeating it from its first floor on. The checks come
 * before the first change, so a refused request leaves the settings as they were.
 */
#include "tools/savetool/SaveGrowth.h"

#include <stdexcept>
#include <string>

namespace savetool {

void SaveGrowth::Grow(game::SettingsV2& settings, int location, int floors) {
    const std::string where = "location " + std::to_string(location);
    if (location < 0 || location >= static_cast<int>(settings.locations.size())) {
        throw std::runtime_error(where + " is not in the save (it holds " + std::to_string(settings.locations.size()) +
                                 ")");
    }
    std::vector<game::FloorSettings>& history = settings.locations[static_cast<std::size_t>(location)].floorsHistory;
    const int built = static_cast<int>(history.size());
    // An empty history would make the modulo below divide by zero.
    if (built == 0) throw std::runtime_error(where + " has no floor to build again");
    if (floors < built) {
        throw std::runtime_error(where + " already holds " + std::to_string(built) + " floors, more than " +
                                 std::to_string(floors));
    }
    history.reserve(static_cast<std::size_t>(floors));
    // built stays at the original count: with 3 floors raised to 8, indices 3 to 7 copy floors 0,
    // 1, 2, 0, 1.
    for (int i = built; i < floors; ++i) history.push_back(history[static_cast<std::size_t>(i % built)]);
}

}  // namespace savetool
