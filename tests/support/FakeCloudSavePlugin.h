/*
 * Stands in for the cloud-save plugin by turning most calls into one line of text each, the
 * method's name followed by its arguments, in the order they came. Nothing is loaded or saved, and
 * the registered callback is only stored.
 */
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "game/services/CloudSavePlugin.h"

namespace game {

// Records every call of the cloud-save plugin; a test reports a download's end with FinishLoad.
class FakeCloudSavePlugin : public CloudSavePlugin {
public:
    std::vector<std::string> calls;
    std::function<void()> onSuccessLoad;
    int sdkVersion = 30;

    void RegisterCallback(std::function<void()> callback) override {
        calls.push_back("registerCallback");
        // A later registration replaces the earlier callback. Until the first one the function is
        // empty, and calling it would throw std::bad_function_call.
        onSuccessLoad = std::move(callback);
    }
    void LoadCloudSave(const std::string& path, const std::string& key) override {
        calls.push_back("loadCloudSave " + path + " " + key);
    }
    void SaveToCloud(const std::string& path, const std::string& key, int progress) override {
        // Progress 7 ends the line as " 7", after the path and the key.
        calls.push_back("saveToCloud " + path + " " + key + " " + std::to_string(progress));
    }
    void ShowDialog(const std::string& title, const std::string& message, const std::string& button) override {
        calls.push_back("showDialog " + title + "|" + message + "|" + button);
    }
    void CopyToClipboard(const std::string& text) override { calls.push_back("copyToClipboard " + text); }
    void ShowReview() override { calls.push_back("showReview"); }
    int SdkVersion() const override { return sdkVersion; }
};

}  // namespace game
