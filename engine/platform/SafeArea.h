#pragma once

#include <optional>
#include <string>

namespace engine {

// A rectangle of the screen in pixels, origin at the bottom left, y up.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool operator==(const PixelRect&) const = default;
};

// Insets of the screen's edges that the interface should keep clear of, in pixels.
struct SafeAreaInsets {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  bool operator==(const SafeAreaInsets&) const = default;
};

// Reads "top,bottom,left,right" (whole pixels, none negative). Returns nothing and sets `error`
// (naming the text) when it does not have that form.
std::optional<SafeAreaInsets> ParseSafeAreaInsets(const std::string& text, std::string& error);

// The insets given by the environment variable BRICKSPIRE_SAFE_AREA, so phone insets can be tried
// on a desktop; none when unset. A malformed value is logged as a warning and ignored.
SafeAreaInsets SafeAreaInsetsFromEnvironment();

// The safe area of a screen of the given pixel size with those insets; insets that overlap
// leave an empty rectangle rather than a negative one.
PixelRect SafeAreaRect(int screenWidth, int screenHeight, const SafeAreaInsets& insets);

}  // namespace engine
