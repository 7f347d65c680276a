#pragma once

#include <functional>
#include <string>

namespace game {

// The platform's cloud-save and native-dialog plugin: it keeps a file's bytes in the player's cloud
// under a key, writes a downloaded copy into a file, shows one-button dialogs, copies text to the
// clipboard and opens the system's review prompt. The download's end may be reported on a thread
// of the plugin's own.
class CloudSavePlugin {
public:
    virtual ~CloudSavePlugin() = default;
    // `onSuccessLoad` hears the end of every later download.
    virtual void RegisterCallback(std::function<void()> onSuccessLoad) = 0;
    // Writes the cloud copy stored under `key` into `filePath` (no file, or an empty one, when
    // there is none), then reports the end of the download.
    virtual void LoadCloudSave(const std::string& filePath, const std::string& key) = 0;
    // Stores the bytes of `filePath` under `key` with the progress number.
    virtual void SaveToCloud(const std::string& filePath, const std::string& key, int progress) = 0;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& button) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void ShowReview() = 0;
    // The system's version number (21 and up have the in-app review prompt).
    virtual int SdkVersion() const = 0;
};

} // namespace game
