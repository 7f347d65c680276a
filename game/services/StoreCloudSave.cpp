/*
 * Runs cloud transfers as jobs on one worker, so an upload asked for after a download starts only
 * when that download has ended. Files are the meeting point: a download leaves its result at
 * `filePath`, and an upload reads its bytes from there. Failures inside a job are reported to the
 * analytics and do not reach the caller.
 */
#include "game/services/StoreCloudSave.h"

#include <fstream>
#include <iterator>

#include "engine/core/AtomicFile.h"
#include "engine/core/SerialExecutor.h"
#include "game/services/Analytics.h"
#include "game/services/CloudStore.h"

namespace game {

StoreCloudSave::StoreCloudSave(CloudStore& store)
    : store(store), worker(std::make_unique<engine::SerialExecutor>("cloud save")) {}

// Stops the worker while the store, the mutex and the callback its jobs use still exist.
StoreCloudSave::~StoreCloudSave() { worker->Shutdown(); }

void StoreCloudSave::Flush() { worker->WaitIdle(); }

void StoreCloudSave::RegisterCallback(std::function<void()> onSuccessLoad) {
    std::lock_guard lock(callbackMutex);
    loaded = std::move(onSuccessLoad);
}

void StoreCloudSave::LoadCloudSave(const std::string& filePath, const std::string& key) {
    worker->Post([this, filePath, key] {
        try {
            // With nothing in the store the old file has to go, or the reader would take it for a
            // fresh download.
            if (const auto bytes = store.Load(key)) engine::AtomicFile::Write(filePath, *bytes);
            else std::filesystem::remove(filePath);
        } catch (const std::exception& error) {
            // Nothing came down: the reader finds no file and keeps the local game.
            Analytics::LogCrashReport(std::string("Couldn't download the cloud save: ") + error.what());
            // The error-code form keeps a second failure from throwing out of the handler, which
            // would skip the callback.
            std::error_code ignored;
            std::filesystem::remove(filePath, ignored);
        }
        // Reached after success and failure alike, so the callback means "ended", not "succeeded".
        // It runs under the lock and must not call RegisterCallback itself, as the mutex is not
        // recursive.
        std::lock_guard lock(callbackMutex);
        if (loaded) loaded();
    });
}

void StoreCloudSave::SaveToCloud(const std::string& filePath, const std::string& key, int progress) {
    // The file is read when the job runs, not when the upload is asked for, so later changes to it
    // may go up too.
    worker->Post([this, filePath, key, progress] {
        try {
            const std::vector<uint8_t> bytes = Read(filePath);
            // An empty upload would stand in the cloud for a richer save: nothing goes up instead.
            if (bytes.empty()) throw std::runtime_error("nothing to send in " + filePath);
            store.Store(key, bytes, progress);
        } catch (const std::exception& error) {
            Analytics::LogCrashReport(std::string("Couldn't upload the cloud save: ") + error.what());
        }
    });
}

std::vector<uint8_t> StoreCloudSave::Read(const std::string& filePath) const {
    if (readFile) return readFile(filePath);
    // Binary mode keeps the bytes exact where text mode would convert line ends.
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + filePath);
    return {std::istreambuf_iterator<char>(in), {}};
}

void StoreCloudSave::ShowDialog(const std::string& title, const std::string& message, const std::string&) {
    if (showDialog) showDialog(title, message);
}

void StoreCloudSave::CopyToClipboard(const std::string& text) {
    if (copyToClipboard) copyToClipboard(text);
}

} // namespace game
