/*
 * Answers platform calls from values held in memory. Size, insets and language are fixed at
 * construction and read without a lock, while the clipboard and the records of links and dialogs
 * change and are guarded by one mutex.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

// The insets are read once here, so a later change of the environment does not move the safe area.
HeadlessPlatform::HeadlessPlatform(int width, int height, std::string language)
    : width(width),
      height(height),
      insets(SafeAreaInsetsFromEnvironment()),
      language(std::move(language)) {}

std::string HeadlessPlatform::SystemLanguage() const {
  // The engine:: qualifier is needed: without it the name would find this member function and
  // recurse without end.
  return language.empty() ? engine::SystemLanguage() : language;
}

void HeadlessPlatform::ScreenSize(int& w, int& h) const {
  w = width;
  h = height;
}

PixelRect HeadlessPlatform::SafeArea() const { return SafeAreaRect(width, height, insets); }

std::string HeadlessPlatform::ClipboardText() const {
  std::lock_guard lock(mutex);
  return clipboard;
}

bool HeadlessPlatform::SetClipboardText(const std::string& text) {
  std::lock_guard lock(mutex);
  clipboard = text;
  return true;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
  // A refused link returns before the record is touched, so it never shows up in OpenedUrls.
  if (!IsOpenableUrl(url)) {
    Log::Warning("refused to open the link \"{}\"", url);
    return false;
  }
  Log::Info("open link {}", url);
  std::lock_guard lock(mutex);
  openedUrls.push_back(url);
  return true;
}

void HeadlessPlatform::ShowMessageBox(const std::string& title, const std::string& message) {
  Log::Warning("dialog \"{}\": {}", title, message);
  std::lock_guard lock(mutex);
  messageBoxes.push_back(title + ": " + message);
}

// The copy is made under the lock, so the caller can walk it while other threads add more.
std::vector<std::string> HeadlessPlatform::OpenedUrls() const {
  std::lock_guard lock(mutex);
  return openedUrls;
}

std::vector<std::string> HeadlessPlatform::MessageBoxes() const {
  std::lock_guard lock(mutex);
  return messageBoxes;
}

}  // namespace engine
