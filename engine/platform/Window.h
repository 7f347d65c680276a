#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The kind of GL context a window got: OpenGL ES 3.0, or a desktop 3.3 core context that
// runs the same "#version 300 es" shaders through GL_ARB_ES3_compatibility.
enum class GlContextKind { GLES_3_0, GL_3_3_CORE };

struct WindowConfig {
  std::string title = "Brick Spire";
  int width = 540;   // window size in screen points; portrait, phone-shaped by default
  int height = 960;
  bool resizable = true;
  bool highDpi = true;
  bool vsync = true;
  bool hidden = false;  // for screenshot runs: nothing appears on screen
};

// An SDL window with its GL context, current on the thread that created it. Holds a
// reference on SDL's video subsystem for its whole life.
class Window {
 public:
  // Creates the window and its context: GLES 3.0 first, then GL 3.3 core. The environment
  // variable BRICKSPIRE_GL ("es" or "core") forces one kind. Throws std::runtime_error naming
  // the SDL error when no context can be made.
  static std::unique_ptr<Window> Create(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows the rendered frame.
  void Swap();
  // Size of the framebuffer in pixels (larger than the window size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  // Size of the window in screen points.
  void WindowSize(int& width, int& height) const;
  // Address of a GL entry point, or nullptr when the context lacks it.
  void* GetProcAddress(const char* name) const;
  // Turns vsync on or off; returns false when the driver refuses.
  bool SetVsync(bool enabled);
  // Which kind of context was made.
  GlContextKind ContextKind() const { return contextKind; }
  // GL_VERSION and GL_RENDERER of the context, for logs.
  std::string Description() const;
  // SDL's id of the window, to match window events.
  unsigned Id() const;
  SDL_Window* Handle() const { return window; }

 private:
  Window(SDL_Window* window, void* context, GlContextKind kind);
  SDL_Window* window;
  void* context;
  GlContextKind contextKind;
};

}  // namespace engine
