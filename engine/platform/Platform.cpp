/*
 * Holds the process-wide platform pointer, the test for links that may be opened and the passing
 * of pause changes to listeners.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Not owned: the platform must outlive its time as the current one.
Platform* current = nullptr;

}  // namespace

Platform* Platform::Current() { return current; }

void Platform::SetCurrent(Platform* platform) { current = platform; }

bool Platform::IsOpenableUrl(const std::string& url) {
  // No control characters or spaces: a link is handed to another program.
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    // The cast matters because iscntrl is undefined for negative char values.
    return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
  });
  if (!clean) return false;
  for (const char* scheme : {"https://", "http://", "mailto:", "market://"}) {
    std::string prefix(scheme);
    if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

void Platform::NotifyPause(bool paused) {
  for (auto& listener : pauseListeners) listener(paused);
}

}  // namespace engine
