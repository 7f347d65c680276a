#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Controller.h"
#include "game/services/Ad.h"
#include "game/ui/HeadsUpDisplay.h"
#include "tests/support/HeadlessGame.h"

namespace tests {

// The whole game going on from a save of tests/scenario/scripts/, encoded by savetool into the
// data folder as a player's device holds it; with taps on the display's parts by their paths.
class SavedGame : public HeadlessGame {
protected:
    static inline const std::string SCRIPTS = std::string(BS_TEST_DIR) + "/scenario/scripts/";

    explicit SavedGame(const std::string& saveFile) {
        dataPath = saveFolder.Path();
        std::string command = std::string(BS_BIN_DIR) + "/savetool encode " + SCRIPTS + saveFile + " " +
                              (saveFolder / "saving").string() + " > /dev/null";
        encoded = std::system(command.c_str());
    }
    ~SavedGame() override { engine::Input::Reset(); }
    void SetUp() override {
        ASSERT_EQ(encoded, 0) << "savetool could not encode the save";
        HeadlessGame::SetUp();
        // The device answered the consent question long ago: no popup stands over the display.
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
    }

    game::HeadsUpDisplay& Hud() const { return *dynamic_cast<game::HeadsUpDisplay*>(game::Controller::ui); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->RunFrame(FRAME);
    }
    // A finger down and up on the middle of the display's part at `path` (below "Hud"), each in a
    // frame of its own.
    void Tap(const std::string& path) {
        engine::GameObject* part = Hud().Root().Find(path);
        ASSERT_NE(part, nullptr) << path;
        glm::vec2 at = part->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::Input::PointerDown(0, at);
        Frames(1);
        engine::Input::PointerUp(0, at);
        Frames(1);
    }

    TempFolder saveFolder{"saved-game"};
    int encoded = -1;
};

}  // namespace tests
