#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// The platform without a window: no events arrive (input comes from scripts), the clipboard
// lives in memory, and links and dialogs are logged and kept for inspection.
class HeadlessPlatform : public Platform {
 public:
  // A screen of the given pixel size whose safe area honours BRICKSPIRE_SAFE_AREA; `language`
  // stands for the system language (when empty, the real one as the locale says at each ask, as a
  // device whose language is changed between two runs of the game).
  explicit HeadlessPlatform(int width = 540, int height = 960, std::string language = "");

  void PollEvents(Application&) override {}
  void ScreenSize(int& width, int& height) const override;
  PixelRect SafeArea() const override;
  std::string ClipboardText() const override;
  bool SetClipboardText(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;
  void ShowMessageBox(const std::string& title, const std::string& message) override;
  std::string SystemLanguage() const override;

  // Links that OpenUrl accepted, in order.
  std::vector<std::string> OpenedUrls() const;
  // Dialogs shown, each as "title: message".
  std::vector<std::string> MessageBoxes() const;

 private:
  int width;
  int height;
  SafeAreaInsets insets;
  std::string language;
  mutable std::mutex mutex;  // dialogs may come from worker threads
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<std::string> messageBoxes;
};

}  // namespace engine
