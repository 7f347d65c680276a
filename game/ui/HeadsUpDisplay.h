#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/platform/SafeArea.h"
#include "game/ui/FastNewFloors.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/PopupQueue.h"
#include "game/ui/UIController.h"

namespace engine {
class Button;
class Material;
struct Sprite;
class GameObject;
class RectTransform;
class Text;
class UiImage;
class UiParticles;
}  // namespace engine

namespace game {

class AndroidRateUsPopup;
class Announce;
class BuildMenu;
class ConsentPopup;
class CharactersMenu;
class CounterText;
class FastUpgrade;
class FloorPreviews;
class FloorTexts;
class FloorTypeUpgrades;
class FloorsQueue;
class GlobalProgress;
class Hand;
class Loading;
class MenuButtons;
class Sliders;
class Map;
class MilestoneLandmarkPopup;
class SettingsPopup;
class Shop;
class NewFloorType;
class NotEnoughPopup;
class ResourceRow;
class RewardBurst;
class TapProgress;
class DoubleMoneyButton;
class DoubleMoneyPopup;
class TapChallengePopup;
class DroneTextPoint;
class SpeedButton;
class HoldManagerButton;
class DoubleSpeedTimer;
class TextPoint;
template <class T>
class Pool;

// The heads-up display: the game screen's canvas with the coin and gem counters, the resource row,
// the floor counter, the ring of the floor being built, the build-queue strip, the fast-build bar
// and the fast upgrade button, the height bar, the floating texts, bursts and floor lines, toasts,
// the tap challenge's bar and the popups of the modal queue. It keeps no game state: the game
// pushes every change through UIController, and the display reports the player's choices back to
// the level controller.
//
// Its panels are data ("hud" and the templates it clones); Bind finds their nodes by name.
class HeadsUpDisplay : public engine::Component, public UIController {
public:
    static constexpr int FAST_COUNT = FastNewFloors::COUNT;
    static constexpr int TEXT_POOL = 30;
    static constexpr float SAFE_BOTTOM = 50.0f;  // pixels kept free over any bottom inset
    // Where the bottom bar slides to when the screen's controls leave: below the screen with the build
    // and upgrade buttons that stand over it (610 units high in all) and the bottom inset's margin.
    static constexpr float BOTTOM_HIDDEN_Y = -700.0f;
    // Where the double income's button slides to, below the screen with its timer and the bottom
    // inset's margin. It stands in the row of the view and map buttons, clear of the height bar's
    // badges, and leaves downwards as the bottom bar does.
    static constexpr float DOUBLE_MONEY_HIDDEN_Y = -250.0f;
    // How far below each propeller its light stands, in world units: seen by the main camera, and
    // by a scene's own nearer camera.
    static constexpr float MAIN_CAMERA_DRONE_LIGHTS_DELTA = 0.6f;
    static constexpr float OTHER_CAMERA_DRONE_LIGHTS_DELTA = 1.0f;
    // Light and strong colour of each floor type.
    static const std::array<const char*, 8> colors;
    static const std::array<const char*, 8> colorsBack;

    HeadsUpDisplay();
    ~HeadsUpDisplay() override;

    // Builds the display's panel under `canvas` and finds its parts; throws naming the panel file
    // and node at fault.
    void Build(engine::GameObject& canvas);
    // The safe-area rule: any bottom inset becomes a margin of 50 pixels, the left inset is
    // ignored, and the top reaches a quarter of the way into the top inset.
    static engine::PixelRect SafeArea(const engine::PixelRect& safe, glm::vec2 screen);

    void Start() override;
    void LateUpdate() override;

