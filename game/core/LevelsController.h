#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/bonuses/BoostFeatures.h"
#include "game/construction/GameMode.h"
#include "game/construction/BlockWorldHost.h"
#include "game/core/AddToQueueSource.h"
#include "game/core/BalanceType.h"
#include "game/core/CostTable.h"
#include "game/core/Landmark.h"
#include "game/core/LevelsQueue.h"
#include "game/core/LocationSettings.h"
#include "game/core/SettingsV2.h"
#include "game/core/TimeSource.h"
#include "game/construction/Sequence.h"
#include "game/core/LocationFlow.h"
#include "game/core/Milestones.h"
#include "game/core/NextLevelSettings.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Character.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/NextFloorType.h"
#include "game/foundation/OddFloor.h"
#include "game/services/InterstitialType.h"
#include "game/ui/OfflineProgress.h"

namespace engine {
class GameObject;
class SerialExecutor;
}

namespace game {

struct BlockInfo;
class Drone;

// The level controller: the purse of the open location (coins, one resource per floor type, the
// floor count and the level multiplier), the eight floor types, the build queue and the choice of
// the next floor, and the moments of a floor's life (counted, crediting, finished).
class LevelsController : public engine::Component, public BlockWorldHost {
public:
    static constexpr int TYPES_COUNT = 8;
    static constexpr int BONUS_FLOOR = -1;
    static constexpr int ODD_FLOOR = -2;
    static constexpr int REWARD_STEPS = 10;
    static constexpr int REVIEW_LEVEL = 20;

    LevelsController();
    ~LevelsController() override;

    void Awake() override;
    void Update() override;

    // --- settings of the scene ---
    BalanceType balance = BalanceType::OLD_BUY;
    int k = 10;  // scale of every cost-table value
    bool isFastUpgradeAd = true;
    // The bonus scenes resume the block stream when they end; without them in the scene a bonus
    // floor must not stop it, or the building would wait for a scene that never comes.
    bool hasBonusScenes = false;
    std::string locationName = "earth";
    std::string locationTiers = "tiers_earth";
    // The open location's flow: it hears every landed block and finished floor. None until a
    // location is set up.
    std::unique_ptr<LocationFlow> locationFlow;
    // The price of the way to the Moon, offered on the map from the Earth's 1000th floor.
    static constexpr double MoonPrice = 1e48;
    // The map's Moon button while the Moon is locked: with enough coins it is bought (the coins
    // go, the location is added), without, nothing happens. The player enters it with another press.
    void TryToBuyMoon();

    // --- purse ---
    double points = 0;
    std::array<double, TYPES_COUNT> resources{};
    int levelsCount = 0;    // floors counted: begun, the one under way included
    int floorsFinished = 0; // floors whose last block touched down
    double levelsMultiplier = 1;
    int currentFloor = -1;
    // The player's characters in the order they were gained. Entries are never moved: a floor's
    // character places and the character blocks in the air point at them, while a prize may add
    // one at any moment.
    std::deque<Character> characters;

    // --- floor types ---
    CostTable costAndProfit;
    std::array<std::unique_ptr<TypeFloor>, TYPES_COUNT> types;
    std::unique_ptr<TypeFloor> bonus;
    std::unique_ptr<TypeFloor> oddFloor;
    TypeFloor* current = nullptr;
    TypeFloor* nextForUnlock = nullptr;
    TypeFloor* min = nullptr;

    // --- queue and next floor ---
    LevelsQueue levels;
    OddFloor nextOddFloor;
    // The queue code of the floor the build sequence prepared, taken out when that floor starts:
    // an odd floor put in front meanwhile waits for the next floor instead of being counted for it.
    std::optional<int> preparedCode;
    bool isOddShow = false;  // the odd-floor offer is on the fast-build bar
    // The offer comes more than this many floors after the last one was shown, and each change of
    // it (shown, withdrawn, taken) waits more than the gap of game time.
    static constexpr int NEXT_ODD_FLOOR_AFTER_FLOORS_COUNT = 3;
    static constexpr double ODD_FLOOR_TIME_GAP = 90.0;
    double lastOddTime = 0;  // game time of the offer's last change
    int lastCake = 0;        // the floor count when it was last shown; 0 for a location just opened
    std::set<std::string> previousBonusCharacters;
    std::shared_ptr<const CharacterInfo> lastBonusFloorCharacter;
    std::array<TypeFloor*, 5> lastFastBuild{};
    const Milestones::Milestone* milestone = nullptr;

