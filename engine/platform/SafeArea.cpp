/*
 * Turns text holding four pixel insets into the part of the screen left for the interface. The
 * environment reader relies on the parser and falls back to zero insets when it fails, so its
 * caller gets no error. The rectangle function clips insets to the screen. No state is kept
 * between calls.
 */
#include "engine/platform/SafeArea.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::optional<SafeAreaInsets> ParseSafeAreaInsets(const std::string& text, std::string& error) {
  std::vector<int> values;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    while (at < end && *at == ' ') ++at;
    int value = 0;
    auto [next, status] = std::from_chars(at, end, value);
    // A negative number or one too big for int ends the loop with `at` still before it, so the `at
    // != end` test below rejects the text.
    if (status != std::errc() || value < 0) break;
    values.push_back(value);
    at = next;
    while (at < end && *at == ' ') ++at;
    if (at == end || *at != ',') break;
    ++at;
  }
  if (values.size() != 4 || at != end) {
    error = "safe area \"" + text +
            "\" is not four whole pixel insets \"top,bottom,left,right\" (none negative)";
    return std::nullopt;
  }
  return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

SafeAreaInsets SafeAreaInsetsFromEnvironment() {
  const char* text = std::getenv("BRICKSPIRE_SAFE_AREA");
  if (!text || !*text) return {};
  std::string error;
  std::optional<SafeAreaInsets> insets = ParseSafeAreaInsets(text, error);
  if (insets) return *insets;
  Log::Warning("BRICKSPIRE_SAFE_AREA ignored: {}", error);
  return {};
}

PixelRect SafeAreaRect(int screenWidth, int screenHeight, const SafeAreaInsets& insets) {
  float width = float(std::max(0, screenWidth));
  float height = float(std::max(0, screenHeight));
  float left = std::min(float(insets.left), width);
  float bottom = std::min(float(insets.bottom), height);
  // Left and bottom are served first, right and top get what remains: with width 100, left 80 and
  // right 50, right shrinks to 20 and the width is 0.
  float right = std::min(float(insets.right), width - left);
  float top = std::min(float(insets.top), height - bottom);
  return PixelRect{left, bottom, width - left - right, height - bottom - top};
}

}  // namespace engine
