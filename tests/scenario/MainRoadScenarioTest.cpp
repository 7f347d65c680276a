// The main road played headless: a new game, a player who keeps a finger down and queues,
// unlocks and upgrades what it can, run until 25 floors are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Building.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/construction/BlockWorldHost.h"
#include "game/construction/MeshController.h"
#include "game/scene/Coin.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "tests/support/BuildingLines.h"
#include "tests/support/LevelsRelay.h"
#include "tests/support/TempFolder.h"

namespace {

using tests::BakeRecorder;
using tests::Difference;
using tests::RowLines;
using tests::WindowLines;

constexpr double FRAME = 1.0 / 30.0;
constexpr int TARGET_FLOORS = 25;
constexpr int MAX_FRAMES = 60 * 60 * 30;  // an hour of game time is far more than 25 floors take

// Stands between the block world and the level controller and checks the coin rule on the way:
// every coin is worth money per block x blocks x multiplier when it is made, and what arrives is
// credited once, in full.
class CoinAudit : public game::LevelsRelay {
public:
    using LevelsRelay::LevelsRelay;

    double CalculatePointsForCount(int count) const override {
        double value = levels.CalculatePointsForCount(count);
        EXPECT_DOUBLE_EQ(value, levels.current->moneyPerBlock * count * levels.levelsMultiplier);
        blocksInCoins += count;
        coinsMade += value;
        ++coinCount;
        return value;
    }
    void AddBlock() override {
        ++blocksLanded;
        levels.AddBlock();
    }
    void CoinFlew(double value) override {
        coinsCredited += value;
        ++arrivals;
        levels.CoinFlew(value);
    }
    void EndOfTheLevel(int level) override {
        ++floorsFinished;
        levels.EndOfTheLevel(level);
    }

    mutable long blocksInCoins = 0;
    mutable double coinsMade = 0;
    mutable int coinCount = 0;
    int arrivals = 0;
    long blocksLanded = 0;
    double coinsCredited = 0;
    int floorsFinished = 0;
};

// Counts floors for a redraw of the history, as a level controller would.
class CountingLevels : public game::LevelEvents {
public:
    std::optional<game::NextFloorLook> GetNextFloor() override { return std::nullopt; }
    int LevelsCount() const override { return count; }
    void LastBlockOfTheFloor() override {}
    void SetBlocksCount(int) override {}
    void PlusLevel() override { ++count; }
    void PlusLevels(int n) override { count += n; }
    void DrawnFloors(int, int, int) override {}
    void UpdateProfit(int, int) override {}
    void FirstBlockOfTheFloor() override {}
    void ShowBonus(engine::GameObject&, const std::string&) override {}
    void ShowBonus(std::vector<engine::GameObject*>&, const game::BlockInfo&, engine::GameObject&) override {}
    int count = 0;
};

// What the history says the building should be: the same floors drawn again, from scratch, into
// a second sequence; its window and the floors from `fromLevel` up that it baked on the way.
struct Redraw {
    std::vector<std::string> window;
    std::map<int, std::vector<std::string>> baked;
};
Redraw Recomputed(const game::Sequence& live, int fromLevel) {
    game::MapGenerator map;
    map.SetBlocks(game::Controller::resources->blocks);
    game::Sequence redraw(map);
    CountingLevels levels;
    redraw.levels = &levels;
    BakeRecorder bakes(redraw, nullptr);
    bakes.fromLevel = fromLevel;
    redraw.world = &bakes;
    redraw.DrawHistory(live.floorsHistory, live.index);
    return {WindowLines(redraw), bakes.baked};
}

struct RunResult {
    int floors = 0;
    double points = 0;
    double multiplier = 0;
    std::string history;
    std::vector<std::string> window;
};

class MainRoadScenario : public ::testing::Test {
protected:
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::Open(true);

