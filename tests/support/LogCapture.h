#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace tests {

// Collects every log message written while it lives, and keeps the console quiet meanwhile, so a
// test can check what was reported.
class LogCapture {
public:
    struct Entry {
        engine::LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages so far, in order.
    std::vector<Entry> Entries() const;
    // True when some message at `level` contains `text`.
    bool Contains(engine::LogLevel level, const std::string& text) const;

private:
    mutable std::mutex mutex;
    std::vector<Entry> entries;
    engine::Log::SinkId sink;
};

} // namespace tests
