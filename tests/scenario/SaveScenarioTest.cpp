// Saving and coming back, on the whole game headless: a reload redraws the building that was
// built, time away is built and offered on return, and the Earth and the Moon keep their own
// buildings across a switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/EmbeddedClock.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/PersistentManager.h"
#include "game/core/Ticks.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/services/Ad.h"
#include "tests/support/BuildingLines.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;
constexpr int64_t START = 638396640000000000;  // 2024-01-01, the fixed clock of these runs

// What a player would see of the building and the purse.
struct Building {
    std::vector<std::string> window;
    std::map<int, std::vector<std::string>> baked;
    std::vector<game::FloorSettings> history;
    std::vector<std::string> stairs;
    glm::vec2 lookedAt{0.0f};  // where the camera turns to look, across the floor grid
    bool panned = false;       // the player moved the camera by hand: it no longer follows blocks
    int floors = 0;
    double points = 0;
    int index = 0;
    bool circling = false;  // the outer walls go up: the camera circles the floor's middle
};

// Runs of the game one after another on one data folder, as a player who closes and opens it.
class SaveScenario : public ::testing::Test {
protected:
    tests::TempFolder data{"saved-game"};
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<tests::BakeRecorder> bakes;

    void SetUp() override {
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::DataPath::SetOverride(data.Path());
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
        game::EmbeddedClock::fixedNow = START;
        game::PersistentManager::ResetRun();
        // This device answered the ads' consent question long ago, so the player builds from the start.
        engine::Preferences::Device().SetInt(game::Ad::CONSENT_POPUP_PREFS, 1);
    }
    void TearDown() override {
        Stop();
        game::EmbeddedClock::fixedNow = 0;
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
    }

    // Opens the game; the first frame loads the save (or starts a new game). A paused world drops
    // no block in that frame, so what it shows is what the load drew.
    void Start(bool autoplay = false, bool paused = false) {
        Stop();
        scene = std::make_unique<engine::Scene>();
        application = std::make_unique<engine::Application>(*scene);
        application->SetPollHook([this] { platform.PollEvents(*application); });
        app::CommandLine commandLine;
        commandLine.autoplay = autoplay;
        commandLine.blocksPerClick = 8;
        app::GameScene::Build(*scene, commandLine);
        if (autoplay) scene->FindObjectOfType<app::Autoplay>()->alwaysHold = true;
        game::Sequence& sequence = *game::Controller::sequence;
        bakes = std::make_unique<tests::BakeRecorder>(sequence, sequence.world);
        sequence.world = bakes.get();
        if (paused) game::Controller::mesh->Pause();
        tests::RunFrameAndSaves(*application, FRAME);
    }
    // Closes the game once its saves are written.
    void Stop() {
        if (!scene) return;
        Levels().WaitForSaves();
        game::Controller::sequence->world = bakes->world;
        application.reset();
        scene.reset();
        bakes.reset();
    }
    game::LevelsController& Levels() const { return *game::Controller::levels; }
    game::GameController& Game() const { return *game::Controller::game; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) tests::RunFrameAndSaves(*application, FRAME);
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) tests::RunFrameAndSaves(*application, FRAME);
        return done();
    }
    // The player stops: nothing more is ordered and every block and coin in the air lands.
    void Settle() {
        if (auto* player = scene->FindObjectOfType<app::Autoplay>()) player->SetEnabled(false);
        game::MeshController& world = *game::Controller::mesh;
        bool paused = world.isPaused;
        world.Pause();
        Frames(90);
        if (!paused) world.Resume();
    }
    Building Look() const {
        const game::Sequence& sequence = *game::Controller::sequence;
        Building seen{tests::WindowLines(sequence), bakes->baked, {}, bakes->stairs.Seen(), {}, false, Levels().levelsCount,
                      Levels().points, sequence.index};
        for (const auto& floor : sequence.floorsHistory) seen.history.push_back(*floor);
        const game::CameraForwardSmooth& camera = *game::Controller::mesh->cameraSmooth;
        seen.lookedAt = {camera.target.x, camera.target.z};
        seen.panned = camera.isUserInputTranslation();
        seen.circling = camera.autoRotate && camera.IsRotation;
        return seen;
    }
    void ExpectTheReloadShowsWhatWasBuilt(const std::string& moment);
    void Queue(int type, int count) {
        for (int i = 0; i < count; ++i) Levels().ClickAddToQueue(&Levels().Type(type), nullptr, game::AddToQueueSource::FAST);
    }
};