    // --- the current floor ---
    int count = 0;
    int falledBlocks = 0;
    long blocksLanded = 0;  // every block landed in this run, for the run's statistics
    float timeForFloor = 0;
    std::vector<const Character*> allNpcs;
    int currentNpcIndex = 0;
    std::vector<double> npcProfitsList;
    int npcIndex = 0;
    int profitsIndex = 0;
    bool isAdInFastUpgrade = false;

    // --- timed features ---
    HoldManagerFeature holdManagerFeature;
    SpeedFeature speedFeature;
    DroneFeature droneFeature;
    DoubleMoneyFeature doubleMoneyFeature;
    DoubleSpeedFeature doubleSpeedFeature;
    // The scene's drone, sent by the drone timer.
    Drone* drone = nullptr;

    // 1.5^tier + 2^index - 1, in single precision: the ratio by which a tier scales a type.
    static float TierRatios(int tier, int index) {
        return std::pow(1.5f, static_cast<float>(tier)) + std::pow(2.0f, static_cast<float>(index)) - 1.0f;
    }
    // 2^(level / 10), the division real.
    static double GetMultiplier(int level) { return std::pow(2.0, level / 10.0); }

    // --- set-up ---
    // Reads the cost table and makes the eight floor types and the two pseudo-types.
    void ReadArrays(std::string_view costTableText);
    void FillTypeFloors();
    TypeFloor& Type(int index) const { return *types.at(index); }
    std::array<TypeFloor*, TYPES_COUNT> TypePointers() const;

    // --- coins, resources and the multiplier ---
    double Points() const { return points; }
    void PlusLevel();
    void PlusLevels(int skippedFloorsCount);
    void UpdateLevelsMultiplierWithUI();
    // Pays coins; refuses (false, nothing changes) when they fall short or the price is negative.
    bool Minus(double price);
    void CoinFlew(double value) override;
    void ResourceFlew(int index, double value) override;
    void PointsChanged();
    void UpdateCanBuy();
    void UpdateAll();
    // Credits a reward in ten steps, one frame apart.
    void AddReward(double reward);
    double GetBonusBlockMoney() const;
    // The base of the bonus rewards: the mean coins per floor of the open types times the level
    // multiplier; 0 while no type is open.
    double GetBonusReward() const { return GetBonusBlockMoney() * TypeFloor::BLOCKS_PER_FLOOR * levelsMultiplier; }
    // Credits at once every coin and resource pickup still in flight (before a location switch);
    // no counter, flag or listener is told, since the switch saves and reloads everything.
    void PickupMoneyAndResources();
    // Listeners hear the coins after every coin-change update; the id removes them again.
    int AddPointsChangedListener(std::function<void(double)> listener);
    void RemovePointsChangedListener(int id);

    // --- queue and next floor ---
    NextFloorType GetNextFloorType() const;
    std::optional<NextLevelSettings> GetNextFloor();
    std::optional<BonusFloorCharacter> GetNextCharacter(const std::string* layout = nullptr) const;
    bool Empty() const { return levels.Empty(); }
    void ClickAddToQueue(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source);
    void AddToQueueOrUnlock(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source);
    void TryToChangeFastBuildIcons();
    void IsHoldButNothingToBuild() override;
    bool isQueueHasTwoOrMore() const { return levels.Count() >= 2; }
    bool isFarmOpened() const { return types[1] && types[1]->isOpen; }
    void OpenedBuildMenu();
    void FirstOpen(int index);
    // A bonus object landed or was tapped: "cat_cage", "golden_chest" or "npc" opens its scene, whose
    // answer pays and resumes the building; with no character left to offer the floor goes on
    // without its scene.
    void ShowBonus(engine::GameObject& o, const std::string& name);
    // A bonus floor's last block is out: the building waits for its scene. Only the scene's end
    // resumes it, and only a wait it began: a building held for something else stays held.
    void PauseForBonus();
    void ResumeAfterBonus();
    bool IsWaitingForBonus() const { return waitingForBonus; }
    // The end portal's anchor settled: the portal scene with the frames landed so far.
    void ShowBonus(std::vector<engine::GameObject*>& frames, const BlockInfo& info, engine::GameObject& anchor);
    // One chest block in 20 becomes a small bonus chest; the draws come from a generator of their
    // own, so chests do not shift the building's other draws.
    bool IsBonusChest() override;
    // The next chest block handed out is a small chest whatever its draw (to look at one); the
    // draws after it are those of a game without the promise.
    void PromiseSmallChest() { smallChestPromised = true; }
    // A small chest's coins: a tenth of a floor of the current type at the level multiplier.
    double GetNpcOrChestBonusPoints() const override;
    // Opens the odd-floor offer; taken, the odd floor goes in front of the queue.
    void ShowOddFloorPopup();
    // Whether the odd floor is on offer, asked as the fast-build bar is worked out: past floor 10 an
    // offer of a random odd floor of the game data comes and, after its time, goes.
    bool IsOddShow();

