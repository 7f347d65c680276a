#pragma once

#include <string>

namespace engine {

// Shows a notification through the desktop's notification service (libnotify). Safe to call from
// a worker thread; false when no service took it (no session bus, no notification daemon).
class DesktopNotifier {
public:
    static bool Show(const std::string& appName, const std::string& title, const std::string& body);
};

} // namespace engine
