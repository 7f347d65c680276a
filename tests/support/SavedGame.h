#pragma once

#include <string>

#include "app/PlayerScript.h"
#include "app/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Controller.h"
#include "game/ui/HeadsUpDisplay.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/SaveFixture.h"

namespace tests {

// The whole game going on from a save of tests/scenario/scripts/, encoded by savetool into the
// data folder as a player's device holds it; played by the player scripts of that folder or by
// taps on the display's parts, and opened again on the same folder as a player who closes it.
class SavedGame : public HeadlessGame {
protected:
    static inline const std::string SCRIPTS = std::string(BS_TEST_DIR) + "/scenario/scripts/";

    explicit SavedGame(const std::string& saveFile) {
        dataPath = saveFolder.Path();
        encoded = EncodeSave(SCRIPTS + saveFile, saveFolder / "saving");
    }
    ~SavedGame() override { engine::Input::Reset(); }
    void SetUp() override {
        ASSERT_TRUE(encoded) << "savetool could not encode the save";
        HeadlessGame::SetUp();
    }

    game::HeadsUpDisplay& Hud() const { return *dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // A finger down and up on the middle of the display's part at `path` (below "Hud"), each in a
    // frame of its own.
    void Tap(const std::string& path) {
        engine::GameObject* part = Hud().Root().Find(path);
        ASSERT_NE(part, nullptr) << path;
        TapAt(part->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    }
    // A finger down and up at a screen point, each in a frame of its own.
    void TapAt(glm::vec2 at) {
        engine::Input::PointerDown(0, at);
        Frames(1);
        engine::Input::PointerUp(0, at);
        Frames(1);
    }
    // The first object of the scene at `path` (its top object's name first) that is on the
    // screen, or null.
    engine::GameObject* Shown(const std::string& path) const {
        const size_t slash = path.find('/');
        engine::GameObject* top = scene->Find(path.substr(0, slash));
        engine::GameObject* part = top ? top->Find(path.substr(slash + 1)) : nullptr;
        return part && part->ActiveInHierarchy() ? part : nullptr;
    }
    // A tap on the middle of the part of the scene at `path`, which must be on the screen.
    void TapShown(const std::string& path) {
        engine::GameObject* part = Shown(path);
        ASSERT_NE(part, nullptr) << path;
        TapAt(part->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    }
    // Plays a script of the scripts' folder to its end, at most `seconds` of game time; a step
    // that cannot be played fails the test with the script's line.
    void Play(const std::string& file, double seconds) {
        app::ScriptPlayer player(app::PlayerScript::Load(SCRIPTS + file), *scene, FRAME);
        application->SetPollHook([&] {
            platform.PollEvents(*application);
            player.Advance();
        });
        try {
            ASSERT_TRUE(RunUntil([&] { return player.Done(); }, static_cast<int>(seconds / FRAME)))
                << file << " did not end in " << seconds << " s";
        } catch (const app::ScriptError& error) {
            ADD_FAILURE() << error.what();
        }
        application->SetPollHook([this] { platform.PollEvents(*application); });
    }
    // Closes the game once its saves are written and opens it again on the same data folder and
    // device.
    void Restart() {
        Levels().WaitForSaves();
        HeadlessGame::TearDown();
        engine::DataPath::SetOverride(dataPath);
        Open();
    }

    TempFolder saveFolder{"saved-game"};
    bool encoded = false;
};

}  // namespace tests