    // --- the widgets, for the tutorial, tests and scripted play ---
    engine::GameObject& Root() const { return *root; }
    engine::GameObject* FastBuildButton(int index) const;
    FastUpgrade& GetFastUpgrade() const { return *fastUpgrade; }
    FloorsQueue& Queue() const { return *floorsQueue; }
    engine::UiImage& CurrentFloorProgress() const { return *currentFloorProgress; }
    PopupQueue& Popups() { return popups; }
    InfoPopup& Popup() const { return *infoPopup; }
    OfflineProgress& Offline() const { return *offlineProgress; }
    MilestoneLandmarkPopup& MilestonePopup() const { return *milestonePopup; }
    SettingsPopup& Settings() const { return *settingsPopup; }
    // The settings button's action: the settings popup through the popup queue, once.
    void OpenSettings();
    Shop& GetShop() const { return *shop; }
    NotEnoughPopup& Toast() const { return *notEnoughPopup; }
    GlobalProgress& HeightBar() const { return *globalProgress; }
    TapProgress& TapBar() const { return *tapProgress; }
    BuildMenu& GetBuildMenu() const { return *buildMenu; }
    FloorTypeUpgrades& Upgrades() const { return *floorTypesUpgrades; }
    Map& GetMap() const { return *map; }
    CharactersMenu& Characters() const { return *charactersMenu; }
    // The person's and the cat's figures that the characters menu dresses, made by the scene.
    void SetCharacterFigures(engine::GameObject* human, engine::GameObject* cat);
    // Two more, for the card of the tap challenge's end.
    void SetChallengeFigures(engine::GameObject* human, engine::GameObject* cat);
    TapChallengePopup& TapChallenge() const { return *tapChallengePopup; }
    // The build menu's rows show the floor types' rendered pictures.
    void UseFloorPreviews(const FloorPreviews* previews);
    const CounterText& Coins() const { return *counter; }
    const CounterText& Gems() const { return *hardCounter; }
    ResourceRow& Resources() const { return *resources; }
    const engine::Text& FloorsCounter() const { return *floorsCounter; }
    // Floating texts in use now.
    int FloatingTexts() const;
    bool IsColorAnimationRunning() const { return colorAnimation.has_value(); }

    // --- UIController ---
    void UpdatePoints(double points) override;
    void UpdateResource(int index, double amount, const Amounts& resources) override;
    void UpdateResources(const Amounts& resources) override;
    void UpdateTypes(const Types& types, const Amounts& resources, double multiplier) override;
    void UpdateCanBuy(const Amounts& resources, const Types& types) override;
    void UpdateCanBuy(int index, const Amounts& resources, const Types& types) override;
    void UpdateCanUpgrade() override;
    void UpdateBlocksMaterial(const std::shared_ptr<engine::Material>& material) override;
    void UpdateNextForUnlock(TypeFloor* type) override;
    void UpdateFastUpgrade(TypeFloor* min, double multiplier, bool isAdInFastUpgrade) override;
    void ChangeFastBuildButtons(const FastSlots& slots) override;
    FastNewFloor* GetFastFloorByIndex(int slot) override;
    void ShowHintToBuild(int slot) override;
    std::vector<engine::GameObject*> GetFloorTypes() override;

    void AddToFloorsQueue(int index, engine::GameObject* icon, bool isAnim) override;
    void AddAsFirstToFloorsQueue(const OddFloor& oddFloor) override;
    void ShowOddFloorPopup(const OddFloor& oddFloor, std::function<void()> confirm) override;
    void RemoveFirstFromTheQueue() override;

    void SetLevelsCounter(int count) override;
    void UpdateCurrentFloorProgress(int index) override;
    void UpdateCurrentFloorProgressAndIcon(int index) override;
    void FillCurrentFloorProgress(int falledBlocks, int count) override;
    glm::vec2 GetCounterPos(int index) override;
    glm::vec2 GetPointsCounterPos() override;
    void HoldOn() override;
    void HoldOff() override;
    void ShowCointText(glm::vec2 screenPoint, double value) override;
    void ShowResourceText(glm::vec2 screenPoint, double value, int index) override;

    void EndOfTheLevel(int floor, const std::string& tiersKey, const std::string& layout,
                       const std::string& tierName) override;
    void Evolve(int index, const std::string& tierName, const std::string& tiersKey) override;
    void FirstOpen(int index, TypeFloor* type, double multiplier) override;

