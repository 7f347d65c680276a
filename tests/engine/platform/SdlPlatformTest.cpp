/*
 * Runs the SDL platform layer from SDL's event queue through to what a game sees. The helpers
 * build one event each and push it, and Frame runs one application frame, whose poll hook drains
 * the queue, then returns the touches as text. Events therefore have to be pushed before the Frame
 * call that should show them. The tests read the outcome from Input, from the application's pause
 * and quit state, and from the list of pause notices kept by a listener.
 */
#include "engine/platform/SdlPlatform.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "tests/engine/platform/TouchText.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using engine::Input;
using engine::KeyCode;

// A hidden 540x960 window under SDL's offscreen driver, polled by the frame loop; events are
// pushed into SDL's queue as the system would deliver them.
class SdlPlatformTest : public testing::Test {
 protected:
  static engine::WindowConfig Config() {
    engine::WindowConfig config;
    config.hidden = true;
    return config;
  }
  void SetUp() override {
    // RunFrame reaches the platform only through this hook; without it pushed events would stay in
    // SDL's queue.
    application.SetPollHook([this] { platform.PollEvents(application); });
    platform.AddPauseListener([this](bool paused) { heard.push_back(paused); });
    Frame();  // takes whatever the window's creation queued
  }

  std::string Frame() {
    application.RunFrame(1.0 / 60);
    return TouchText();
  }
  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on error. SDL copies the event, so the helpers can pass locals. A failed ASSERT leaves
  // only this function, and the test body runs on.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // The which argument names the mouse: 0 acts as an ordinary one, while SDL_TOUCH_MOUSEID marks
  // events SDL made up from touches.
  void MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = platform.GetWindow().Id();
    event.button.which = which;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }
  void MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = platform.GetWindow().Id();
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
  }
  // Finger coordinates are fractions of the window from 0 to 1 with y growing downward, unlike the
  // mouse helpers, which take pixels.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = platform.GetWindow().Id();
    Push(event);
  }
  void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = platform.GetWindow().Id();
    // The state is derived from the type so that the two cannot disagree.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    Push(event);
  }
  // Window changes share one event type; the kind of change travels in the inner event field.
  void Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = platform.GetWindow().Id();
    event.window.event = id;
    Push(event);
  }
  // For events that concern the whole application and carry no window id.
  void Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    Push(event);
  }

  // Members are built in the order written and destroyed in reverse, so the scene exists before
  // the application that is given it and outlives it.
  engine::SdlPlatform platform{Config()};
  engine::Scene scene;
  engine::Application application{scene};
  // One entry per notice from the platform, true for a pause and false for a resume, in the order
  // they came.
  std::vector<bool> heard;
};

TEST_F(SdlPlatformTest, AMouseClickGoesThroughItsPhasesAsFingerZeroInPixelsYUp) {
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  EXPECT_EQ(Frame(), "0:B");
  // SDL counts y down from the top and Input counts it up from the bottom. Rows run from 0 to 959
  // in a window 960 high, so 20 becomes 959 - 20 = 939.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 939));
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Frame(), "0:S");
  EXPECT_EQ(Frame(), "0:S");
  MouseMotion(30, 20);
  EXPECT_EQ(Frame(), "0:M");
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 0));
  MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20);
  EXPECT_EQ(Frame(), "0:E");
  EXPECT_EQ(Frame(), "");
}

TEST_F(SdlPlatformTest, TwoFingersKeepTheirIds) {
  Finger(SDL_FINGERDOWN, 500, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 501, 0.75f, 0.5f);
  EXPECT_EQ(Frame(), "0:B 1:B");
  // Fractions are scaled to the last pixel, not to the size: 0.75 of 539 is 404.25, and half of
  // 959 is 479.5.
  EXPECT_NEAR(Input::GetTouch(1).position.x, 0.75f * 539, 1e-3);
  EXPECT_NEAR(Input::GetTouch(1).position.y, 0.5f * 959, 1e-3);
  Finger(SDL_FINGERMOTION, 501, 0.75f, 0.25f);
  EXPECT_EQ(Frame(), "0:S 1:M");
  EXPECT_GT(Input::GetTouch(1).deltaPosition.y, 0.0f);  // up the screen is up in y
  Finger(SDL_FINGERUP, 500, 0.25f, 0.5f);
  EXPECT_EQ(Frame(), "0:E 1:S");
  EXPECT_EQ(Frame(), "1:S");
  Finger(SDL_FINGERUP, 501, 0.75f, 0.25f);
  EXPECT_EQ(Frame(), "1:E");
}

TEST_F(SdlPlatformTest, MouseEventsMadeFromTouchesAreIgnored) {
  // Neither event may make a finger: the first is SDL's copy of a touch, which would otherwise
  // count twice, and the middle button has no gesture.
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10);
  EXPECT_EQ(Frame(), "");
}