    // The drone was tapped while ready: with even odds its offer scene (five times the bonus
    // reward, after a video) or half the bonus reward at once; either way it leaves untappable.
    void ShowDrone(engine::GameObject& object, const std::string& name);
    // A world point as the main camera shows it, in screen pixels.
    static glm::vec2 ScreenPointOf(const glm::vec3& world);

    // An overlay dims the screen: the four-times speed, the drone timer and the double speed wait,
    // and the hold manager too while building is paused; the double income and the autosave go on.
    void PauseTimeDependentFeatures();
    // The overlay is gone: every boost runs again.
    void ResumeTimeDependentFeatures();

    // --- what the block world reads ---
    int LevelsCount() const override { return levelsCount; }
    bool IsScrollMode() const override { return isScrollMode; }
    bool IsSpeedBoostOn() const override { return speedFeature.isEnabled; }
    bool IsDoubleSpeedOn() const override { return doubleSpeedFeature.isEnabled; }
    bool IsHoldManagerOn() const override { return holdManagerFeature.IsOn(); }

    // --- floor lifecycle ---
    void FirstBlockOfTheFloor() override;
    void AddBlock() override;
    double CalculatePointsForCount(int blocks) const override;
    void PullProfit(const glm::vec3& position) override;
    // The next character place of the floor; nullptr for a plain one or past the end.
    const Character* IsItBonus() override;
    // A currency character brings its reward: one gem, or a tenth of the bonus reward in coins,
    // credited when its flight reaches the counter; other kinds bring nothing.
    void FalledCharacter(const Character& character, const glm::vec3& position) override;
    void CreateLastBlockOfTheFloor(int level) override;
    void EndOfTheLevel(int level) override;
    void LastBlockOfTheFloor();
    void SetBlocksCount(int blocks);
    void DrawnFloors(int length, int index, int floorIndex);
    void UpdateProfit(int npcCount, int index);
    // Hands the current type's hold speed, raised by speed characters, to the block world; returns it.
    int CalculateHoldSpeed();
    void ClickUpgrade(int index);
    void ClickUpgrade(TypeFloor* type, UpgradeSource source);
    void FastUpdateClicked() { ClickUpgrade(min, UpgradeSource::FAST); }
    bool isFastUpgradeEnabled() const { return min && min->canUpgrade; }
    TypeFloor* GetFirstShowFloorType() const { return min && min->isOpen ? min : types[0].get(); }
    void CheckLastUpgrade();

    // --- milestones and landmarks ---
    int locationIndex = 0;  // the open location: 0 the Earth, 1 the Moon
    // Ids of the milestones and landmarks reached on the open location; each pays once.
    std::set<int> milestones;
    const Landmark* nextLandmark = nullptr;  // the next landmark inside the current milestone's span
    // Sets the current milestone and the next landmark for a floor count reached without passing
    // through each floor (a load, offline progress) and refreshes the progress bar.
    void LoadMilestone(int finishedLevels);
    // After every finished floor: completes the milestone or reaches the landmark at that count.
    void CheckMilestonesAndLandmarks(int finishedLevel);
    // The bar's fill and floors left, or the bar hidden past the last milestone.
    void UpdateGlobalProgress(int finishedLevel);
    // The dashes of the landmarks inside the current milestone's span.
    void UpdateLandmarks();
    // The floors left to the next landmark, when there is one.
    void UpdateLandmarkText(int finishedLevel);