    void ShowNotEnoughCoins() override;
    void ShowFullFloorsQueue() override;
    void ShowNotEnoughResources(int index, double held, double needed) override;
    void ShowBoostActivated() override;
    void ShowConsentPopup(std::function<void(bool)> accepted) override;
    void ShowAndroidReviewUsPopup() override;
    ConsentPopup& Consent() const { return *consentPopup; }
    AndroidRateUsPopup& RateUs() const { return *rateUsPopup; }
    glm::vec2 GetLastShopClickedItemPosition() override;
    void CloseShop() override;

    void PullCoins(glm::vec2 from, const std::vector<int>* resources, std::function<void()> arrived,
                   PullCoinType type) override;
    void UpdateHard(int hard) override;

    void SetNextGlobalProgressIcon(int order) override;
    void ShowNextLandmark(int index, float height) override;
    void HideLandmarkIcon() override;
    void UpdateLandmarks(const std::vector<float>& heights) override;
    void SetGlobalProgress(float progress, int floors, int milestoneId) override;
    void HideGlobalProgress() override;
    void ShowForeverGlobalProgress() override;
    void ShowNextLandmarkText(int floors) override;
    void ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone,
                                    std::function<void(glm::vec2)> closed) override;
    void ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> closed) override;

    bool AreUpgradesOrMapOrBuildMenusShown() override;
    void TapChallengeOn() override;
    void TapChallengeOff() override;
    void ShowTapChallengeAnnounce() override;
    void ShowTapProgress(float time, float delay) override;
    void SetTapProgress(float progress) override;
    void HideTapProgress() override;
    float GetTapProgressEllapsedTime() override;
    void ShowTapHint(float delay) override;
    void HideTapHint() override;
    void ShowParticlesPopup() override;
    void HideParticlesPopup() override;
    void ShowTapChallengeEndPopup(bool win, double reward, std::shared_ptr<const CharacterInfo> character, int level,
                                  std::function<void(glm::vec2)> top, std::function<void(glm::vec2)> bottom) override;
    void HideTapChallengeEndPopup() override;

    void Reset() override;
    void ShowLoading() override;
    void HideLoading() override;
    void StartTutorial(int tutorialSteps, int tutorialStepsAll) override;
    void ShowOfflineProgress(double totalMoney, const Amounts& resources, int gemsMult,
                             std::function<bool(OfflineProgress::ClickAction, glm::vec2)> claim) override;
    void HideOfflineProgress() override;

    // The timed boosts' side buttons (HeadsUpDisplayBoosts.cpp).
    void ShowSpeedButton() override;
    void DisableSpeedButtonAndSetTimer(float seconds) override;
    void PauseSpeedButton() override;
    void ResumeSpeedButton() override;
    void SpeedOn() override { isSpeed = true; }
    void SpeedOff() override { isSpeed = false; }
    void ShowHoldManagerButton() override;
    void ActivateHoldManager(float seconds) override;
    void PauseHoldManagerButton() override;
    void ResumeHoldManagerButton() override;
    void ShowDoubleSpeedTimer() override;
    void HideDoubleSpeedTimer() override;
    // The drone's four lights stand over its propellers, a little below each, as the drone's camera
    // sees them; the free drone reward rises from the drone.
    void DroneLights(const std::vector<engine::GameObject*>& propellers) override;
    std::vector<engine::GameObject*> DroneLightSprites() override { return droneLights; }
    void SetDroneCamera(engine::Camera* camera) override;
    void ShowFreeDroneCoins(glm::vec2 position, double reward) override;
    DroneTextPoint& DroneCoins() const { return *droneCoins; }
    SpeedButton& Speed() const { return *speedButton; }
    HoldManagerButton& HoldManager() const { return *holdManager; }
    // The double income's button opens its popup through the popup queue, once while it is shown
    // or waits; its close button hides it.
    void ShowDoubleMoneyPopup();
    void HideDoubleMoneyPopup();
    DoubleMoneyButton& DoubleMoneyOffer() const { return *doubleMoneyButton; }
    DoubleMoneyPopup& DoubleMoney() const { return *doubleMoneyPopup; }

    // Slides the bottom bar, the side column, the menu buttons and the height bar out of view (and in
    // again); the view button too with `withEye`.
    // The map screen (HeadsUpDisplayMap.cpp).
    void InitMap(const SettingsV2& settings) override;
    void HideMapImmediately() override;
    void UnlockMapMilestone(int milestoneId) override;
    void MarkMapLocation(int location) override;
    void ShowMoonButton(const std::string& text, bool enabled, MapButtonSprite sprite) override;
    void ShowMapAlert() override;
    void HideMapAlert() override;

    void HideScreenUI(bool withEye = false) override;
    void ShowScreenUI(bool withEye = false) override;
    void SetScrollIcon(ScrollIcon icon, int counter = 0) override;

    // A button of the menus' column at the right edge, in the next place down (HeadsUpDisplayControls.cpp).
    engine::Button& AddMenuButton(const std::string& name, const std::string& icon);
    MenuButtons& MenuColumn() const { return *menuButtons; }
    engine::RectTransform& ViewButton() const { return *viewButton; }
    // The tuning panel, built switched off; F3 shows it on the desktop.
    Sliders& DebugSliders() const { return *debugSliders; }

