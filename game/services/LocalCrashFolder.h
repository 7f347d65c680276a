#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "game/services/CrashUpload.h"

namespace engine {
class SerialExecutor;
}

namespace game {

// Keeps crash uploads in a folder when there is no server: each is "<time>-<n>.json" (its headers
// unescaped) beside "<time>-<n>.bin" (the save bytes as they were), written off the main thread;
// the oldest go once more than MAX_REPORTS are kept.
class LocalCrashFolder : public CrashUploader {
public:
    static constexpr std::size_t MAX_REPORTS = 20;

    LocalCrashFolder(std::filesystem::path folder, std::string device, std::string version);
    ~LocalCrashFolder() override;

    void Upload(CrashUpload upload) override;
    // Blocks until every upload asked for so far is on disk.
    void Flush();

private:
    void Write(const CrashUpload& upload, const std::string& stem) const;

    std::filesystem::path folder;
    std::string device;
    std::string version;
    std::size_t count = 0;
    std::unique_ptr<engine::SerialExecutor> writer;
};

} // namespace game
