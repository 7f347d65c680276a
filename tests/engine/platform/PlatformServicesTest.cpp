/*
 * Checks the platform helpers that turn outside input into engine values, and the headless
 * platform that stands in for a real window system. The helpers are driven by tables of input and
 * expected result, and each check prints its input on failure. The language and safe area tests
 * change environment variables of the whole process, so they put back or remove the one they set
 * before they end.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <thread>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SafeArea.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/SystemLanguage.h"

namespace {

TEST(SafeAreaTest, ParsesFourInsetsAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<engine::SafeAreaInsets> expected;
  };
  // The order is top, bottom, left, right. Spaces around a number are accepted; a missing, extra,
  // empty or negative value, or a unit after the number, refuses the whole text.
  for (const Case& c : {Case{"88,34,0,0", engine::SafeAreaInsets{88, 34, 0, 0}},
                        Case{" 1, 2 ,3,4", engine::SafeAreaInsets{1, 2, 3, 4}},
                        Case{"88,34,0", std::nullopt}, Case{"88,34,0,0,5", std::nullopt},
                        Case{"88,-34,0,0", std::nullopt}, Case{"88,34,0,0px", std::nullopt},
                        Case{"a,b,c,d", std::nullopt}, Case{"", std::nullopt},
                        Case{"1,,2,3", std::nullopt}}) {
    std::string error;
    auto insets = engine::ParseSafeAreaInsets(c.text, error);
    EXPECT_EQ(insets, c.expected) << c.text;
    // A refusal must quote the offending text in its message, so that whoever set it can find it.
    if (!c.expected) {
      EXPECT_NE(error.find(std::string("\"") + c.text + "\""), std::string::npos) << error;
    }
  }
}

TEST(SafeAreaTest, InsetsShrinkTheScreenFromEachEdge) {
  using engine::PixelRect;
  struct Case {
    engine::SafeAreaInsets insets;
    PixelRect expected;
  };
  // The rectangle is x, y, width, height, with y counted from the bottom edge: insets of 88 and 34
  // give y = 34 and a height of 960 - 88 - 34 = 838. Insets larger than the screen leave a size of
  // 0, never a negative one.
  for (const Case& c : {Case{{0, 0, 0, 0}, PixelRect{0, 0, 540, 960}},
                        Case{{88, 34, 0, 0}, PixelRect{0, 34, 540, 838}},
                        Case{{0, 0, 40, 10}, PixelRect{40, 0, 490, 960}},
                        Case{{600, 600, 0, 0}, PixelRect{0, 600, 540, 0}},
                        Case{{0, 0, 500, 500}, PixelRect{500, 0, 0, 960}}}) {
    EXPECT_EQ(engine::SafeAreaRect(540, 960, c.insets), c.expected)
        << c.insets.top << "," << c.insets.bottom << "," << c.insets.left << "," << c.insets.right;
  }
}

TEST(SystemLanguageTest, TakesTheLanguageOfALocaleName) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The language ends at the first underscore, hyphen, dot or at sign and comes back in lower
  // case. C and POSIX name no language, and a part with a digit is refused, so these give an empty
  // string.
  for (const Case& c : {Case{"de_DE.UTF-8", "de"}, Case{"pt-BR", "pt"}, Case{"FR", "fr"},
                        Case{"zh_CN.GB2312", "zh"}, Case{"ast_ES", "ast"}, Case{"sr@latin", "sr"},
                        Case{"C", ""}, Case{"POSIX", ""}, Case{"C.UTF-8", ""}, Case{"", ""},
                        Case{"e1_US", ""}}) {
    EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
  }
}

TEST(SystemLanguageTest, FallsBackToLang) {
  // SDL reads the locale variables itself; with only LANG set both roads must agree.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  const char* saved = std::getenv("LANG");
  // The text is copied because the pointer from getenv may no longer hold the old value once
  // setenv has run.
  std::string previous = saved ? saved : "";
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(engine::SystemLanguage(), "ja");
  if (saved) setenv("LANG", previous.c_str(), 1); else unsetenv("LANG");
}

TEST(SdlKeysTest, MapsTheShortcutKeys) {
  struct Case {
    int sdl;
    engine::KeyCode key;
  };
  using engine::KeyCode;
  // Keypad digits and Enter share the codes of the main keys, so a shortcut needs only one entry.
  // Keys without a mapping give NONE.
  for (Case c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_u, KeyCode::U}, Case{SDLK_z, KeyCode::Z},
                 Case{SDLK_0, KeyCode::ALPHA0}, Case{SDLK_9, KeyCode::ALPHA9},
                 Case{SDLK_KP_0, KeyCode::ALPHA0}, Case{SDLK_KP_4, KeyCode::ALPHA4},
                 Case{SDLK_ESCAPE, KeyCode::ESCAPE}, Case{SDLK_AC_BACK, KeyCode::BACK},
                 Case{SDLK_F12, KeyCode::F12}, Case{SDLK_KP_ENTER, KeyCode::RETURN},
                 Case{SDLK_CAPSLOCK, KeyCode::NONE}, Case{SDLK_LSHIFT, KeyCode::NONE}}) {
    EXPECT_EQ(engine::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
  }
}

TEST(PlatformTest, OpensOnlyWebMailAndStoreLinks) {
  struct Case {
    const char* url;
    bool openable;
  };
  for (Case c : {Case{"https://example.com/privacy", true}, Case{"http://example.com", true},
                 Case{"mailto:support@example.com?subject=Hi", true},
                 Case{"market://details?id=com.example.game", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                 Case{"https://", false}, Case{"https://a.com/x y", false},
                 Case{"https://a.com/\n--flag", false}, Case{"", false}}) {
    EXPECT_EQ(engine::Platform::IsOpenableUrl(c.url), c.openable) << c.url;
  }
}

TEST(HeadlessPlatformTest, KeepsClipboardLinksAndDialogs) {
  engine::HeadlessPlatform platform(540, 960, "de");
  EXPECT_EQ(platform.SystemLanguage(), "de");
  EXPECT_EQ(platform.ClipboardText(), "");
  EXPECT_TRUE(platform.SetClipboardText("user 1234"));
  EXPECT_EQ(platform.ClipboardText(), "user 1234");

  EXPECT_TRUE(platform.OpenUrl("https://example.com"));
  EXPECT_FALSE(platform.OpenUrl("file:///tmp"));
  // OpenUrl keeps to the same rule as IsOpenableUrl, and a refused link is not recorded.
  EXPECT_EQ(platform.OpenedUrls(), std::vector<std::string>{"https://example.com"});

  // The save worker shows its dialog from its own thread.
  std::thread worker([&] { platform.ShowMessageBox("Disk full", "Not enough space"); });
  // Joining first makes sure the dialog is recorded before the list is read. An entry is the title
  // and the text with a colon between them.
  worker.join();
  EXPECT_EQ(platform.MessageBoxes(), std::vector<std::string>{"Disk full: Not enough space"});
}

TEST(HeadlessPlatformTest, SafeAreaComesFromTheEnvironment) {
  setenv("BRICKSPIRE_SAFE_AREA", "88,34,0,0", 1);
  engine::HeadlessPlatform phone(1080, 1920, "en");
  setenv("BRICKSPIRE_SAFE_AREA", "lots", 1);
  engine::HeadlessPlatform malformed(1080, 1920, "en");
  unsetenv("BRICKSPIRE_SAFE_AREA");
  engine::HeadlessPlatform plain(1080, 1920, "en");
  // The variable is gone by now, yet the first platform still reports its insets, so they are read
  // on construction: 1920 - 88 - 34 = 1798. Malformed text counts as no insets and leaves the full
  // screen.
  EXPECT_EQ(phone.SafeArea(), (engine::PixelRect{0, 34, 1080, 1798}));
  EXPECT_EQ(malformed.SafeArea(), (engine::PixelRect{0, 0, 1080, 1920}));
  EXPECT_EQ(plain.SafeArea(), (engine::PixelRect{0, 0, 1080, 1920}));
}

}  // namespace
