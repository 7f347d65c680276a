// Scripted play: reading a script file, and playing it into a scene through the engine's input as
// a finger and keys would.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/PlayerScript.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoldRepeat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/support/ForgetTheRun.h"
#include "tests/support/TempFolder.h"

namespace {

using app::PlayerScript;
using app::ScriptError;

// A text that parses gives "no error", so a fault the parser lets through shows up as a plain
// mismatch of two strings. Only ScriptError is caught; another exception fails the test by itself.
std::string ErrorOf(const std::string& text) {
    try {
        PlayerScript::Parse(text, "play.txt");
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}

TEST(PlayerScript, EachLineIsOneStepWithItsTargetTimesAndTexts) {
    PlayerScript script = PlayerScript::Parse(R"(# a comment, then a blank line

tap Hud/Bottom/Build
hold 270,480 1.5   # a point from the top-left, held
key u
wait 0.25
wait-for Popup 3
screenshot "/tmp/a shot.png"
expect-text Hud/Coins "1 000"
)", "play.txt");
    // Seven lines carry a step; the comment line and the blank line add none. An ASSERT, since the
    // checks below index into the steps and would read past the end of a shorter list.
    ASSERT_EQ(script.steps.size(), 7u);
    EXPECT_EQ(script.steps[0].kind, PlayerScript::Kind::TAP);
    EXPECT_EQ(script.steps[0].target.node, "Hud/Bottom/Build");
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[1].target.point, glm::vec2(270, 480));
    EXPECT_DOUBLE_EQ(script.steps[1].seconds, 1.5);
    // The script says "u" in lower case and still gets the key U.
    EXPECT_EQ(script.steps[2].key, engine::KeyCode::U);
    EXPECT_DOUBLE_EQ(script.steps[4].seconds, 3.0);
    // The quotes hold a text with a space together as one argument and are not part of it.
    EXPECT_EQ(script.steps[5].text, "/tmp/a shot.png");
    EXPECT_EQ(script.steps[6].text, "1 000");
}

TEST(PlayerScript, AFaultNamesTheFileTheLineAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap A\njump B", "play.txt:2: unknown step 'jump'"},
        {"wait soon", "play.txt:1: 'soon' is no number of seconds"},
        {"wait -1", "play.txt:1: '-1' is no number of seconds"},
        {"hold A", "play.txt:1: hold takes a node or a point x,y and seconds"},
        {"tap 10,abc", "play.txt:1: '10,abc' is no point (x,y in pixels from the top-left)"},
        {"key HYPER", "play.txt:1: 'HYPER' is no key (A-Z, 0-9, F1-F12, SPACE, RETURN, ESCAPE, BACK, ...)"},
        {"screenshot \"open", "play.txt:1: a quote is not closed"},
        {"up now", "play.txt:1: up takes nothing"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ErrorOf(text), message) << text;
}

// A screen of the reference width with a button near its top-left corner and a label.
class ScriptPlayerTest : public ::testing::Test {
protected:
    // The screen size is set before the canvas exists. Width 1125 is the reference width, so a
    // unit of the interface is one pixel and the tests can name points in pixels.
    ScriptPlayerTest() : app(scene) {
        engine::Camera::SetScreenSize(1125, 2000);
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* root = scene.CreateObject("Hud");
        root->AddComponent<engine::Canvas>();
        engine::GameObject* object = scene.CreateObject("Build", root);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Anchor and pivot both sit in the parent's top-left corner (y runs upwards here), so the
        // button grows right and down from it. Script points count from the top-left as well:
        // 100,100 is inside the button, 100,1900 far below it.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({200, 200});  // pixels 0..200 from the top-left
        object->AddComponent<engine::UiImage>();
        button = object->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        hold = object->AddComponent<engine::HoldRepeat>();
        hold->onStep.AddListener([this] { ++steps; });
        engine::GameObject* label = scene.CreateObject("Coins", root);
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>()->SetText("1 000 coins");
    }
    // Input and screen size are global and outlive the fixture, so a finger or key left down by
    // one test would otherwise reach the next.
    ~ScriptPlayerTest() override {
        engine::Input::Reset();
        engine::Camera::SetScreenSize(540, 960);
    }

