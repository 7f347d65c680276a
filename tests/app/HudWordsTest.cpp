// The stand-in display's texts when the player's table lacks a word.
#include <gtest/gtest.h>

#include "app/HudText.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "tests/game/foundation/GameDataFixture.h"
#include "tests/support/LogCapture.h"

namespace {

int Errors(const tests::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& entry : log.Entries())
        n += entry.level == engine::LogLevel::ERROR && entry.message.find(text) != std::string::npos;
    return n;
}

// A word the table lacks shows as its key, so the game goes on, and the lack reaches the log with
// the table and the key, once however often the display asks.
TEST(HudWords, AMissingKeyShowsTheKeyAndIsLoggedOnce) {
    game::Localization words;
    words.LoadTable(game::Localization::Lang::ENGLISH, {{"ui", game::GameDataFixture::Words()}});
    game::Controller::localization = &words;
    tests::LogCapture log;
    EXPECT_EQ(app::HudWords("floor"), "floor");
    EXPECT_EQ(log.Entries().size(), 0u) << "a present word logs nothing";
    EXPECT_EQ(app::HudWords("challenge_failed"), "challenge_failed");
    EXPECT_EQ(app::HudWords("challenge_failed"), "challenge_failed");
    EXPECT_EQ(Errors(log, "Localizations/english: ui key 'challenge_failed' is missing"), 1);

    std::string phrase = app::WordsOr([&] { return words.GetMilestoneName(9); }, "milestone 9");
    EXPECT_EQ(phrase, "milestone 9");
    EXPECT_EQ(Errors(log, "milestone_name.9"), 1);
    game::Controller::localization = nullptr;
}

}  // namespace
