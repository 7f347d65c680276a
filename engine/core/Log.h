#pragma once

#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR, EXCEPTION };

// Name of a level as written in log lines ("Debug", "Info", ...).
const char* LogLevelName(LogLevel level);

// A destination for log lines; called with the level and the formatted message.
using LogSink = std::function<void(LogLevel, const std::string&)>;

// Process-wide, thread-safe log. Messages go to every installed sink in the order the sinks were
// added; a console sink is installed at start-up. A sink that logs from inside its own call is not
// re-entered (the nested message is dropped) so a faulty sink cannot recurse forever. Sinks run under
// the log's lock: they must not add or remove sinks themselves.
class Log {
public:
    using SinkId = int;

    // Writes a message at the given level (messages below the minimum level are skipped).
    static void Write(LogLevel level, std::string_view message);

    // Formats "{}" placeholders with the arguments (streamed with operator<<) and writes the result.
    template <class... Args>
    static void Debug(std::string_view format, const Args&... args) { Write(LogLevel::DEBUG, Format(format, args...)); }
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) { Write(LogLevel::INFO, Format(format, args...)); }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) { Write(LogLevel::WARNING, Format(format, args...)); }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) { Write(LogLevel::ERROR, Format(format, args...)); }

    // Logs a caught exception with a note on where it was caught.
    static void Exception(const std::exception& error, std::string_view context);
    // Logs a caught exception of unknown type (catch (...)) with a note on where it was caught.
    static void UnknownException(std::string_view context);

    // Adds a sink and returns its id for RemoveSink.
    static SinkId AddSink(LogSink sink);
    // Adds a sink that appends lines to a file (created if missing); throws std::runtime_error naming
    // the file when it cannot be opened.
    static SinkId AddFileSink(const std::string& path);
    // Removes a sink; unknown ids are ignored.
    static void RemoveSink(SinkId id);
    // Turns the console sink on or off (tests that expect errors keep the console quiet).
    static void SetConsoleEnabled(bool enabled);
    // Installs the crash-reporter hook, called for ERROR and EXCEPTION messages; an empty function
    // removes it.
    static void SetCrashHook(LogSink hook);
    // Messages below this level are skipped (default DEBUG).
    static void SetMinimumLevel(LogLevel level);

    // Replaces each "{}" in format by the next argument; "{{" and "}}" give literal braces.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        std::ostringstream out;
        FormatInto(out, format, args...);
        return out.str();
    }

private:
    static void FormatInto(std::ostringstream& out, std::string_view format);
    // Writes text up to the next placeholder and returns the rest after it (empty view when none).
    static std::string_view CopyUntilPlaceholder(std::ostringstream& out, std::string_view format, bool& found);

    template <class First, class... Rest>
    static void FormatInto(std::ostringstream& out, std::string_view format, const First& first,
                           const Rest&... rest) {
        bool found = false;
        std::string_view tail = CopyUntilPlaceholder(out, format, found);
        if (!found) return;
        out << first;
        FormatInto(out, tail, rest...);
    }
};

} // namespace engine