private:
    void Bind();
    void BindProgressBar(engine::GameObject& hud);
    // The view button and the menu buttons' column (HeadsUpDisplayControls.cpp).
    void BindControls(engine::GameObject& hud);
    void BindEffects(engine::GameObject& hud);
    void BindPopups(engine::GameObject& hud);
    void BindBoosts(engine::GameObject& hud);
    // The double income's button and its popup under the popups' node (HeadsUpDisplayBoosts.cpp).
    void BindDoubleMoney(engine::GameObject& hud, engine::GameObject& popupsRoot);
    // The tap challenge's end popup under the popups' node (HeadsUpDisplayPopups.cpp).
    void BindTapChallenge(engine::GameObject& popupsRoot);
    // Builds the menus' popups under the popups' node (HeadsUpDisplayScreens.cpp).
    void BindScreens(engine::GameObject& popupsRoot);
    // The shop's panel under the popups, and the counters' buttons that open it.
    void BindShop(engine::GameObject& hud, engine::GameObject& popupsRoot);
    // The build and upgrade menus and the buttons that open them (HeadsUpDisplayMenus.cpp).
    void BindMenus(engine::GameObject& hud);
    void UpdateMenus(const Types& types, const Amounts& amounts, double multiplier);
    void OpenBuildMenu();
    void CloseBuildMenu();
    void OpenUpgrades();
    // The controls the upgrade menu takes the place of: the bottom bar and the build-queue strip.
    void SetMenuCoveredControls(bool shown);
    bool AreMenusShown() const;
    // The ads' consent question and the rating popup, each a panel of its own over the display.
    void BuildPlatformPopups(engine::GameObject& canvas);
    // The map screen and its button, docked on the height bar while the bar shows.
    void BindMap(engine::GameObject& hud, int place);
    void DockMapButton(bool docked);
    bool IsMapShown() const;
    // Slides the map button, once it stands on its own, out of view or back.
    void SlideMapButton(bool hiding);
    // The characters menu, its button and its turn in the popup queue (HeadsUpDisplayCharacters.cpp).
    void BindCharacters(engine::GameObject& hud);
    void OpenCharacters();
    void CloseCharacters();
    void BuildTemplates();
    void SetupFastBuildBar();
    void Slide(engine::RectTransform* control, bool xAxis, float to, bool hiding);
    void ShowTextPoint(glm::vec2 screenPoint, double value, int sprite);
    void StartColorAnimation();
    void StopColorAnimation();
    engine::Routine ColorCycle();
    // Shows a plain popup through the modal queue, now or when the ones before it have closed;
    // its content is taken now.
    void QueueInfoPopup(InfoPopup::Content content, std::optional<engine::Color> dimmer = std::nullopt);

    // --- parts of the panel ---
    engine::GameObject* root = nullptr;
    engine::GameObject* safeArea = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::RectTransform* rightButtons = nullptr;
    MenuButtons* menuButtons = nullptr;
    engine::RectTransform* menuColumn = nullptr;
    Sliders* debugSliders = nullptr;
    engine::RectTransform* viewButton = nullptr;
    engine::UiImage* viewButtonIcon = nullptr;
    engine::GameObject* viewButtonTextBackground = nullptr;
    engine::Text* viewButtonText = nullptr;
    std::array<std::shared_ptr<const engine::Sprite>, 3> scrollIcons;
    engine::UiImage* currentFloorProgress = nullptr;
    engine::UiImage* bonusIcon = nullptr;
    engine::Text* floorsCounter = nullptr;
    CounterText* counter = nullptr;
    CounterText* hardCounter = nullptr;
    engine::UiImage* pointsCounterIcon = nullptr;
    engine::UiImage* hardCounterIcon = nullptr;
    ResourceRow* resources = nullptr;
    FloorsQueue* floorsQueue = nullptr;
    FastUpgrade* fastUpgrade = nullptr;
    GlobalProgress* globalProgress = nullptr;
    NotEnoughPopup* notEnoughPopup = nullptr;
    Announce* announce = nullptr;
    NewFloorType* newFloorType = nullptr;
    FloorTexts* floorTexts = nullptr;
    RewardBurst* rewardBurst = nullptr;
    TapProgress* tapProgress = nullptr;
    SpeedButton* speedButton = nullptr;
    HoldManagerButton* holdManager = nullptr;
    DoubleSpeedTimer* doubleSpeedTimer = nullptr;
    DoubleMoneyButton* doubleMoneyButton = nullptr;
    engine::RectTransform* doubleMoneyRect = nullptr;  // slides with the screen's controls
    float doubleMoneyShownY = 0;                        // its place in the panel
    DoubleMoneyPopup* doubleMoneyPopup = nullptr;
    TapChallengePopup* tapChallengePopup = nullptr;
    engine::GameObject* droneLightsContainer = nullptr;
    std::vector<engine::GameObject*> droneLights;
    engine::Camera* droneCamera = nullptr;  // null: the main camera
    float droneLightsDelta = MAIN_CAMERA_DRONE_LIGHTS_DELTA;
    DroneTextPoint* droneCoins = nullptr;
    bool doubleMoneyAsked = false;  // the double income's popup is shown or waits in the queue
    Hand* tapHand = nullptr;
    InfoPopup* infoPopup = nullptr;
    ConsentPopup* consentPopup = nullptr;
    AndroidRateUsPopup* rateUsPopup = nullptr;
    Loading* loading = nullptr;
    OfflineProgress* offlineProgress = nullptr;
    MilestoneLandmarkPopup* milestonePopup = nullptr;
    SettingsPopup* settingsPopup = nullptr;
    bool settingsAsked = false;  // the settings popup is shown or waits in the queue
    Shop* shop = nullptr;
    engine::UiImage* darkerOverUI = nullptr;
    engine::UiImage* rays2 = nullptr;
    std::vector<engine::UiParticles*> particles;
    engine::GameObject* gamePoints = nullptr;
    engine::Text* fastBuildLockedPriceText = nullptr;
    engine::GameObject* textPointPrefab = nullptr;
    engine::GameObject* fastNewLevelPrefab = nullptr;
    engine::GameObject* queueBack = nullptr;
    engine::Button* addNewFloor = nullptr;
    engine::Button* upgrades = nullptr;
    engine::GameObject* buildPanel = nullptr;
    engine::GameObject* upgradesPanel = nullptr;
    BuildMenu* buildMenu = nullptr;
    FloorTypeUpgrades* floorTypesUpgrades = nullptr;
    Map* map = nullptr;
    engine::Button* mapButton = nullptr;
    engine::GameObject* mapAlert = nullptr;
    CharactersMenu* charactersMenu = nullptr;
    PopupQueue::Closed charactersClosed;
    bool charactersRequested = false;  // asked of the popup queue and not closed since

    // --- made by the display ---
    std::unique_ptr<Pool<TextPoint>> textPointPool;
    std::unique_ptr<FastNewFloors> fastNewFloors;
    PopupQueue popups;
    std::optional<engine::RoutineHandle> colorAnimation;
    bool isHold = false;
    bool isSpeed = false;
    double points = 0;
    bool pointsNeedToUpdate = false;
    engine::Tween bottomTween;
    engine::Tween lastTapHintTween;
    engine::Tween rays2Tween;
};

}  // namespace game