    void SetUp() override {
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::Platform::SetCurrent(&platform);
        engine::AudioDevice::SetCurrent(audio.get());
    }
    void TearDown() override {
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::DataPath::SetOverride({});
    }

    // Plays until `floors` floors are counted; `eachFloor` runs once the building stands still
    // after every finished floor.
    using Check = std::function<void(engine::Application&, CoinAudit&)>;
    RunResult Play(unsigned seed, int floors, const Check& eachFloor, const Check& atEnd = nullptr) {
        engine::Random::Shared().Seed(seed);
        tests::TempFolder dataFolder("scenario-data");  // every play starts a new game
        engine::DataPath::SetOverride(dataFolder.Path());
        engine::Preferences::Device().DeleteAll();  // and a new device: the consent is asked again
        engine::Scene scene;
        engine::Application application(scene);
        application.SetPollHook([&] { platform.PollEvents(application); });
        app::CommandLine commandLine;
        commandLine.autoplay = true;
        app::GameScene::Build(scene, commandLine);
        scene.FindObjectOfType<app::Autoplay>()->alwaysHold = true;
        game::LevelsController& levels = *game::Controller::levels;
        CoinAudit audit(levels);
        game::Controller::mesh->levels = &audit;
        game::Sequence& sequence = *game::Controller::sequence;
        BakeRecorder bakes(sequence, sequence.world);
        sequence.world = &bakes;
        liveBakes = &bakes;

        int frames = 0, checked = 0;
        while (levels.levelsCount < floors && frames < MAX_FRAMES) {
            application.RunFrame(FRAME);
            ++frames;
            if (audit.floorsFinished > checked) {
                checked = audit.floorsFinished;
                if (eachFloor) eachFloor(application, audit);
            }
        }
        if (atEnd) atEnd(application, audit);
        RunResult result;
        result.floors = levels.levelsCount;
        result.points = levels.points;
        result.multiplier = levels.levelsMultiplier;
        for (const auto& floor : game::Controller::sequence->floorsHistory) {
            result.history += floor->layoutName + "/" + floor->paletteName + "/" + std::to_string(floor->deg) + " ";
        }
        result.window = WindowLines(sequence);
        sequence.world = bakes.world;
        liveBakes = nullptr;
        return result;
    }

    // The rows of every floor the running game has baked, by level.
    const BakeRecorder* liveBakes = nullptr;
};

// Lets every block in the air land: no new block is handed out while it waits.
void Settle(engine::Application& application) {
    game::MeshController* world = game::Controller::mesh;
    bool paused = world->isPaused;
    world->Pause();
    for (int i = 0; i < 90; ++i) application.RunFrame(FRAME);
    if (!paused) world->Resume();
}

}  // namespace

