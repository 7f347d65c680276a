#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SettingsV2.h"

namespace game {

class SaveReporter;

// The save file, used through its static members. Three files lie in the persistent data folder:
// "saving" (the save), "temp_saving" (every save is written and checked here first, and stays)
// and "cloud_saving" (the cloud copy, in the same format).
//
// A save is installed only after its temporary file has been flushed to the disk and read back
// whole, and then by an atomic rename, so a crash or kill at any moment leaves "saving" either the
// old save or the new one, never a torn file. A file that cannot be read is copied aside (never
// deleted) before anything can overwrite it.
class PersistentManager {
public:
    static constexpr double CLOUD_PERIOD = 30;  // seconds of game time between cloud mirrors

    static std::filesystem::path SavingPath();
    static std::filesystem::path TempSavingPath();
    static std::filesystem::path CloudSavingPath();

    // Writes, checks and installs a save; safe from any thread (one save at a time). Returns the
    // total floor count when the save is to be mirrored to the cloud (more than 30 seconds of
    // game time after the last mirror), none otherwise or when the save failed. Failures are
    // reported through the reporter and leave "saving" as it was.
    static std::optional<int> Save(const SettingsV2& settings);
    // Reads the save: the local one ("saving", else "temp_saving") or the cloud copy when it holds
    // strictly more floors; none when there is no usable save. A file that `validate` refuses (it
    // throws SaveFormatError) counts as unreadable.
    using Validate = std::function<void(const SettingsV2&)>;
    static std::optional<SettingsV2> Load(const Validate& validate = {});
    // Reads one file through the chain of formats, newest first; throws SaveFormatError when no
    // format reads it.
    static SettingsV2 LoadSavingByVersions(const std::filesystem::path& path);
    // The plain bytes of a save root, enciphered: what Save writes.
    static std::vector<uint8_t> Encode(const SettingsV2& settings);
    // Reads enciphered bytes of the current format and checks the values (SaveChecks).
    static SettingsV2 Decode(std::vector<uint8_t> bytes);
    // All bytes of "saving" (empty when it is missing).
    static std::vector<uint8_t> ReadSaving();
    // All bytes of a save file read while no save is being written (empty when it is missing):
    // what the cloud mirror uploads, from its own thread.
    static std::vector<uint8_t> ReadUnderSaveLock(const std::filesystem::path& path);
    // A cloud download has ended (main thread): no "cloud_saving" is nothing, an empty one is
    // removed, a readable one goes to GameController::LoadedCloudSaving (which takes it only with
    // more floors than the running game), one that cannot be read is logged and reported.
    static void AvailableCloudSave();

    // Game time, published by the level controller every frame.
    static inline std::atomic<double> time{0};
    // Hands the save file and the total floor count to the cloud mirror (the platform services
    // set it); none mirrors nothing.
    static inline std::function<void(const std::filesystem::path&, int)> sendToCloud;
    // Called by the level controller's tick, on the main thread, when a save asked for a mirror.
    static void SendToCloud(int progress) {
        if (sendToCloud) sendToCloud(SavingPath(), progress);
    }
    // Where failures go (not owned); without one, crash reports go to the analytics' crash reporter
    // and a full disk is only logged.
    static void SetReporter(SaveReporter* reporter);
    // Starts the run's bookkeeping again: no cloud mirror yet, no full-disk alert shown (tests).
    static void ResetRun();
    // Writes a whole save file atomically (engine::AtomicFile::Write); tests put a failing writer
    // here to play a full disk, which cannot be made for real without a disk to fill.
    using Writer = std::function<void(const std::filesystem::path&, const std::vector<uint8_t>&)>;
    static Writer write;

private:
    static void CheckWritten(const std::filesystem::path& path, int stringCount, uint32_t tableSize);
    static void ReportFailure(const std::exception& error);
    static std::optional<SettingsV2> TryLoad(const std::filesystem::path& path, const Validate& validate);

    static inline std::mutex saveLock;
    static inline double lastCloudSaveTime = 0;
    static inline bool isDiskFullAlertShown = false;
    static inline std::atomic<SaveReporter*> reporter{nullptr};
};

}  // namespace game