// Saves what is built now, closes the game and opens it again on the same folder, paused, and
// compares what a player sees with what was there before.
void SaveScenario::ExpectTheReloadShowsWhatWasBuilt(const std::string& moment) {
    Settle();
    Levels().ForceSave();
    Building before = Look();
    Stop();

    Start(false, true);
    Building after = Look();
    EXPECT_EQ(after.history, before.history) << moment;
    EXPECT_EQ(after.floors, before.floors) << moment;
    EXPECT_EQ(after.index, before.index) << moment;
    EXPECT_DOUBLE_EQ(after.points, before.points) << moment;
    // The camera follows the falling blocks, and a reload turns it to the last block handed out;
    // a camera the player panned, that the game centred on the floor (after an odd floor) or that
    // circles the floor's middle while its outer walls go up keeps no such place in the save.
    const bool followed = !before.panned && !before.circling && before.lookedAt != glm::vec2(14.0f, 14.0f);
    if (followed) {
        EXPECT_EQ(after.lookedAt, before.lookedAt) << moment << ": the camera looks elsewhere";
    }
    EXPECT_TRUE(after.window == before.window) << moment << tests::Difference(before.window, after.window);
    EXPECT_FALSE(before.stairs.empty()) << moment;
    EXPECT_TRUE(after.stairs == before.stairs) << moment << ", stairs mesh" << tests::Difference(before.stairs, after.stairs);
    int compared = 0;
    for (const auto& [level, rows] : after.baked) {
        auto built = before.baked.find(level);
        ASSERT_NE(built, before.baked.end()) << moment << ": level " << level << " was not built before the reload";
        EXPECT_TRUE(rows == built->second) << moment << ": level " << level << tests::Difference(built->second, rows);
        ++compared;
    }
    EXPECT_GE(compared, before.floors - 3) << moment << ": the reload bakes the floors below the newest two";
}

// The newest floor's first blocks carry up the ceiling of the floor below; until the last of them
// is handed out that floor is not closed, and the stairs mesh still shows the floor under it.
bool BeforeTheCeilingBelowCloses(const game::Sequence& sequence) {
    if (!sequence.sequence || sequence.index == 0) return false;
    const std::vector<game::BlockInfo>& stream = *sequence.sequence;
    for (int i = 0; i < static_cast<int>(stream.size()); ++i) {
        if (stream[i].mask & game::BlockOrderMask::FIRST_OF_THE_FLOOR) return sequence.index <= i;
    }
    return false;
}

// A building comes back as it was built, whether it was saved before the newest floor closed the
// ceiling below it or halfway through that floor, and building goes on from a reload.
TEST_F(SaveScenario, AReloadRedrawsTheBuildingThatWasBuilt) {
    engine::Random::Shared().Seed(5);
    Start(true);
    ASSERT_TRUE(RunUntil([&] { return Levels().levelsCount >= 12; }, 60 * 60 * 30));
    ASSERT_TRUE(RunUntil([&] { return BeforeTheCeilingBelowCloses(*game::Controller::sequence); }, 60 * 30 * 10));
    ExpectTheReloadShowsWhatWasBuilt("before the ceiling below closed");
    Stop();

    Start(true);
    const int floors = Levels().levelsCount;
    ASSERT_TRUE(RunUntil([&] {
        const game::Sequence& live = *game::Controller::sequence;
        return Levels().levelsCount > floors && live.index >= live.GetSequenceLength() / 2;
    }, 60 * 30 * 10));
    ExpectTheReloadShowsWhatWasBuilt("halfway through a floor");
}