TEST_F(MainRoadScenario, TwentyFiveFloorsCreditEveryLandedBlockOnceAndKeepTheWindowTrue) {
    int baked = 0, comparedLevels = 0;
    // A reload draws the same building: the whole window, and every finished floor baked as it was
    // when it was finished (each level is compared once, when a redraw first bakes it).
    auto compareWithRedraw = [&](const std::string& when) {
        const game::Sequence& live = *game::Controller::sequence;
        Redraw redraw = Recomputed(live, comparedLevels + 1);
        std::vector<std::string> actual = WindowLines(live);
        EXPECT_TRUE(redraw.window == actual) << when << Difference(redraw.window, actual);
        for (const auto& [level, rows] : redraw.baked) {
            auto built = liveBakes->baked.find(level);
            ASSERT_NE(built, liveBakes->baked.end()) << "level " << level << " was never baked";
            EXPECT_TRUE(rows == built->second) << "level " << level << ", " << when << Difference(built->second, rows);
            comparedLevels = std::max(comparedLevels, level);
        }
    };
    RunResult result = Play(7, TARGET_FLOORS, [&](engine::Application& application, CoinAudit& audit) {
        Settle(application);
        compareWithRedraw("after floor " + std::to_string(audit.floorsFinished));
        // Now and then also halfway through the next floor, where a save mostly finds the building.
        if (audit.floorsFinished % 5 == 3) {
            const game::Sequence& live = *game::Controller::sequence;
            while (live.HasNext() && live.index < live.GetSequenceLength() / 2) application.RunFrame(FRAME);
            Settle(application);
            compareWithRedraw("halfway through floor " + std::to_string(audit.floorsFinished + 1));
        }
        engine::GameObject* oldLevels = application.GetScene().Find("OldLevels");
        baked = oldLevels ? oldLevels->ChildCount() : 0;
        EXPECT_LE(baked, 40);
        // Everything landed so far is in coins made, less the blocks waiting for their coin.
        EXPECT_LE(audit.blocksInCoins, audit.blocksLanded);
        EXPECT_LE(audit.coinsCredited, audit.coinsMade + 1e-6) << "a coin was credited twice";
    });
    EXPECT_EQ(result.floors, TARGET_FLOORS);
    EXPECT_DOUBLE_EQ(result.multiplier, std::pow(2.0, TARGET_FLOORS / 10.0));
    EXPECT_GT(baked, 0) << "finished floors are baked";
    EXPECT_GE(comparedLevels, TARGET_FLOORS - 3) << "the bakes of a redraw were compared";
}

TEST_F(MainRoadScenario, CoinsArriveInFullOnceTheBuildingStopsAndTheSameSeedBuildsTheSame) {
    auto buildOutAndAudit = [](engine::Application& application, CoinAudit& audit) {
        // The player stops ordering and the queue is emptied; the player keeps holding until the
        // floor under way is built out, and every coin still in the air reaches the counter.
        application.GetScene().FindObjectOfType<app::Autoplay>()->SetEnabled(false);
        audit.levels.levels.Clear();
        for (int i = 0; i < 30 * 600 && game::Controller::sequence->HasNext(); ++i) {
            application.RunFrame(FRAME);
        }
        // What is still in the air when a location closes is credited at once, in full.
        double before = audit.levels.points, inAir = audit.coinsMade - audit.coinsCredited;
        int flyingCoins = 0;
        for (game::Coin* coin : game::Controller::mesh->CoinPool().AsList()) flyingCoins += coin->GetGameObject().ActiveSelf();
        if (flyingCoins > 0) {
            audit.levels.PickupMoneyAndResources();
            EXPECT_NEAR(audit.levels.points - before, inAir, 1e-6 * audit.coinsMade) << flyingCoins << " coins in the air";
            audit.coinsCredited += audit.levels.points - before;
            audit.arrivals += flyingCoins;
        }
        auto flying = [] {
            int count = 0;
            for (game::Coin* coin : game::Controller::mesh->CoinPool().AsList()) count += coin->GetGameObject().ActiveSelf();
            return count;
        };
        for (int i = 0; i < 30 * 60 && flying() > 0; ++i) application.RunFrame(FRAME);
        EXPECT_GT(audit.coinsMade, 0);
        EXPECT_EQ(flying(), 0) << "coins still in the air a minute after the building stopped";
        EXPECT_EQ(audit.arrivals, audit.coinCount) << "every coin made arrives once";
        EXPECT_NEAR(audit.coinsCredited, audit.coinsMade, 1e-6 * audit.coinsMade);
        EXPECT_GE(audit.blocksInCoins + 60, audit.blocksLanded) << "blocks left without a coin";
    };
    RunResult first = Play(11, 6, nullptr, buildOutAndAudit);
    RunResult second = Play(11, 6, nullptr, buildOutAndAudit);
    EXPECT_EQ(first.history, second.history);
    EXPECT_EQ(first.window, second.window);
    EXPECT_DOUBLE_EQ(first.points, second.points);
    RunResult other = Play(12, 6, nullptr);
    EXPECT_NE(first.history, other.history) << "another seed builds another building";
}