    // --- tap challenge ---
    static constexpr float challengeTime = 15.0f;  // seconds to tap
    static constexpr float TAP_CLICKS_PER_SECOND_DEFAULT = 3.0f;
    static constexpr double TAP_TIME_GAP = 90.0;  // least game time from one challenge to the next start
    static constexpr float TAP_AFK_TIME = 1.0f;   // a pause in tapping this long shows the hint
    static constexpr float TAP_ANNOUNCE_TIME = 1.4f;
    static constexpr double TAP_REWARD_WITHOUT_TYPES = 5000;

    int tapChallengeMinLevel = 10;
    float tapClickPerSecond = TAP_CLICKS_PER_SECOND_DEFAULT;  // adapts to the player; every run starts at 3
    int challengeTaps = 0;
    int challengeTapsNeeds = 25;
    double lastTapChallengeTime = 0;  // game time of the last start or end
    bool isTapAllowed = false;
    engine::RoutineHandle delayedTapChallengeStart;
    GameMode mode = GameMode::AUTO;
    std::set<std::string> previousTapCharacters;
    InterstitialType interstitialType = InterstitialType::ONLY_AFTER_WIN;
    // The figures of a finished challenge, kept by its end popup's buttons until one closes it.
    struct TapChallengeResult {
        bool win = false;
        double reward = 0;
        std::shared_ptr<const CharacterInfo> character;
        int level = 0;
        float time = 0;
        float tapsPerClickCurrent = 0;  // the rate the challenge was played at
    };

    // Starts a challenge when a floor has just begun and nothing stands in the way.
    void CheckForTapChallenge();
    bool IsItTimeForTapChallenge() const;
    void StartTapChallenge();
    // Stores the mode here and in the block world, which builds by itself only in AUTO.
    void SetGameMode(GameMode newMode);
    // A touch began: during a challenge it drops a share of the floor's remaining blocks.
    void Tap();
    // Ends the running challenge: lost when the time ran out (fromTimer), won otherwise; `time` is
    // the time tapped. Does nothing when no challenge runs, so a late timer cannot end one twice.
    void StopChallenge(bool fromTimer, float time);
    void ShowTapHint(float delay);
    // The tap-challenge character a win gives: the lowest level owned among the eligible ones not
    // given since the set was emptied, the first in list order on a tie; null when none is left.
    std::shared_ptr<const CharacterInfo> GetNextTapChallengeCharacter() const;
    void ShowInterstitialAfterTapChallenge(bool win);
    void ShowInterstitialEverywhere();
    // Drops a running challenge without a result (the game was away too long).
    void HideTapChallenge();
    // Gives the player a character: one level more when owned, else a new one at level 1.
    void UpgradeCharacter(const std::shared_ptr<const CharacterInfo>& info);

    // --- location loading, the server clock, pause and resume ---
    static constexpr float maxPauseTime = 5.0f;  // a longer gap counts as time away
    static constexpr float MIN_TIME_FOR_NOTIFICATION = 5.0f;  // a shorter queue gets no notification
    static constexpr int averageFloorBlocksCount = 1200;
    static constexpr int blocksPerSecondOffline = 4;
    static constexpr int64_t NO_TIME = 0;
    bool isInit = false;
    // Where the time comes from: the embedded clock unless the scene sets a time server.
    TimeSource* timeSource = nullptr;
    // The server-based clock: the last received time plus the game time since, in ticks. Game
    // time is counted in double seconds, so the clock never stands still after hours of play.
    int64_t StartTimestamp() const { return startTimestamp; }
    void SetStartTimestamp(int64_t ticks);
    bool IsStarted() const { return startTimestamp != NO_TIME; }
    int64_t FullTime() const;
    double EllapsedTime() const { return ellapsedTime; }
    // Loads a location record into the running scene. Only one load runs at a time: a load that
    // is still waiting for the server time is abandoned when the next one starts.
    void LoadLocation(LocationSettings& location);
    // The one-time set-up, at the first load.
    void Init();
    // Empties the building before a location is loaded.
    void Clear();
    // Asks the time source for the time; `done` gets it, or none on any failure.
    void GetTime(std::function<void(std::optional<int64_t>)> done);
    // A tutorial step was completed.
    void SetTutorialStep(int step);
    void StartTutorial(int tutorialSteps, int tutorialStepsAll);
    void StartSpeedButtonAndDrone();
    // To the background: the notifications are scheduled (once the clock has the server's time)
    // and the pause and gem balance reported; back: they are removed and the time away built.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Schedules the end-of-queue notification for the time the queued floors take offline.
    void UpdateCurrentFloorNotification();
    // Hands the remote configuration's reminder delays to the notifications.
    void SetRemindersSettings();
    // Back from the background: the time away is built, unless it was 5 seconds or less.
    void ResumeAfterPause();

