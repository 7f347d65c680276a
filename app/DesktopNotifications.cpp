/*
 * Keeps a list of notifications with their due times and shows each from a worker thread when its
 * time comes. Callers change the list under the mutex, and the worker sleeps on the condition
 * variable until the earliest entry is due or something changes.
 */
#include "app/DesktopNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DesktopNotifier.h"

namespace app {

// The thread uses the other members at once, so `worker` must stay the last one declared.
DesktopNotifications::DesktopNotifications() : worker([this] { Run(); }) {}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // Entries not yet due are dropped.
    worker.join();
}

void DesktopNotifications::RegisterChannel(const game::NotificationChannel& channel) {
    std::lock_guard lock(mutex);
    appName = channel.name;
}

void DesktopNotifications::Schedule(const game::LocalNotification& notification) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, notification.fireInSeconds)));
    {
        std::lock_guard lock(mutex);
        pending.push_back({Clock::now() + delay, notification});
    }
    wake.notify_all();
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(mutex);
    pending.clear();
}

void DesktopNotifications::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (pending.empty()) {
            wake.wait(lock);
            continue;
        }
        auto next = std::min_element(pending.begin(), pending.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
        if (Clock::now() < next->at) {
            wake.wait_until(lock, next->at);
            // The list may have changed during the wait, so the earliest entry is looked up again.
            continue;
        }
        // Copied because the lock is released while showing, when Schedule or CancelAll may change
        // the list.
        const game::LocalNotification due = next->notification;
        pending.erase(next);
        const std::string name = appName;
        lock.unlock();
        if (!engine::DesktopNotifier::Show(name, due.title, due.text)) {
            engine::Log::Info("notification {} ({}: {}) could not be shown: no desktop notification service",
                              due.identifier, due.title, due.text);
        }
        lock.lock();
    }
}

}  // namespace app
