#pragma once

#include <functional>
#include <vector>

namespace game {

// The remote configuration's face: named values with an activation. No remote service is wired,
// so every value is the built-in default and the activation completes without calling back; the
// values read at set-up are the ones that stay.
class RemoteConfig {
public:
    static constexpr const char* NOTIFICATIONS = "notifications";

    // Delays of the three reminders in seconds: one, three and seven days. A new list each call.
    static std::vector<int> GetNotifications() { return {86400, 259200, 604800}; }
    // Nothing to fetch: the activation ends at once and `activated` is never called.
    static void ActivateAndLoadValues(const std::function<void()>& /*activated*/) {}
};

}  // namespace game
