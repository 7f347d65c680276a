#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/platform/Platform.h"
#include "engine/platform/PointerTranslator.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

// The platform of a desktop or phone: an SDL window with its GL context; SDL's events become
// Input's fingers and keys and the application's pause, resume and quit. The application
// pauses while the window is minimised or hidden, has lost the focus or the app is in the
// background, and resumes when none of these holds; closing the window quits.
class SdlPlatform : public Platform {
 public:
  // Opens the window and its context; throws std::runtime_error when they cannot be made.
  explicit SdlPlatform(const WindowConfig& config);
  ~SdlPlatform() override;

  Window& GetWindow() { return *window; }

  void PollEvents(Application& application) override;
  void ScreenSize(int& width, int& height) const override { window->DrawableSize(width, height); }
  PixelRect SafeArea() const override;
  std::string ClipboardText() const override;
  bool SetClipboardText(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;
  void ShowMessageBox(const std::string& title, const std::string& message) override;
  std::string SystemLanguage() const override;

 private:
  void HandleEvent(const SDL_Event& event, Application& application);
  void HandleWindowEvent(const SDL_Event& event, Application& application);
  void HandlePointerEvent(const SDL_Event& event);
  void HandleKeyEvent(const SDL_Event& event);
  void UpdatePause(Application& application);
  // Window points (y down) and normalised touch coordinates to pixels, y up.
  glm::vec2 MousePixel(float x, float y) const;
  glm::vec2 TouchPixel(float x, float y) const;

  std::unique_ptr<Window> window;
  PointerTranslator pointers;
  SafeAreaInsets insets;
  bool minimized = false;
  bool unfocused = false;
  bool background = false;
  bool paused = false;
  bool shiftHeld = false;
};

}  // namespace engine