    // --- autosave ---
    static constexpr float SAVING_PERIOD = 2.0f;
    TimeFeature savingProgress;
    std::atomic<bool> savingProcess{false};
    // The total floor count the save writer left for the cloud mirror; -1 when none is pending.
    std::atomic<int> LastProgressForAndroid{-1};
    // Arms the autosave countdown (again from 2 seconds when it runs).
    void ScheduleSavingProgress();
    // The countdown fired: gathers the state on the main thread and queues its writing.
    void SaveAll();
    // Saves at once on the main thread (before a location switch), after any queued save.
    void ForceSave();
    // Saves at once when the game goes to the background or quits, if its autosave runs.
    void SaveOnLeaving();
    // The open location's record as it stands, from the floor history and the live state.
    LocationSettings Save(std::vector<FloorSettings> floorsHistory, int index) const;
    // Waits until every queued save has been written (the end of a run, tests).
    void WaitForSaves();

    // --- offline progress ---
    // What one run of offline progress earned.
    struct OfflineGain {
        double totalMoney = 0;
        std::array<double, TYPES_COUNT> pickedResources{};
    };
    // The gain shown in the open offline-earnings offer, until it is claimed.
    std::optional<OfflineGain> offlineOffer;
    // Builds `seconds` worth of blocks at once and credits their gain: through the claim offer
    // when withX3, at once otherwise.
    void AddFloorsInPause(double seconds, bool withX3 = true);
    // The player's choice in the offline-earnings offer; false when the gems were refused and
    // the offer stays open.
    bool ClaimOfflineProgress(OfflineProgress::ClickAction action, glm::vec2 from);
    void StartedLevelOffline();
    void FinishedFloorOffline();

    // --- gem actions ---
    static constexpr std::array<int, 3> instantCoinsPrice{10, 20, 30};
    static constexpr std::array<int, 3> instantFloorsCount{10, 50, 100};
    static constexpr std::array<int, 3> instantFloorsPrice{30, 125, 200};
    static constexpr std::array<int, 3> boosterPrice{10, 20, 30};
    static constexpr std::array<int, 3> boosterTime{5, 15, 30};  // minutes of double speed
    static constexpr int FREE_GEMS = 5;
    std::array<double, 3> instantCoins{};
    std::array<double, 3> instantFloorsCoins{};
    // Gems that fly to the counter; they are the player's at once.
    void AddGems(int count);
    // A rewarded video for FREE_GEMS gems, paid only when it was watched to the end.
    void PlayFreeGems();
    const std::array<double, 3>& CalculateInstansCoins();
    const std::array<double, 3>& CalculateInstansFloorsCoins();
    void BuyInstantCoins(int packIndex);
    void BuyInstantFloors(int packIndex);
    void BuyBooster(int index);
    // Restores the double speed saved with the game.
    void ActivateBoosters(const std::optional<std::vector<BoosterSettings>>& boosters);
    // Builds count floors at once of the best type the resources pay for.
    void AddFloors(int count);

    // --- scroll mode (LevelsControllerScroll.cpp) ---
    // Where the view left the top, and the blocks owed to the floors after it on a return.
    struct FloorsScrollSettings {
        double lastEllapsed = 0;
        int lastSequenceIndex = 0;
        int lastFloor = 0;
        int remainingForNextFloors = 0;
        int lastOffset = 0;
    };
    enum class ScrollMode { ENTER = 0, SCROLL_UP = 1, SCROLL_DOWN = 2, UP_TO_TOP = 3, EXIT = 4 };
    bool isScrollMode = false;
    FloorsScrollSettings scrollSettings;
    // The view button: in scroll mode below the top it returns to the top, at the top it leaves
    // scroll mode; otherwise it enters it.
    void ViewClicked();
    // A drag moved the camera: past a floor's height up or two rows down, the view steps a floor.
    void CheckDrowLevels();
    // The view is below the floor under construction: building waits and nothing is saved.
    bool IsBelowTheTop() const;
    // One floor down or up in scroll mode, as a drag past a floor's boundary steps it (the desktop's
    // arrow keys step so too).
    void GoDown();
    void GoUp();

