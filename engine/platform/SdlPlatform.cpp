/*
 * Drains SDL's event queue and sorts each event by type: pointer events go to the
 * PointerTranslator, keys to Input, and window and app state changes into three flags that
 * together decide the pause. Positions are converted to framebuffer pixels with y up before they
 * are passed on. The remaining methods wrap SDL's clipboard, links and dialogs, reporting failure
 * by return value or log rather than by exception.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

// Milliseconds from SDL's monotonic tick count, so changes to the system clock don't disturb it.
// Wheel and EndOfEvents must both get times from this one clock to be comparable.
double SteadySeconds() { return double(SDL_GetTicks64()) / 1000.0; }

}  // namespace

SdlPlatform::SdlPlatform(const WindowConfig& config)
    : window(Window::Create(config)), insets(SafeAreaInsetsFromEnvironment()) {
  // Touches arrive as touches; SDL's mouse made from touches (and touches from the mouse)
  // would give every finger twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::PollEvents(Application& application) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, application);
  // Runs once per poll after the queue is empty, even when no event came, so the translator also
  // learns of passing time.
  pointers.EndOfEvents(SteadySeconds());
}

void SdlPlatform::HandleEvent(const SDL_Event& event, Application& application) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      application.Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    // Both background events lead here; the second changes nothing, because UpdatePause returns
    // early when the result is the same.
    case SDL_APP_DIDENTERBACKGROUND:
      background = true;
      UpdatePause(application);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background = false;
      UpdatePause(application);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == window->Id()) HandleWindowEvent(event, application);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKeyEvent(event);
      break;
    default:
      HandlePointerEvent(event);
  }
}

// Cases that break have changed a flag and go on to UpdatePause; those that return leave the pause
// state alone.
void SdlPlatform::HandleWindowEvent(const SDL_Event& event, Application& application) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      unfocused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      unfocused = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      application.Quit();
      return;
    default:
      return;
  }
  UpdatePause(application);
}

// Acts only when the combined state changes. If a window is minimised and also loses the focus,
// the application is paused once; restoring it clears `minimized`, but it resumes only when the
// focus returns too.
void SdlPlatform::UpdatePause(Application& application) {
  bool shouldPause = minimized || unfocused || background;
  if (shouldPause == paused) return;
  // Stored before the calls below, so that they run with the new state already in place.
  paused = shouldPause;
  // Fingers on the screen when it goes away never report their release: cancel them.
  if (paused) pointers.CancelAll();
  application.SetPaused(paused);
  NotifyPause(paused);
}

void SdlPlatform::HandlePointerEvent(const SDL_Event& event) {
  using Button = PointerTranslator::Button;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& mouse = event.button;
      bool used = mouse.button == SDL_BUTTON_LEFT || mouse.button == SDL_BUTTON_RIGHT;
      // Mouse events that SDL made from touches are dropped, as the finger events already report
      // them; other buttons than left and right are ignored.
      if (mouse.which == SDL_TOUCH_MOUSEID || !used) break;
      Button button = mouse.button == SDL_BUTTON_LEFT ? Button::LEFT : Button::RIGHT;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        pointers.MouseDown(button, MousePixel(mouse.x, mouse.y));
      } else {
        pointers.MouseUp(button, MousePixel(mouse.x, mouse.y));
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        pointers.MouseMove(MousePixel(event.motion.x, event.motion.y), shiftHeld);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = event.wheel.preciseY;
      // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives the
      // same direction on every system. preciseY keeps the fractions of a notch that touchpads
      // send.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      pointers.Wheel(notches, MousePixel(event.wheel.mouseX, event.wheel.mouseY), SteadySeconds());
      break;
    }
    case SDL_FINGERDOWN:
      pointers.TouchDown(event.tfinger.fingerId, TouchPixel(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      pointers.TouchMove(event.tfinger.fingerId, TouchPixel(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      pointers.TouchUp(event.tfinger.fingerId, TouchPixel(event.tfinger.x, event.tfinger.y));
      break;
    default:
      break;
  }
}

void SdlPlatform::HandleKeyEvent(const SDL_Event& event) {
  SDL_Keycode key = event.key.keysym.sym;
  bool down = event.type == SDL_KEYDOWN;
  // Must come before the NONE check below: KeyFromSdl has no key for shift, yet mouse moves need
  // to know whether it is held.
  if (key == SDLK_LSHIFT || key == SDLK_RSHIFT) shiftHeld = down;
  // Auto-repeat is dropped, so holding a key gives Input one KeyDown rather than a stream.
  if (event.key.repeat) return;
  KeyCode code = KeyFromSdl(key);
  if (code == KeyCode::NONE) return;
  if (down) {
    Input::KeyDown(code);
  } else {
    Input::KeyUp(code);
  }
}

// Scales from window points to framebuffer pixels and flips y. For a 540x960 window with a
// 1080x1920 framebuffer, (100, 0) becomes (200, 1919). A window of zero size uses scale 1 instead
// of dividing by zero.
glm::vec2 SdlPlatform::MousePixel(float x, float y) const {
  int windowWidth = 1, windowHeight = 1, width = 1, height = 1;
  window->WindowSize(windowWidth, windowHeight);
  window->DrawableSize(width, height);
  float scaleX = windowWidth > 0 ? float(width) / float(windowWidth) : 1.0f;
  float scaleY = windowHeight > 0 ? float(height) / float(windowHeight) : 1.0f;
  return {x * scaleX, float(height - 1) - y * scaleY};
}

// Touch coordinates run from 0 to 1 over the window, so they need no window size: with a height of
// 1920, y 0 (the top) becomes 1919 and y 1 becomes 0.
glm::vec2 SdlPlatform::TouchPixel(float x, float y) const {
  int width = 1, height = 1;
  window->DrawableSize(width, height);
  return {x * float(width - 1), (1.0f - y) * float(height - 1)};
}

PixelRect SdlPlatform::SafeArea() const {
  int width = 0, height = 0;
  ScreenSize(width, height);
  return SafeAreaRect(width, height, insets);
}

std::string SdlPlatform::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  // SDL hands over ownership of the text, so it is copied first and then freed with SDL's own
  // allocator; null is accepted here.
  SDL_free(text);
  return result;
}

bool SdlPlatform::SetClipboardText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlPlatform::OpenUrl(const std::string& url) {
  // The check comes before SDL_OpenURL, which would pass any text to the system's handler.
  if (!IsOpenableUrl(url)) {
    Log::Warning("refused to open the link \"{}\"", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("cannot open the link \"{}\": {}", url, SDL_GetError());
  return false;
}

void SdlPlatform::ShowMessageBox(const std::string& title, const std::string& message) {
  // No parent window: the dialog may be shown after the platform is gone.
  MainThreadQueue::Main().Post([title, message] {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 nullptr) != 0)
      Log::Warning("dialog \"{}\" ({}) not shown: {}", title, message, SDL_GetError());
  });
}

// The engine:: prefix is needed: without it the name finds this method, which would call itself
// forever.
std::string SdlPlatform::SystemLanguage() const { return engine::SystemLanguage(); }

}  // namespace engine
