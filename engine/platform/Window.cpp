/*
 * Creates an SDL window with a GL context by trying each permitted kind in turn, and owns both
 * until destruction. Each attempt sets the context attributes, makes a window, makes the context
 * and, for desktop core, checks that it can run ES shaders; a failed attempt is undone and its
 * reason kept for the final exception. GL functions are looked up by name through SDL, which needs
 * a current context.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/platform/LeakReports.h"

namespace engine {
namespace {

constexpr unsigned GL_VERSION_ENUM = 0x1F02;
constexpr unsigned GL_RENDERER_ENUM = 0x1F01;
constexpr unsigned GL_EXTENSIONS_ENUM = 0x1F03;
constexpr unsigned GL_NUM_EXTENSIONS_ENUM = 0x821D;

using GetStringFn = const unsigned char* (*)(unsigned);
using GetStringiFn = const unsigned char* (*)(unsigned, unsigned);
using GetIntegervFn = void (*)(unsigned, int*);

// Must run before SDL_CreateWindow, since the window's pixel format depends on these values. The
// reset keeps settings of an earlier attempt from leaking into the next one.
void SetContextAttributes(GlContextKind kind) {
  SDL_GL_ResetAttributes();
  bool es = kind == GlContextKind::GLES_3_0;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

// The kinds to try, in order, honouring BRICKSPIRE_GL.
std::vector<GlContextKind> KindsToTry() {
  const char* forced = std::getenv("BRICKSPIRE_GL");
  std::string value = forced ? forced : "";
  if (value == "es") return {GlContextKind::GLES_3_0};
  if (value == "core") return {GlContextKind::GL_3_3_CORE};
  if (!value.empty())
    throw std::runtime_error("BRICKSPIRE_GL must be \"es\" or \"core\", not \"" + value + "\"");
  // Without the variable, or with it empty, ES is preferred and desktop core is the fallback.
  return {GlContextKind::GLES_3_0, GlContextKind::GL_3_3_CORE};
}

// A core context runs "#version 300 es" shaders only with GL_ARB_ES3_compatibility.
bool HasEs3Compatibility() {
  // Asks the context that is current, which SDL_GL_CreateContext has just seen to. A core profile
  // lists its extensions only one by one through glGetStringi, not as one string.
  auto getIntegerv = reinterpret_cast<GetIntegervFn>(SDL_GL_GetProcAddress("glGetIntegerv"));
  auto getStringi = reinterpret_cast<GetStringiFn>(SDL_GL_GetProcAddress("glGetStringi"));
  if (!getIntegerv || !getStringi) return false;
  // Starts at 0 so that a query that writes nothing reads as no extensions.
  int count = 0;
  getIntegerv(GL_NUM_EXTENSIONS_ENUM, &count);
  for (int i = 0; i < count; ++i) {
    const unsigned char* name = getStringi(GL_EXTENSIONS_ENUM, static_cast<unsigned>(i));
    if (name && std::string(reinterpret_cast<const char*>(name)) == "GL_ARB_ES3_compatibility")
      return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowConfig& config) {
  // Done before SDL is started: a bad BRICKSPIRE_GL throws here with nothing to undo.
  std::vector<GlContextKind> kinds = KindsToTry();
  // SDL counts these starts. Each needs one SDL_QuitSubSystem: the destructor's when a window is
  // returned, or the one after the loop when every attempt failed.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  std::string failures;
  for (GlContextKind kind : kinds) {
    const char* label = kind == GlContextKind::GLES_3_0 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    SetContextAttributes(kind);
    // A fresh window per attempt: some drivers fix the pixel format when the window is made.
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, config.width, config.height,
                                          flags);
    if (!window) {
      failures += std::string(label) + ": window: " + SDL_GetError() + "; ";
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // An unsuitable core context is deleted and set to null, so that it shares the window cleanup
    // below with a context that could not be made.
    if (context && kind == GlContextKind::GL_3_3_CORE && !HasEs3Compatibility()) {
      failures += std::string(label) + ": no GL_ARB_ES3_compatibility; ";
      SDL_GL_DeleteContext(context);
      context = nullptr;
    } else if (!context) {
      failures += std::string(label) + ": context: " + SDL_GetError() + "; ";
    }
    if (!context) {
      SDL_DestroyWindow(window);
      continue;
    }
    LeakReports::KeepLoadedLibraries();
    // The private constructor is out of reach of make_unique, hence the plain new. From here on
    // the Window owns both handles.
    std::unique_ptr<Window> result(new Window(window, context, kind));
    // The result is ignored: a driver that refuses vsync still gives a usable window.
    result->SetVsync(config.vsync);
    return result;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("cannot create a GL context (" + failures + "video driver " +
                           (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") +
                           ")");
}

Window::Window(SDL_Window* window, void* context, GlContextKind kind)
    : window(window), context(context), contextKind(kind) {}

// Releases in reverse order of creation: the context before its window, and the video subsystem
// last.
Window::~Window() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

void Window::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window, &width, &height);
}

void Window::WindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window, &width, &height);
}

void* Window::GetProcAddress(const char* name) const { return SDL_GL_GetProcAddress(name); }

// An interval of 0 swaps at once, 1 waits for the screen's refresh and -1 asks for adaptive vsync,
// which not every driver supports. The plain interval is tried only if the adaptive one is
// refused.
bool Window::SetVsync(bool enabled) {
  if (!enabled) return SDL_GL_SetSwapInterval(0) == 0;
  // Adaptive vsync first (tears rather than stalls on a late frame), then plain vsync.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

std::string Window::Description() const {
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return "unknown GL";
  // glGetString may return null, from which a std::string must not be built; such a part shows as
  // "?".
  auto text = [&](unsigned name) {
    const unsigned char* value = getString(name);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
  };
  return text(GL_VERSION_ENUM) + " on " + text(GL_RENDERER_ENUM);
}

unsigned Window::Id() const { return SDL_GetWindowID(window); }

}  // namespace engine
