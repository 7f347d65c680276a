/*
 * Stamps each crash upload with this device and version, then queues it for a serial worker that
 * writes a pair of files sharing one stem. Failures end on stderr and do not reach the caller, so
 * a crash report that cannot be kept does not disturb the game.
 */
#include "game/services/LocalCrashFolder.h"

#include <cstdio>

#include "engine/core/AtomicFile.h"
#include "engine/core/Json.h"
#include "engine/core/SerialExecutor.h"
#include "game/services/ReportFolder.h"

namespace game {


LocalCrashFolder::LocalCrashFolder(std::filesystem::path folder, std::string device, std::string version)
    : folder(std::move(folder)), device(std::move(device)), version(std::move(version)),
      writer(std::make_unique<engine::SerialExecutor>("crash folder")) {}

LocalCrashFolder::~LocalCrashFolder() = default;

void LocalCrashFolder::Flush() { writer->WaitIdle(); }

void LocalCrashFolder::Upload(CrashUpload upload) {
    // Whatever the caller put in these two fields is overwritten.
    upload.device = device;
    upload.version = version;
    // The stem is made here, on the calling thread, so the numbers follow the order of the calls
    // and the worker never touches `count`.
    writer->Post([this, upload = std::move(upload), stem = ReportFolder::Stem(count++)] {
        try {
            Write(upload, stem);
        } catch (const std::exception& error) {
            // Not the log: it forwards to the crash reporter, which may be what is failing.
            std::fprintf(stderr, "crash folder: %s\n", error.what());
        }
    });
}

// Runs on the worker and lets exceptions out to Upload's handler. A failed body write therefore
// leaves no headers behind and skips the pruning.
void LocalCrashFolder::Write(const CrashUpload& upload, const std::string& stem) const {
    std::filesystem::create_directories(folder);
    engine::JsonValue headers = {{"device", upload.device},         {"version", upload.version},
                                 {"point", upload.point},           {"game", CrashUpload::GAME},
                                 {"exception", upload.exception},   {"stacktrace", upload.stacktrace}};
    // The body first: a report on disk always has its save beside it.
    engine::AtomicFile::Write(folder / (stem + ".bin"), upload.body);
    // Invalid UTF-8 in the exception or stack trace is replaced; by default dump would throw and
    // the headers would be lost.
    engine::AtomicFile::Write(folder / (stem + ".json"),
                              headers.dump(2, ' ', false, engine::JsonValue::error_handler_t::replace));
    ReportFolder::Prune(folder, MAX_REPORTS);
}

} // namespace game
