#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/SafeArea.h"

namespace engine {

class Application;

// What the game needs of the device it runs on: events, the screen, the clipboard, links,
// native dialogs and the user's language. SdlPlatform is the real one, HeadlessPlatform the
// window-less one for --headless runs and tests.
class Platform {
 public:
  using PauseListener = std::function<void(bool paused)>;

  virtual ~Platform() = default;

  // The platform the run uses, for code that has no reference to it; nullptr before one is set.
  static Platform* Current();
  static void SetCurrent(Platform* platform);

  // Reads the events since the last call: pointers and keys into Input, pause, resume and quit
  // into the application (and to the pause listeners).
  virtual void PollEvents(Application& application) = 0;
  // Size of the screen (the framebuffer) in pixels.
  virtual void ScreenSize(int& width, int& height) const = 0;
  // The part of the screen clear of notches and rounded corners, in pixels, origin bottom left.
  virtual PixelRect SafeArea() const = 0;
  // Text on the system clipboard, empty when there is none.
  virtual std::string ClipboardText() const = 0;
  // Puts text on the system clipboard; false when the system refuses.
  virtual bool SetClipboardText(const std::string& text) = 0;
  // Opens a link in the system's browser or store; only http, https, mailto and market links
  // are opened, anything else returns false.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Shows a native dialog with one "OK" button; safe to call from any thread (the dialog is
  // shown on the main thread at the next frame).
  virtual void ShowMessageBox(const std::string& title, const std::string& message) = 0;
  // The user's language as a lower-case code such as "en" or "pt"; empty when unknown.
  virtual std::string SystemLanguage() const = 0;

  // Hears every change between paused and running, after the application did.
  void AddPauseListener(PauseListener listener) { pauseListeners.push_back(std::move(listener)); }

  // True for the links OpenUrl opens.
  static bool IsOpenableUrl(const std::string& url);

 protected:
  void NotifyPause(bool paused);

 private:
  std::vector<PauseListener> pauseListeners;
};

}  // namespace engine