    // The random draws of the level controller; tests seed it.
    engine::Random random{0x1e7e15u};
    engine::Random chestRandom{0xc4e57u};
    bool smallChestPromised = false;

private:
    // --- scroll mode (private) ---
    void GoUpToTop();
    // The top floor is finished and blocks are owed: the next queued floor is built at once.
    bool BuildOwedFloor(int& counter);
    void ShowFloor(const FloorSettings& floor);
    void LeaveTheTop();
    // The return to the floor under construction left blocks over: owed to the next floors when
    // some are queued.
    int SettleOwedBlocks(int placed, bool renewTime);
    // Whole blocks built in the game time since the view left the top (capped at the largest int).
    int BlocksSinceTheViewLeft() const;
    void SetScrollInput(bool enabled);

    int64_t startTimestamp = NO_TIME;
    bool waitingForBonus = false;
    double ellapsedTime = 0;
    int loadGeneration = 0;  // a newer load abandons the one still waiting for the time
    std::unique_ptr<engine::SerialExecutor> saveExecutor;
    // Lets results posted to the main thread by a save job see whether this controller still lives.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Saved characters the game data no longer knows: kept out of play and written back.
    std::vector<CharacterSettings> unplayableCharacters;
    std::optional<double> DoubleSpeedLeft() const;
    void FinishLoad(int64_t lastTimestamp, bool newEarthGame);
    void FloorsReached();
    void GrantTimeAway(double gap);
    void RestorePurse(const LocationSettings& location);
    void RestoreCharacters(const LocationSettings& location);
    void RestoreBuilding(const LocationSettings& location);
    // Turns the camera to the cell of the last block handed out, at once or gliding there.
    void LookAtLastBlock(bool atOnce);
    void ApplyCloudMirror();
    OfflineGain BuildInBulk(std::function<void(Sequence&, const Sequence::BulkCallbacks&)> place,
                            std::function<std::shared_ptr<FloorSettings>()> next);
    std::shared_ptr<FloorSettings> RandomLook(const std::string& layout, const std::string& palette);
    // Credits a gain: at once when it was paid for (a claim), else in ten steps as rewards are.
    void CreditGain(const OfflineGain& gain, bool atOnce);

    std::map<int, std::function<void(double)>> pointsChangedListeners;
    int nextListenerId = 0;
    std::vector<int> openedWhileMaking;  // types that opened by themselves during FillTypeFloors

    void UpdateLevelsMultiplier();
    void AddToQueueOrUnlockApply(TypeFloor* type);
    void QueueFloor(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source);
    void ClickUpgradeApply(TypeFloor* type, UpgradeSource source);
    void UpdateFastUpgrade();
    void CheckAppStoreReview();
    void MakeCurrent(int code);
    bool CharacterCounts(const Character& character, int typeIndex) const;
    engine::Routine RewardInSteps(double reward);

    // --- milestones and landmarks (private) ---
    const std::array<Milestones::Milestone, 3>& LocationMilestones() const;
    const std::vector<Landmark>& LocationLandmarks() const;
    void CompleteMilestone(const Milestones::Milestone& completed);
    void PayLandmark(const Landmark& landmark);
    void SearchNextLandmark(int finishedLevel);

    // --- tap challenge (private) ---
    engine::Routine StartListenToTapsAfterDelay();
    // Back to building by itself with the challenge's display and music switched off.
    void LeaveTapMode();
    double TapChallengeReward() const;
    int OwnedLevel(const std::string& name) const;
    // The character of the bonus floor just built: the one stored when the floor was chosen, else
    // the next one for the last floor's layout (remembered as handed out when `remember`).
    std::shared_ptr<const CharacterInfo> BonusCharacter(bool remember);
    // The end popup's buttons: a video that pays more, and collect.
    void TapChallengeVideoPressed(const TapChallengeResult& result, glm::vec2 from);
    void TapChallengeCollectPressed(const TapChallengeResult& result, glm::vec2 from);
    void SendEndTapChallenge(const TapChallengeResult& result, bool accepted) const;
};

}  // namespace game