    // Plays a script to its end (at most `frames` frames); returns the frames it took.
    int Play(const std::string& text, int frames = 600) {
        // The player is told the same 1/60 s that each RunFrame below advances; the two must agree
        // for a step's seconds to come out as the expected number of frames.
        app::ScriptPlayer player(PlayerScript::Parse(text, "play.txt"), scene, 1.0 / 60.0);
        int ran = 0;
        app.SetPollHook([&] { player.Advance(); });
        // The limit keeps a script that never finishes from hanging the test: 600 frames are ten
        // seconds of game time.
        while (!player.Done() && ran < frames) {
            app.RunFrame(1.0 / 60.0);
            ++ran;
        }
        app.SetPollHook(nullptr);
        return ran;
    }
    // Errors thrown while the script is parsed and while it plays both end up here, the latter
    // passing up from Advance through RunFrame.
    std::string PlayError(const std::string& text) {
        try {
            Play(text);
        } catch (const ScriptError& error) {
            return error.what();
        }
        return "no error";
    }

    // The application is constructed from the scene, so the scene has to be declared before it.
    engine::Scene scene;
    engine::Application app;
    engine::Button* button;
    engine::HoldRepeat* hold;
    int clicks = 0;
    int steps = 0;
};

// Three touches, two of them inside the button's 200 by 200 pixels, so two clicks.
TEST_F(ScriptPlayerTest, TapsOfANodeOrAPointAreTouchesTheInterfaceTakes) {
    Play("tap Hud/Build\ntap 100,100\ntap 100,1900");
    EXPECT_EQ(clicks, 2) << "the node and the point in it, each once; the third point is elsewhere";
    EXPECT_FALSE(engine::Input::GetMouseButton()) << "every finger lifted";
}

TEST_F(ScriptPlayerTest, AHoldKeepsTheFingerDownForItsTimeAndWaitsLastTheirTime) {
    int frames = Play("hold Hud/Build 1\nwait 0.5");
    // A lower bound only, so the exact pace of the repeats is not fixed by this test: half a
    // second of repeating remains after the first delay.
    EXPECT_GE(steps, 5) << "held past the first delay of 0.5 s, the button repeated until the release";
    EXPECT_EQ(clicks, 1);
    // 60 frames of holding and 30 of waiting make 90; the tolerance of 2 leaves room for the
    // frames that press and lift the finger.
    EXPECT_NEAR(frames, 60 + 30, 2) << "a second held, half a second waited";
}

TEST_F(ScriptPlayerTest, AKeyIsDownForOneFrame) {
    int downFrames = 0;
    // Counts the frames in which the key reports going down. Two presses must give exactly 2: more
    // would mean a press lasting over a frame, fewer that the two presses ran together.
    class KeyWatch : public engine::Component {
    public:
        explicit KeyWatch(int& n) : n_(n) {}
        void Update() override { n_ += engine::Input::GetKeyDown(engine::KeyCode::U); }
        // Refers to a local of the test while the component lives in the fixture's scene, so no
        // frame may run once the test body has returned.
        int& n_;
    };
    scene.CreateObject("watch")->AddComponent<KeyWatch>(downFrames);
    Play("key U\nkey U");
    EXPECT_EQ(downFrames, 2);
}

// The picture is of what the steps before it made: the step after it acts only in the next frame,
// so a tap that follows does not show its button pressed in the picture.
TEST_F(ScriptPlayerTest, AScreenshotIsTakenBeforeTheNextStepActs) {
    // The loop of Play is repeated here by hand because the test has to ask for the picture
    // between two frames.
    app::ScriptPlayer player(PlayerScript::Parse("wait 0.1\nscreenshot shot.png\ntap Hud/Build", "play.txt"), scene,
                             1.0 / 60.0);
    app.SetPollHook([&] { player.Advance(); });
    std::vector<bool> pressedInShots;
    for (int frame = 0; frame < 60 && !player.Done(); ++frame) {
        app.RunFrame(1.0 / 60.0);
        // Asked after the frame has run, when the scene is as the picture would show it. Had the
        // tap already acted, true would be recorded instead of false.
        if (player.TakeScreenshot()) pressedInShots.push_back(button->IsPressed());
    }
    app.SetPollHook(nullptr);
    EXPECT_EQ(pressedInShots, std::vector<bool>{false}) << "one picture, with the button not yet pressed";
    EXPECT_EQ(clicks, 1) << "the tap after the picture was played";
}

TEST_F(ScriptPlayerTest, StepsThatCannotBePlayedStopTheScriptNamingTheLine) {
    // Hidden rather than missing: the first cases below tell a node that does not exist from one
    // that exists but is not shown.
    scene.Find("Coins")->SetActive(false);
    EXPECT_EQ(PlayError("tap Hud/Nothing"), "play.txt:1: no node 'Hud/Nothing'");
    EXPECT_EQ(PlayError("wait 0.1\ntap Hud/Coins"), "play.txt:2: 'Hud/Coins' is not on the screen");
    EXPECT_EQ(PlayError("expect Hud/Coins"), "play.txt:1: expected 'Hud/Coins' on the screen");
    EXPECT_EQ(PlayError("wait-for Hud/Coins 0.5"), "play.txt:1: 'Hud/Coins' did not show up within 0.500000 s");
    scene.Find("Coins")->SetActive(true);
    EXPECT_EQ(PlayError("expect-text Hud/Coins coins\nexpect-text Hud/Coins gems"),
              "play.txt:2: 'Hud/Coins' shows '1 000 coins', not 'gems'");
    EXPECT_EQ(PlayError("expect-not Hud/Build"), "play.txt:1: expected 'Hud/Build' not to be on the screen");
    EXPECT_EQ(PlayError("move Hud/Build"), "play.txt:1: no finger is down to move (press it with down)");
}

TEST(ScriptedRun, AHeadlessGamePlaysTheScriptAndEndsWithIt) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    tests::TempFolder folder("script");
    folder.Write("play.txt", "key 1\nwait 2\nhold 270,480 3\nscreenshot shot.png\n");
    app::CommandLine commandLine;
    // Parse returns an error text, or nothing when the arguments are good, hence ASSERT_FALSE for
    // success.
    ASSERT_FALSE(commandLine.Parse({"--headless", "--script", (folder / "play.txt").string(), "--size", "1080x2340",
                                    "--data-dir", (folder / "data").string(), "--seed", "3", "--blocks-per-click", "40"}));
    EXPECT_EQ(commandLine.width, 1080);
    ::testing::internal::CaptureStdout();
    int code = app::RunGame(commandLine);
    std::string printed = ::testing::internal::GetCapturedStdout();
    // Cleared before the result is checked, since a failing ASSERT leaves the test at once and
    // would pass the run's state on to later tests.
    tests::ForgetTheRun();
    ASSERT_EQ(code, 0) << printed;
    EXPECT_NE(printed.find("screenshot shot.png skipped: --headless draws no pixels"), std::string::npos) << printed;
    size_t at = printed.find("\"frames\":");
    ASSERT_NE(at, std::string::npos) << printed;
    // The 9 skips the characters of "frames": with its quotes and colon, and stoi stops at the
    // first character after the digits. Two seconds waited and three held are 300 frames, plus 5
    // for the single-frame steps.
    EXPECT_NEAR(std::stoi(printed.substr(at + 9)), 60 * 5 + 5, 2)
        << "the run ends with the script's five seconds and the frames of its key, its lift and its picture";
    EXPECT_EQ(printed.find("\"floors\":0,"), std::string::npos) << "the key queued a floor and the hold built it: " << printed;
}

TEST(ScriptedRun, TheCommandLineRefusesABadSizeOrAMissingScript) {
    app::CommandLine commandLine;
    EXPECT_EQ(commandLine.Parse({"--size", "1080by2340"}),
              "--size needs WIDTHxHEIGHT in pixels (each 1 to 8192), got '1080by2340'");
    // Well formed, but a width of 0 lies below the smallest allowed size.
    EXPECT_EQ(commandLine.Parse({"--size", "0x100"}), "--size needs WIDTHxHEIGHT in pixels (each 1 to 8192), got '0x100'");
    // Parse accepts the path without looking at the disk; whether the file exists is found out by
    // CheckPaths.
    ASSERT_FALSE(commandLine.Parse({"--script", "/no/such/play.txt"}));
    EXPECT_EQ(commandLine.CheckPaths(), "--script: '/no/such/play.txt' does not exist");
}

}  // namespace