TEST_F(SdlPlatformTest, TheWheelPinchesWithTwoFingers) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = platform.GetWindow().Id();
  wheel.wheel.y = 1;
  // The step is given both as a whole number and as a precise value, as SDL does for a real wheel,
  // so the two agree.
  wheel.wheel.preciseY = 1.0f;
  wheel.wheel.mouseX = 270;
  wheel.wheel.mouseY = 480;
  Push(wheel);
  EXPECT_EQ(Frame(), "0:B 1:B");
  float distance = glm::length(Input::GetTouch(0).position - Input::GetTouch(1).position);
  // No event is pushed for this frame; the spread comes from the wheel step already taken.
  EXPECT_EQ(Frame(), "0:M 1:M");
  EXPECT_GT(glm::length(Input::GetTouch(0).position - Input::GetTouch(1).position), distance);
}

TEST_F(SdlPlatformTest, ARightDragPansWithTwoFingers) {
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 300);
  EXPECT_EQ(Frame(), "0:B 1:B");
  MouseMotion(210, 300);
  EXPECT_EQ(Frame(), "0:M 1:M");
  glm::vec2 middle = (Input::GetTouch(0).position + Input::GetTouch(1).position) / 2.0f;
  // The pair's middle follows the cursor after the flip of y: 959 - 300 = 659.
  EXPECT_EQ(middle, glm::vec2(210, 959 - 300));
}

TEST_F(SdlPlatformTest, KeysReachTheGameOncePerPress) {
  Key(SDL_KEYDOWN, SDLK_u);
  Key(SDL_KEYDOWN, SDLK_3);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::U));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::ALPHA3));
  // An auto-repeat is a further key-down event for a key already held. GetKeyDown must stay false
  // for it while GetKey goes on reporting the key as held.
  Key(SDL_KEYDOWN, SDLK_u, true);  // auto-repeat
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::U));
  EXPECT_TRUE(Input::GetKey(KeyCode::U));
  Key(SDL_KEYUP, SDLK_u);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::U));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
}

TEST_F(SdlPlatformTest, LosingTheScreenPausesAndGettingItBackResumes) {
  // The events are pushed together before one frame, and paused is the state expected after that
  // frame.
  struct Step {
    std::vector<SDL_WindowEventID> events;
    bool paused;
  };
  std::vector<Step> steps = {
      {{SDL_WINDOWEVENT_MINIMIZED}, true},
      {{SDL_WINDOWEVENT_RESTORED}, false},
      {{SDL_WINDOWEVENT_FOCUS_LOST}, true},
      {{SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      // Minimised and unfocused: both must come back before the game runs again.
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, true},
      {{SDL_WINDOWEVENT_RESTORED}, true},
      {{SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      // A brief loss within one frame still pauses and resumes once each.
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (SDL_WindowEventID id : steps[i].events) Window(id);
    Frame();
    EXPECT_EQ(application.IsPaused(), steps[i].paused) << "step " << i;
    EXPECT_EQ(engine::Time::IsPaused(), steps[i].paused) << "step " << i;
  }
  // Notices come on changes only. Losing focus and being minimised in one frame gives a single
  // true, the restore without focus gives nothing, and the brief loss in the last step gives both
  // a true and a false.
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true, false, true, false}));
  EXPECT_FALSE(application.IsQuitting());
}

TEST_F(SdlPlatformTest, GoingToTheBackgroundPausesAndCancelsHeldFingers) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  EXPECT_EQ(Frame(), "0:B");
  Plain(SDL_APP_WILLENTERBACKGROUND);
  // The held finger ends as Canceled and not Ended, so a game can tell an interruption from a real
  // release.
  EXPECT_EQ(Frame(), "0:C");
  EXPECT_TRUE(application.IsPaused());
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);  // the release arrives late: already cancelled
  Plain(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_EQ(Frame(), "");
  EXPECT_FALSE(application.IsPaused());
}

TEST_F(SdlPlatformTest, ClosingTheWindowQuits) {
  // Each way of closing gets its own application, because one that is already quitting could not
  // show that the second event works.
  for (bool viaQuitEvent : {false, true}) {
    engine::Scene otherScene;
    engine::Application other(otherScene);
    // The same platform is polled, but on behalf of the new application, so the quit has to reach
    // that one and not the fixture's.
    other.SetPollHook([&] { platform.PollEvents(other); });
    if (viaQuitEvent) {
      Plain(SDL_QUIT);
    } else {
      Window(SDL_WINDOWEVENT_CLOSE);
    }
    // The stop condition never holds, so it cannot be what ends the run; IsQuitting then shows
    // that the closing event did arrive.
    EXPECT_TRUE(other.RunUntil([] { return false; }, 5, 1.0 / 60));
    EXPECT_TRUE(other.IsQuitting());
  }
}

TEST_F(SdlPlatformTest, ClipboardRoundTrips) {
  // The text has letters outside ASCII, so the round trip also shows that UTF-8 bytes come back
  // unchanged.
  ASSERT_TRUE(platform.SetClipboardText("id 42 ünïcode"));
  EXPECT_EQ(platform.ClipboardText(), "id 42 ünïcode");
}

TEST_F(SdlPlatformTest, RefusedLinksAreNotOpened) {
  // A link to a local file is among those refused, and the refusal is reported as false.
  EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
}

}  // namespace