// Ten minutes away with one floor queued behind the current one: the rest of the current floor
// and the queued floor are built at once, and their coins are offered at their own multipliers.
TEST_F(SaveScenario, TimeAwayBuildsTheQueuedFloorsAndOffersTheirCoins) {
    engine::Random::Shared().Seed(9);
    Start();
    Queue(0, 3);  // the ground floor and the next one take two
    ASSERT_TRUE(RunUntil([&] { return Levels().levelsCount >= 2 && game::Controller::sequence->index > 50; }, 30 * 600));
    Settle();
    Levels().ForceSave();
    const game::Sequence& sequence = *game::Controller::sequence;
    const int floorsBefore = Levels().levelsCount, left = sequence.GetCountToEnd();
    const double multiplierBefore = Levels().levelsMultiplier;
    ASSERT_EQ(Levels().levels.Count(), 1);
    Stop();

    game::EmbeddedClock::fixedNow = START + 600 * game::Ticks::PER_SECOND;
    Start();
    game::LevelsController& levels = Levels();
    EXPECT_EQ(levels.levelsCount, floorsBefore + 1);
    EXPECT_TRUE(levels.levels.Empty());
    EXPECT_FALSE(game::Controller::sequence->HasNext()) << "the queued floor is built out";
    ASSERT_TRUE(levels.offlineOffer);
    double expected = left * multiplierBefore * levels.Type(0).moneyPerBlock +
                      game::Controller::sequence->GetSequenceLength() * levels.levelsMultiplier * levels.Type(0).moneyPerBlock;
    EXPECT_DOUBLE_EQ(levels.offlineOffer->totalMoney, expected);

    // Five times for ten gems: refused without them, the offer stays; then paid and credited.
    double points = levels.points, offer = levels.offlineOffer->totalMoney;
    EXPECT_FALSE(levels.ClaimOfflineProgress(game::OfflineProgress::ClickAction::GEMS, {}));
    EXPECT_TRUE(levels.offlineOffer);
    Game().SetHard(12);
    EXPECT_TRUE(levels.ClaimOfflineProgress(game::OfflineProgress::ClickAction::GEMS, {}));
    EXPECT_EQ(Game().Hard(), 2);
    EXPECT_DOUBLE_EQ(levels.points, points + 5 * offer);
    EXPECT_FALSE(levels.offlineOffer);
}

TEST_F(SaveScenario, ClaimsMultiplyCoinsAndResources) {
    Start();
    struct Case {
        game::OfflineProgress::ClickAction action;
        double mult;
    };
    for (Case c : {Case{game::OfflineProgress::ClickAction::NOTHING, 1}, Case{game::OfflineProgress::ClickAction::AD, 3},
                   Case{game::OfflineProgress::ClickAction::GEMS, 5}}) {
        game::LevelsController& levels = Levels();
        Game().SetHard(10);
        levels.offlineOffer = game::LevelsController::OfflineGain{100, {0, 4, 0, 0, 0, 0, 0, 0}};
        double points = levels.points, resource = levels.resources[1];
        EXPECT_TRUE(levels.ClaimOfflineProgress(c.action, {}));
        EXPECT_DOUBLE_EQ(levels.points - points, 100 * c.mult);
        EXPECT_DOUBLE_EQ(levels.resources[1] - resource, 4 * c.mult);
        EXPECT_EQ(Game().Hard(), c.mult == 5 ? 0 : 10);
    }
}

