/*
 * Creates real windows and checks which kind of GL context they get and that it can draw. An
 * environment variable can force the kind, and ForcedContext sets it for the length of a scope, so
 * it has to be alive when Window::Create runs. The rendering test runs once per kind: it clears
 * the frame through functions looked up by name and reads a pixel back.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);
using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);
using FinishFn = void (*)();
// No GL header is included, so these standard GL values and the function types above are spelled
// out by hand.
constexpr unsigned COLOR_BUFFER_BIT = 0x4000;
constexpr unsigned RGBA = 0x1908;
constexpr unsigned UNSIGNED_BYTE = 0x1401;

// Sets BRICKSPIRE_GL for one test and restores the absence afterwards.
class ForcedContext {
 public:
  // The last argument makes setenv replace a value that is already there.
  explicit ForcedContext(const char* value) { setenv("BRICKSPIRE_GL", value, 1); }
  ~ForcedContext() { unsetenv("BRICKSPIRE_GL"); }
};

struct KindCase {
  const char* forced;
  engine::GlContextKind expected;
};

class WindowKindTest : public testing::TestWithParam<KindCase> {};

// Each context kind renders: a cleared frame reads back with the clear colour, so screenshot
// tests can run on the offscreen driver.
TEST_P(WindowKindTest, MakesAContextThatRendersOffscreen) {
  // This has to be a named local: a temporary would unset the variable again before the window is
  // created.
  ForcedContext forced(GetParam().forced);
  engine::WindowConfig config;
  config.hidden = true;
  std::unique_ptr<engine::Window> window = engine::Window::Create(config);
  EXPECT_EQ(window->ContextKind(), GetParam().expected);
  int width = 0, height = 0;
  window->DrawableSize(width, height);
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);

  auto clearColor = reinterpret_cast<ClearColorFn>(window->GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<ClearFn>(window->GetProcAddress("glClear"));
  auto readPixels = reinterpret_cast<ReadPixelsFn>(window->GetProcAddress("glReadPixels"));
  auto finish = reinterpret_cast<FinishFn>(window->GetProcAddress("glFinish"));
  // A function that was not found comes back as null, and calling it would crash, so the test
  // stops here instead.
  ASSERT_TRUE(clearColor && clear && readPixels && finish);
  clearColor(1.0f, 0.5f, 0.0f, 1.0f);
  clear(COLOR_BUFFER_BIT);
  finish();
  unsigned char pixel[4] = {};
  readPixels(10, 10, 1, 1, RGBA, UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);
  // Half of 255 is 127.5, which a driver may round either way, so one step of difference is
  // allowed.
  EXPECT_NEAR(pixel[1], 128, 1);
  EXPECT_EQ(pixel[2], 0);
  window->Swap();
}

// The forced kind becomes the end of each test's name, such as "/es". GoogleTest takes only
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Kinds, WindowKindTest,
                         testing::Values(KindCase{"es", engine::GlContextKind::GLES_3_0},
                                         KindCase{"core", engine::GlContextKind::GL_3_3_CORE}),
                         [](const testing::TestParamInfo<KindCase>& info) {
                           return std::string(info.param.forced);
                         });

TEST(WindowTest, PrefersEsWhenNothingIsForced) {
  engine::WindowConfig config;
  config.hidden = true;
  config.width = 300;
  config.height = 400;
  std::unique_ptr<engine::Window> window = engine::Window::Create(config);
  // This relies on the variable being absent, which ForcedContext sees to when the tests above
  // end.
  EXPECT_EQ(window->ContextKind(), engine::GlContextKind::GLES_3_0);
  EXPECT_NE(window->Description().find("OpenGL ES"), std::string::npos) << window->Description();
  int width = 0, height = 0;
  window->WindowSize(width, height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 400);
}

TEST(WindowTest, RejectsAnUnknownForcedKindByName) {
  ForcedContext forced("vulkan");
  try {
    engine::Window::Create(engine::WindowConfig{});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    // The message must quote the rejected value, so that whoever set the variable can see what was
    // wrong.
    EXPECT_NE(std::string(error.what()).find("\"vulkan\""), std::string::npos) << error.what();
  }
}

}  // namespace
