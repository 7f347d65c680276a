/*
 * Carries each message to the console, the installed sinks and a crash hook, all kept in one
 * shared state behind one mutex. The level helpers build their text with Format, which peels one
 * argument per recursion through CopyUntilPlaceholder, and then pass it to Write. Write holds the
 * mutex while the sinks run, so the calls that add, remove or configure wait until a message is
 * fully delivered.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct SinkEntry {
    Log::SinkId id;
    LogSink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    LogSink crashHook;
    bool consoleEnabled = true;
    LogLevel minimumLevel = LogLevel::DEBUG;
    Log::SinkId nextId = 1;
};

// Built on first use, and the language makes that construction thread-safe, so code running during
// static initialisation can already log.
LogState& State() {
    static LogState state;
    return state;
}

// One flag per thread: a nested message is dropped only on the thread that is delivering, while
// other threads wait for the mutex.
thread_local bool insideSink = false;

void WriteConsole(LogLevel level, const std::string& message) {
    std::FILE* stream = level >= LogLevel::WARNING ? stderr : stdout;
    std::fprintf(stream, "[%s] %s\n", LogLevelName(level), message.c_str());
    std::fflush(stream);
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::DEBUG: return "Debug";
    case LogLevel::INFO: return "Info";
    case LogLevel::WARNING: return "Warning";
    case LogLevel::ERROR: return "Error";
    case LogLevel::EXCEPTION: return "Exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // Must come before the lock: std::mutex is not recursive, so a sink that logs would otherwise
    // lock it twice on the same thread.
    if (insideSink) return;
    LogState& state = State();
    // One lock for the whole write keeps lines from different threads whole and in one order in
    // every sink.
    std::lock_guard lock(state.mutex);
    // Relies on the enumerators being declared in order of rising severity.
    if (level < state.minimumLevel) return;
    const std::string text(message);
    // Set only after the string copy, which can throw; a throw after this line is caught below, so
    // the flag is reset in every case.
    insideSink = true;
    try {
        if (state.consoleEnabled) WriteConsole(level, text);
        for (const SinkEntry& entry : state.sinks) entry.sink(level, text);
        if (state.crashHook && level >= LogLevel::ERROR) state.crashHook(level, text);
    } catch (...) {
        // A failing sink must not take down the code that logged.
    }
    insideSink = false;
}

void Log::Exception(const std::exception& error, std::string_view context) {
    Write(LogLevel::EXCEPTION, Format("{}: {}", context, error.what()));
}

void Log::UnknownException(std::string_view context) {
    Write(LogLevel::EXCEPTION, Format("{}: unknown exception", context));
}

Log::SinkId Log::AddSink(LogSink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids only count up, so a removed sink's id is not handed to a later one.
    const SinkId id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

Log::SinkId Log::AddFileSink(const std::string& path) {
    // Shared because std::function needs a copyable callable and a stream cannot be copied; the
    // file closes when the last copy of the sink goes.
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*file) throw std::runtime_error("log file '" + path + "': cannot open for writing");
    return AddSink([file](LogLevel level, const std::string& message) {
        *file << '[' << LogLevelName(level) << "] " << message << '\n';
        file->flush();
    });
}

void Log::RemoveSink(SinkId id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

void Log::SetCrashHook(LogSink hook) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.crashHook = std::move(hook);
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimumLevel = level;
}

// Tests for "{}" before doubled braces. "a{{b{}c" writes "a{b" and returns "c", while "{{}}"
// writes "{}" without counting as a placeholder. A single unpaired brace is copied as it is.
std::string_view Log::CopyUntilPlaceholder(std::ostringstream& out, std::string_view format, bool& found) {
    found = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '}') {
            found = true;
            return format.substr(i + 2);
        }
        out << c;
        i += (c == '{' || c == '}') && doubled ? 2 : 1;
    }
    return {};
}

// Ends the argument recursion: with 3 as the only argument, "{} of {}" becomes "3 of {}".
void Log::FormatInto(std::ostringstream& out, std::string_view format) {
    // More placeholders than arguments: keep the surplus visible rather than dropping text.
    bool found = true;
    while (found) {
        format = CopyUntilPlaceholder(out, format, found);
        if (found) out << "{}";
    }
}

} // namespace engine
