/*
 * Saves and loads the player's settings. Save encodes, enciphers, writes a temporary file,
 * verifies it and only then writes the real one, all under one lock. Load tries the cloud, local
 * and temporary files, reading each through a chain of formats from newest to oldest, and picks
 * the result with more floors. Failures while saving go to ReportFailure, which passes them to the
 * reporter on the main thread or, without one, to Analytics.
 */
#include "game/core/PersistentManager.h"

#include <cerrno>

#include "engine/core/AtomicFile.h"
#include "engine/core/DataPath.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/core/ByteReader.h"
#include "game/core/OldSaveFormats.h"
#include "game/core/SaveChecks.h"
#include "game/core/SaveCipher.h"
#include "game/core/SaveDecoder.h"
#include "game/core/SaveEncoder.h"
#include "game/core/SaveFiles.h"
#include "game/core/SaveReporter.h"
#include "game/services/Analytics.h"

namespace game {
namespace {

bool IsDiskFull(const std::exception& error) {
    // The cast gives null for other kinds of exception. An exhausted quota (EDQUOT) counts as a
    // full disk.
    auto* file = dynamic_cast<const engine::FileError*>(&error);
    return file && (file->Code() == ENOSPC || file->Code() == EDQUOT);
}

// Reports reach the platform services on the main thread, whichever thread saved.
void OnMainThread(std::function<void(SaveReporter&)> report, std::atomic<SaveReporter*>& reporter) {
    // The reporter is looked up when the task runs, not when it is posted, so one cleared in
    // between is not called. The atomic is captured by reference and must outlive the queue's
    // tasks.
    engine::MainThreadQueue::Main().Post([report = std::move(report), &reporter] {
        if (SaveReporter* target = reporter.load()) report(*target);
    });
}

}  // namespace

std::filesystem::path PersistentManager::SavingPath() { return engine::DataPath::Persistent() / "saving"; }
std::filesystem::path PersistentManager::TempSavingPath() { return engine::DataPath::Persistent() / "temp_saving"; }
std::filesystem::path PersistentManager::CloudSavingPath() { return engine::DataPath::Persistent() / "cloud_saving"; }

PersistentManager::Writer PersistentManager::write = [](const std::filesystem::path& path,
                                                        const std::vector<uint8_t>& bytes) {
    engine::AtomicFile::Write(path, bytes);
};

void PersistentManager::SetReporter(SaveReporter* target) { reporter = target; }

void PersistentManager::ResetRun() {
    // Save uses both values under this lock, so they are reset under it too.
    std::lock_guard lock(saveLock);
    lastCloudSaveTime = 0;
    isDiskFullAlertShown = false;
}

std::vector<uint8_t> PersistentManager::Encode(const SettingsV2& settings) {
    std::vector<uint8_t> bytes = SaveEncoder::Encode(settings).bytes;
    SaveCipher::Apply(bytes);
    return bytes;
}

SettingsV2 PersistentManager::Decode(std::vector<uint8_t> bytes) {
    // The same call enciphers and deciphers: Save applies it before writing, and here it restores
    // the plain record. It works in place, on this function's own copy of the bytes.
    SaveCipher::Apply(bytes);
    SettingsV2 settings = SaveDecoder::Decode(bytes);
    SaveChecks::Check(settings);
    return settings;
}

std::vector<uint8_t> PersistentManager::ReadSaving() { return SaveFiles::Read(SavingPath()); }

// Returns the floor count when a cloud save is due. An empty result means either that it is too
// soon or that saving failed.
std::optional<int> PersistentManager::Save(const SettingsV2& settings) {
    std::lock_guard lock(saveLock);
    try {
        EncodedSave encoded = SaveEncoder::Encode(settings);
        SaveCipher::Apply(encoded.bytes);
        // The order protects the previous save: if writing or checking the temporary file throws,
        // "saving" has not been touched yet.
        write(TempSavingPath(), encoded.bytes);
        CheckWritten(TempSavingPath(), encoded.stringCount, encoded.tableSize);
        write(SavingPath(), encoded.bytes);
        double now = time.load();
        // A gap of exactly CLOUD_PERIOD is still too soon. The time moves on as soon as a cloud
        // save is announced, whatever the caller then does with it.
        if (now - lastCloudSaveTime <= CLOUD_PERIOD) return std::nullopt;
        lastCloudSaveTime = now;
        return settings.TotalFloors();
    } catch (const std::exception& error) {
        ReportFailure(error);
        return std::nullopt;
    }
}

// Reads the written file back through the cipher and walks the whole record.
void PersistentManager::CheckWritten(const std::filesystem::path& path, int stringCount, uint32_t tableSize) {
    std::vector<uint8_t> bytes = SaveFiles::Read(path);
    SaveCipher::Apply(bytes);
    // The result is dropped; decoding is done for the errors it throws.
    SaveDecoder::Decode(bytes);
    // The last four bytes hold the size of the string table, which lies right before them. In a
    // 100-byte file with a table of 20, the size is at 96 and the table starts at 76.
    ByteReader end(bytes, bytes.size() - 4);
    uint32_t size = end.U32();
    // Compared before the size is used as an offset below.
    if (size != tableSize) throw SaveFormatError("ReadUInt32() != dictionarySize");
    ByteReader table(bytes, bytes.size() - 4 - size);
    if (table.U8() != stringCount) throw SaveFormatError("count != dictionaryCount");
}

void PersistentManager::ReportFailure(const std::exception& error) {
    if (IsDiskFull(error)) {
        engine::Log::Warning("save: the disk is full: {}", error.what());
        // The alert is shown once until ResetRun, though each failure is logged.
        if (isDiskFullAlertShown) return;
        isDiskFullAlertShown = true;
        OnMainThread([](SaveReporter& target) { target.DiskFull(); }, reporter);
        return;
    }
    engine::Log::Error("save: {}", error.what());
    // Copied, because the exception is gone by the time the queued task runs.
    std::string message = error.what();
    // The report carries the file now on disk, which after a failed temporary write is still the
    // previous save.
    std::vector<uint8_t> saving = ReadSaving();
    if (!reporter.load()) {
        Analytics::SendCrash(std::move(saving), "persistent_manager.save", message);
        return;
    }
    OnMainThread([message, saving = std::move(saving)](SaveReporter& target) {
        target.Crash("persistent_manager.save", message, saving);
    }, reporter);
}

SettingsV2 PersistentManager::LoadSavingByVersions(const std::filesystem::path& path) {
    std::string first;
    try {
        return Decode(SaveFiles::Read(path));
    } catch (const std::exception& error) {
        // Kept for the final error log: the reason the newest format failed would otherwise be
        // lost behind the later attempts.
        first = error.what();
        engine::Log::Warning("save: '{}' is not a current save: {}", path.string(), first);
    }
    try {
        return OldSaveFormats::LoadAs187(SaveFiles::Read(path));
    } catch (const std::exception& error) {
        engine::Log::Warning("save: '{}' is not an enciphered older save: {}", path.string(), error.what());
    }
    // The first record generation was only ever written to "saving".
    return OldSaveFormats::UpgradeFromV1ToV2(OldSaveFormats::TryToLoadOldSaving(SavingPath(), first));
}

// A file without content gives an empty result with no error logged. The validator rejects
// settings by throwing, which is treated like an unreadable file.
std::optional<SettingsV2> PersistentManager::TryLoad(const std::filesystem::path& path, const Validate& validate) {
    if (!SaveFiles::HasContent(path)) return std::nullopt;
    try {
        SettingsV2 settings = LoadSavingByVersions(path);
        if (validate) validate(settings);
        return settings;
    } catch (const std::exception& error) {
        engine::Log::Error("save: cannot read '{}': {}", path.string(), error.what());
        SaveFiles::KeepAside(path);
        return std::nullopt;
    }
}

std::optional<SettingsV2> PersistentManager::Load(const Validate& validate) {
    // Passing an error code keeps file system problems from throwing here; a failed removal is
    // simply ignored.
    std::error_code ignored;
    const std::filesystem::path cloudPath = CloudSavingPath();
    if (std::filesystem::exists(cloudPath, ignored) && !SaveFiles::HasContent(cloudPath)) {
        std::filesystem::remove(cloudPath, ignored);
    }
    std::optional<SettingsV2> cloud = TryLoad(cloudPath, validate);
    std::optional<SettingsV2> local = TryLoad(SavingPath(), validate);
    // The temporary file is a fallback only, for instance when writing "saving" was cut short
    // after the check.
    if (!local) local = TryLoad(TempSavingPath(), validate);
    // The cloud save needs strictly more floors to win: at 12 against 12 the local one is kept.
    if (cloud && (!local || cloud->TotalFloors() > local->TotalFloors())) return cloud;
    return local;
}

}  // namespace game