// Coming back from the background: exactly 5 seconds away changes nothing; 6 seconds build 24 blocks
// and move the clock to the time received.
TEST_F(SaveScenario, ResumeBuildsTheTimeAwayPastFiveSeconds) {
    Start();
    Queue(0, 3);
    ASSERT_TRUE(RunUntil([&] { return Levels().levelsCount >= 2 && game::Controller::sequence->index > 10; }, 30 * 600));
    game::MeshController& world = *game::Controller::mesh;
    world.Pause();
    game::LevelsController& levels = Levels();
    const game::Sequence& sequence = *game::Controller::sequence;
    int index = sequence.index;
    game::EmbeddedClock::fixedNow = levels.FullTime() + 5 * game::Ticks::PER_SECOND;
    levels.OnApplicationPause(false);
    EXPECT_EQ(sequence.index, index);
    EXPECT_FALSE(levels.offlineOffer);
    game::EmbeddedClock::fixedNow = levels.FullTime() + 6 * game::Ticks::PER_SECOND;
    int64_t received = game::EmbeddedClock::fixedNow;
    levels.OnApplicationPause(false);
    EXPECT_EQ(sequence.index, index + 24);
    EXPECT_EQ(levels.FullTime(), received);
    EXPECT_TRUE(world.isPaused) << "a pause that was on before the resume stays on";
}

// The switch saves the Earth, opens a new Moon, and coming back finds the Earth as it was; both
// records are in the file.
TEST_F(SaveScenario, EarthToMoonAndBackKeepsBothBuildings) {
    engine::Random::Shared().Seed(3);
    Start(true);
    ASSERT_TRUE(RunUntil([&] { return Levels().levelsCount >= 4; }, 60 * 60 * 30));
    scene->FindObjectOfType<app::Autoplay>()->SetEnabled(false);
    Levels().levels.Clear();
    ASSERT_TRUE(RunUntil([&] { return !game::Controller::sequence->HasNext(); }, 30 * 600));
    Settle();
    Building earth = Look();

    Game().UnlockMoon();
    Game().ChangeLocation(game::GameController::MOON);
    EXPECT_EQ(Levels().levelsCount, 0);
    EXPECT_EQ(Levels().locationName, "moon");
    EXPECT_TRUE(Levels().savingProgress.IsRunning()) << "a new Moon is saved from its first load on";
    Queue(0, 2);  // the Moon's ground floor and one more
    ASSERT_TRUE(RunUntil([&] { return Levels().levelsCount >= 2; }, 30 * 600));
    Settle();
    std::vector<game::FloorSettings> moon = Look().history;

    Game().EarthClicked();
    Building back = Look();
    EXPECT_EQ(back.history, earth.history);
    EXPECT_EQ(back.floors, earth.floors);
    EXPECT_DOUBLE_EQ(back.points, earth.points);
    EXPECT_TRUE(back.window == earth.window) << tests::Difference(earth.window, back.window);
    Frames(90);  // the Earth's first autosave after the switch, two seconds on
    Stop();

    std::optional<game::SettingsV2> saved = game::PersistentManager::Load();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->locations.size(), 2u);
    EXPECT_EQ(saved->lastLocation, 0);
    EXPECT_EQ(saved->locations[0].floorsHistory, earth.history);
    EXPECT_EQ(saved->locations[1].floorsHistory, moon);
}

// A save that names a layout the game data lacks cannot be redrawn: it is kept aside and the game
// opens the other file.
TEST_F(SaveScenario, ASaveNamingAnUnknownLayoutFallsBackToTheOtherFile) {
    Start();
    Queue(0, 2);
    ASSERT_TRUE(RunUntil([&] { return Levels().levelsCount >= 2; }, 30 * 600));
    Settle();
    Levels().ForceSave();
    std::vector<game::FloorSettings> history = Look().history;
    Stop();
    std::string good = data.Read("saving");
    game::SettingsV2 broken = game::PersistentManager::Decode(std::vector<uint8_t>(good.begin(), good.end()));
    broken.locations[0].floorsHistory[0].layoutName = "no_such_layout";
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(broken);
    data.Write("saving", std::string(bytes.begin(), bytes.end()));
    tests::LogCapture quiet;
    Start();
    EXPECT_EQ(Look().history, history);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        keptAside |= entry.path().filename().string().rfind("saving.damaged-", 0) == 0;
    }
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::ERROR, "unknown layout 'no_such_layout'"));
}

}  // namespace
