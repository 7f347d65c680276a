#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/PopupQueue.h"
#include "tests/support/FakeSceneEffects.h"

namespace game {
namespace {

// A queue whose dimmer writes what it does, and popups that keep their close action.
struct QueueFixture : ::testing::Test {
    FakeAmbientMusic music;
    PopupQueue queue;
    std::vector<std::string> screen;
    std::vector<PopupQueue::Closed> closes;

    QueueFixture() {
        queue.music = &music;
        queue.showDimmer = [this](std::optional<engine::Color> color) {
            screen.push_back(color ? "dimmer " + color->ToHex() : "dimmer black");
        };
        queue.hideDimmer = [this] { screen.push_back("dimmer hidden"); };
    }
    PopupQueue::Show Popup(const std::string& name) {
        return [this, name](PopupQueue::Closed closed) {
            screen.push_back(name);
            closes.push_back(std::move(closed));
        };
    }
};

TEST_F(QueueFixture, PopupsOpenOneAtATimeInOrderOverOneDimmer) {
    queue.Request(Popup("offline"));
    queue.Request(Popup("settings"));
    queue.Request(Popup("tap end"), engine::Color(0, 1, 0));
    EXPECT_EQ(screen, (std::vector<std::string>{"dimmer black", "offline"}));
    EXPECT_EQ(music.lowered, 1);
    EXPECT_EQ(queue.Waiting(), 2);

    closes[0]();
    closes[1]();
    // The waiting popups opened over the same dimmer: no second music step, no second dimmer,
    // and the queued popup's own colour is not used.
    EXPECT_EQ(screen, (std::vector<std::string>{"dimmer black", "offline", "settings", "tap end"}));
    EXPECT_EQ(music.lowered, 1);

    closes[2]();
    EXPECT_EQ(screen.back(), "dimmer hidden");
    EXPECT_EQ(music.lowered, 0);
    EXPECT_FALSE(queue.IsBusy());

    // The next popup starts a new busy span in its own colour.
    queue.Request(Popup("milestone"), engine::Color(1, 0, 0));
    EXPECT_EQ(screen.at(screen.size() - 2), "dimmer #FF0000");
    EXPECT_EQ(music.lowered, 1);
}

TEST_F(QueueFixture, AClosedActionEndsOnlyItsOwnTurnAndOnlyOnce) {
    queue.Request(Popup("first"));
    queue.Request(Popup("second"));
    queue.Request(Popup("third"));
    closes[0]();
    closes[0]();  // a close that runs twice
    EXPECT_EQ(screen.back(), "second") << "the third popup must not open over the live second one";
    EXPECT_EQ(queue.Waiting(), 1);

    closes[1]();
    closes[0]();  // left over from the first popup while the third is shown
    EXPECT_EQ(screen.back(), "third");
    EXPECT_TRUE(queue.IsBusy());

    closes[2]();
    closes[2]();
    EXPECT_EQ(music.lowered, 0) << "the music is raised once per busy span";
    EXPECT_EQ(std::count(screen.begin(), screen.end(), "dimmer hidden"), 1);
}

TEST_F(QueueFixture, APopupThatClosesWhileItOpensLetsTheNextOneOpen) {
    queue.Request([this](PopupQueue::Closed closed) {
        screen.push_back("instant");
        closed();
    });
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(music.lowered, 0);
    queue.Request(Popup("next"));
    EXPECT_EQ(screen.back(), "next");
}

}  // namespace
}  // namespace game
