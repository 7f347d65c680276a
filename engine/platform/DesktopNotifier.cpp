/*
 * Sends one desktop notification per call through libnotify, setting the library up on the first
 * call that finds it uninitialised.
 */
#include "engine/platform/DesktopNotifier.h"

#include <mutex>

#include <libnotify/notify.h>

namespace engine {

bool DesktopNotifier::Show(const std::string& appName, const std::string& title, const std::string& body) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!notify_is_initted() && !notify_init(appName.c_str())) return false;
    NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error);
    // The error is set only when showing fails, and it is then ours to free.
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(notification));
    return shown;
}

} // namespace engine
