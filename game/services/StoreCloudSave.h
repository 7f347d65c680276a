#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/services/CloudSavePlugin.h"

namespace engine {
class SerialExecutor;
}

namespace game {

class CloudStore;

// The cloud-save plugin of a desktop: downloads and uploads go to a CloudStore on a worker
// thread, one after another; a download writes the file whole (or removes it when the store has
// nothing) and then reports its end from the worker. Dialogs, the clipboard and the store page
// are the platform's, given as functions.
class StoreCloudSave : public CloudSavePlugin {
public:
    explicit StoreCloudSave(CloudStore& store);
    ~StoreCloudSave() override;

    std::function<void(const std::string& title, const std::string& message)> showDialog;
    std::function<void(const std::string& text)> copyToClipboard;
    // Reads the file an upload sends (on the worker); the game's reads it while no save is being
    // written. None reads the file as it is.
    std::function<std::vector<uint8_t>(const std::string& filePath)> readFile;

    void RegisterCallback(std::function<void()> onSuccessLoad) override;
    void LoadCloudSave(const std::string& filePath, const std::string& key) override;
    void SaveToCloud(const std::string& filePath, const std::string& key, int progress) override;
    void ShowDialog(const std::string& title, const std::string& message, const std::string& button) override;
    void CopyToClipboard(const std::string& text) override;
    // A desktop has no system review prompt: the game's own rate-us popup shows instead.
    void ShowReview() override {}
    int SdkVersion() const override { return 0; }
    // Blocks until every transfer asked for so far has ended (tests, shutdown).
    void Flush();

private:
    std::vector<uint8_t> Read(const std::string& filePath) const;

    CloudStore& store;
    std::mutex callbackMutex;
    std::function<void()> loaded;
    std::unique_ptr<engine::SerialExecutor> worker;
};

} // namespace game
