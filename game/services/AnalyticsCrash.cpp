// The crash-reporter side of Analytics: log forwarding, caught errors, custom keys, crash uploads.
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/MainThreadQueue.h"
#include "game/services/Analytics.h"
#include "game/services/CrashUpload.h"

namespace game {

namespace {

// The crash reporter's names of the log types.
const char* CrashLogTypeName(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::WARNING: return "Warning";
    case engine::LogLevel::ERROR: return "Error";
    case engine::LogLevel::EXCEPTION: return "Exception";
    // Levels without a crash-type name of their own, info among them, are reported as plain "Log".
    default: return "Log";
    }
}

// The readable name of an exception's type ("std::runtime_error").
std::string TypeName(const std::exception& error) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer releases it with std::free rather
    // than delete. typeid on the reference gives the thrown object's dynamic type, not
    // std::exception.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails, the raw type name is used, so the result is still usable.
    return status == 0 && name ? name.get() : typeid(error).name();
}

} // namespace

// On the main thread the job runs before this returns; from any other thread it is queued and runs
// later. Jobs must therefore own the data they use.
void Analytics::OnMainThread(std::function<void()> job) {
    if (std::this_thread::get_id() == mainThread) job();
    else engine::MainThreadQueue::Main().Post(std::move(job));
}

void Analytics::SubscribeLogForwarder() {
    // Whichever thread calls this becomes the main thread for OnMainThread and the sink below, so
    // call it from the real one.
    mainThread = std::this_thread::get_id();
    // A repeated call stops here, otherwise each log line would be forwarded twice.
    if (logSink >= 0) return;
    logSink = engine::Log::AddSink([](engine::LogLevel level, const std::string& message) {
        // Only the main thread's lines reach the reporter, as the engine's log handler gives them.
        if (std::this_thread::get_id() == mainThread) LogHandler(message, "", level);
    });
}

std::string Analytics::CrashLogLine(const std::string& condition, const std::string& stackTrace,
                                    engine::LogLevel type) {
    return "Log\n condition: " + condition + "\n stack trace: " + stackTrace + "\n type: " + CrashLogTypeName(type);
}

void Analytics::LogHandler(const std::string& condition, const std::string& stackTrace, engine::LogLevel type) {
    if (sinks.cloud) sinks.cloud->CrashLog(CrashLogLine(condition, stackTrace, type));
}

void Analytics::LogCrashReport(const std::string& message) {
    OnMainThread([message] {
        // The sink is looked up when the job runs, not when it was posted, so the check belongs
        // inside the job.
        if (sinks.cloud) sinks.cloud->CrashLog(message);
    });
}

void Analytics::SendCrash(const std::exception& error) {
    // Both texts are built before posting, because the exception may be gone by the time a queued
    // job runs.
    std::string type = TypeName(error);
    std::string text = type + ": " + error.what();
    OnMainThread([type = std::move(type), text = std::move(text)] {
        if (!sinks.cloud) return;
        sinks.cloud->RecordException(type, text);
        sinks.cloud->CrashLog(text);
    });
}

void Analytics::SendCrash(std::vector<uint8_t> bytes, const std::string& point, const std::string& exception) {
    CrashUpload upload;
    upload.point = point;
    upload.exception = exception;
    // The trace is taken here, on the calling thread; inside the job it would describe the main
    // thread instead.
    upload.stacktrace = stackTraceProvider ? stackTraceProvider() : std::string();
    upload.body = std::move(bytes);
    // mutable lets the job move the upload out, which spares a copy of the save's bytes.
    OnMainThread([upload = std::move(upload)]() mutable {
        if (crashUploader) crashUploader->Upload(std::move(upload));
    });
}

void Analytics::SendCurrentFloor(const std::string& floor) { SetCrashReportKey("current_floor", floor); }

void Analytics::SendCurrentFloorNumber(const std::string& number) { SetCrashReportKey("current_floor_number", number); }

void Analytics::SendCurrentSequence(const std::string& sequence, int index) {
    // Name and index share one key: "intro" with 2 gives "sequence: intro, index = 2".
    SetCrashReportKey("sequence", "sequence: " + sequence + ", index = " + std::to_string(index));
}

void Analytics::SendCurrentBlock(const std::string& block) { SetCrashReportKey("block", block); }

void Analytics::SetCrashReportKey(const std::string& name, const std::string& value) {
    // The key is set directly on the calling thread, which the cloud sink's thread-safety rule for
    // crash calls allows.
    if (sinks.cloud) sinks.cloud->SetCustomKey(name, value);
}

} // namespace game
