#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/MainThreadQueue.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveReporter.h"
#include "tests/support/TempFolder.h"

namespace tests {

// What the save module reported, once the main-thread queue has run.
class RecordingSaveReporter : public game::SaveReporter {
public:
    int diskFull = 0;
    std::vector<std::string> crashes;  // "point: message"

    void DiskFull() override { ++diskFull; }
    void Crash(const std::string& point, const std::string& message, std::vector<uint8_t>) override {
        crashes.push_back(point + ": " + message);
    }
};

// A fresh persistent data folder for the save files, with the run's save bookkeeping reset and
// the reports recorded; everything is undone when it goes.
class SaveFolder {
public:
    SaveFolder() : folder("save") {
        engine::DataPath::SetOverride(folder.Path());
        game::PersistentManager::ResetRun();
        game::PersistentManager::time = 0;
        game::PersistentManager::SetReporter(&reports);
        engine::MainThreadQueue::Main().Clear();
    }
    ~SaveFolder() {
        engine::MainThreadQueue::Main().Clear();
        game::PersistentManager::SetReporter(nullptr);
        engine::DataPath::SetOverride({});
    }

    // Runs the reports posted to the main thread.
    RecordingSaveReporter& Reports() {
        engine::MainThreadQueue::Main().RunPending();
        return reports;
    }
    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }
    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::string text = folder.Read(name);
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        folder.Write(name, std::string(bytes.begin(), bytes.end()));
    }
    // The names of the files in the folder beginning with `prefix`.
    std::vector<std::string> Files(const std::string& prefix) const;

private:
    TempFolder folder;
    RecordingSaveReporter reports;
};

}  // namespace tests
