/*
 * Hooks a sink into the log for the object's lifetime and copies each message into a list. The
 * sink and both readers take the same mutex, so messages may arrive from other threads while a
 * test looks.
 */
#include "tests/support/LogCapture.h"

namespace tests {

LogCapture::LogCapture() {
    engine::Log::SetConsoleEnabled(false);
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& message) {
        std::lock_guard lock(mutex);
        entries.push_back({level, message});
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink);
    engine::Log::SetConsoleEnabled(true);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    // Returns a copy, so the caller can go through it without the lock.
    std::lock_guard lock(mutex);
    return entries;
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
    std::lock_guard lock(mutex);
    for (const Entry& entry : entries) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

} // namespace tests
