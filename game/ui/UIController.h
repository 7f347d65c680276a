#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>

#include "game/core/Landmark.h"
#include "game/core/Milestones.h"
#include "game/ui/OfflineProgress.h"
#include "game/ui/PullCoinType.h"
#include "game/ui/ScrollIcon.h"

namespace engine {
class Camera;
class GameObject;
class Material;
}

namespace game {

class TypeFloor;
class FastNewFloor;
struct OddFloor;
struct CharacterInfo;
struct SettingsV2;

// The heads-up display as the game core sees it. The game never polls the screen: it pushes every
// change through these operations, and the display updates its widgets at once or, for the coin
// counter, once late in the frame. Shortfalls are shown here as toasts, never raised as errors.
class UIController {
public:
    using Types = std::array<TypeFloor*, 8>;
    using Amounts = std::array<double, 8>;
    using FastSlots = std::array<TypeFloor*, 5>;

    virtual ~UIController() = default;

    // Stores the coin amount and marks the coin counter for redrawing late in the frame.
    virtual void UpdatePoints(double points) = 0;
    // Sets one resource counter's text and pulses it.
    virtual void UpdateResource(int index, double amount, const Amounts& resources) = 0;
    // Sets every resource counter's text.
    virtual void UpdateResources(const Amounts& resources) = 0;
    // Refreshes the fast-build types, the shown resource counters and the build and upgrade menus.
    virtual void UpdateTypes(const Types& types, const Amounts& resources, double multiplier) = 0;
    // Refreshes the buy state of every type's buttons.
    virtual void UpdateCanBuy(const Amounts& resources, const Types& types) = 0;
    // Refreshes the buy state of one type's buttons.
    virtual void UpdateCanBuy(int index, const Amounts& resources, const Types& types) = 0;
    // Refreshes the upgrade menu's buttons.
    virtual void UpdateCanUpgrade() = 0;
    // Marks a type as the next unlock offer, or hides the offer with nullptr.
    virtual void UpdateNextForUnlock(TypeFloor* type) = 0;
    // Hands the cheapest upgrade and whether a video pays it to the fast-upgrade button.
    virtual void UpdateFastUpgrade(TypeFloor* min, double multiplier, bool isAdInFastUpgrade) = 0;
    // Shows the five fast-build slots (nullptr: an empty slot, its button hidden).
    virtual void ChangeFastBuildButtons(const FastSlots& slots) = 0;
    // The fast-build button of a slot 0 to 4.
    virtual FastNewFloor* GetFastFloorByIndex(int slot) = 0;
    // Plays the drag hint on a fast-build button.
    virtual void ShowHintToBuild(int slot) = 0;

    // Appends a type's icon to the queue strip, flying in from `icon` when given.
    virtual void AddToFloorsQueue(int index, engine::GameObject* icon, bool isAnim) = 0;
    // Puts an odd floor's icon at the front of the queue strip.
    virtual void AddAsFirstToFloorsQueue(const OddFloor& oddFloor) = 0;
    // Opens the odd-floor offer; `confirm` runs only when the player takes it.
    virtual void ShowOddFloorPopup(const OddFloor& oddFloor, std::function<void()> confirm) = 0;
    // Removes the first icon of the queue strip.
    virtual void RemoveFirstFromTheQueue() = 0;

    // The floor counter shows the word for floor and the count.
    virtual void SetLevelsCounter(int count) = 0;
    // Sets the current-floor ring's look for a type (-1 bonus, -2 odd floor).
    virtual void UpdateCurrentFloorProgress(int index) = 0;
    // Sets the current-floor ring's look and the queue strip's current-floor icon.
    virtual void UpdateCurrentFloorProgressAndIcon(int index) = 0;
    // Fills the current-floor ring to falledBlocks / count.
    virtual void FillCurrentFloorProgress(int falledBlocks, int count) = 0;
    // Screen position of a resource counter, where resource pickups fly to.
    virtual glm::vec2 GetCounterPos(int index) = 0;
    // Screen position of the coin counter icon, where world coins fly to.
    virtual glm::vec2 GetPointsCounterPos() = 0;
    // The player started or stopped holding the screen: the display shows the faster building.
    virtual void HoldOn() = 0;
    virtual void HoldOff() = 0;
    // Floating texts at a screen point: a coin amount, a resource amount of type `index`.
    virtual void ShowCointText(glm::vec2 screenPoint, double value) = 0;
    virtual void ShowResourceText(glm::vec2 screenPoint, double value, int index) = 0;

    // Starts the floor-built texts.
    virtual void EndOfTheLevel(int floor, const std::string& tiersKey, const std::string& layout,
                               const std::string& tierName) = 0;
    // Starts the evolve text of a type with the new tier's name.
    virtual void Evolve(int index, const std::string& tierName, const std::string& tiersKey) = 0;
    // Shows a newly opened type's resource counter and, above type 0, its banner.
    virtual void FirstOpen(int index, TypeFloor* type, double multiplier) = 0;

    // Toasts: "not_enough_coins", "queue_full".
    virtual void ShowNotEnoughCoins() = 0;
    virtual void ShowFullFloorsQueue() = 0;
    // Toast naming the short resource with the amount held and the amount needed.
    virtual void ShowNotEnoughResources(int index, double held, double needed) = 0;

    // --- rewards ---
    // Lets reward icons fly from a screen point to the coin or gem counter (resource icons to the
    // counters of `resources` when given) and calls `arrived` once, 1.2 seconds after the first
    // icon starts; the caller credits the reward there.
    virtual void PullCoins(glm::vec2 from, const std::vector<int>* resources, std::function<void()> arrived,
                           PullCoinType type) = 0;
    // Shows the gem balance on the gem counter.
    virtual void UpdateHard(int hard) = 0;

    // --- milestone progress bar and popup ---
    // Shows milestone `order`'s icon as the progress bar's next goal.
    virtual void SetNextGlobalProgressIcon(int order) = 0;
    // Shows landmark icon `index` on the progress bar at the fraction `height` of the milestone.
    virtual void ShowNextLandmark(int index, float height) = 0;
    // Hides the landmark icon of the progress bar.
    virtual void HideLandmarkIcon() = 0;
    // Draws the landmark dashes on the progress bar at the given fractions.
    virtual void UpdateLandmarks(const std::vector<float>& heights) = 0;
    // Sets the progress bar's fill and its floors-left-until-milestone text.
    virtual void SetGlobalProgress(float progress, int floors, int milestoneId) = 0;
    // Hides the progress bar for good and moves the map button back to its own place.
    virtual void HideGlobalProgress() = 0;
    // Brings the progress bar back after HideGlobalProgress and docks the map button onto it.
    virtual void ShowForeverGlobalProgress() = 0;
    // Shows the floors left to the next landmark.
    virtual void ShowNextLandmarkText(int floors) = 0;
    // Queues the milestone or landmark popup; closing it calls `closed` once with the screen point
    // of its reward text, from where the reward flies.
    virtual void ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone,
                                            std::function<void(glm::vec2)> closed) = 0;
    virtual void ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> closed) = 0;

    // --- tap challenge ---
    // The upgrades menu, the build menu or the map screen is shown, or the bottom panel is moving.
    virtual bool AreUpgradesOrMapOrBuildMenusShown() = 0;
    // Hides the screen's controls (clearing the held and speed looks) for the challenge; Off shows them again.
    virtual void TapChallengeOn() = 0;
    virtual void TapChallengeOff() = 0;
    // Shows the challenge's announcement.
    virtual void ShowTapChallengeAnnounce() = 0;
    // Shows the tap progress with a countdown of `time` seconds that starts after `delay` seconds.
    virtual void ShowTapProgress(float time, float delay) = 0;
    // Fills the tap progress to `progress` (0 to 1).
    virtual void SetTapProgress(float progress) = 0;
    // Hides the tap progress and stops its countdown.
    virtual void HideTapProgress() = 0;
    // Seconds the tap progress's countdown has counted.
    virtual float GetTapProgressEllapsedTime() = 0;
    // Hides the tapping hand and shows it again after `delay` seconds unless called again.
    virtual void ShowTapHint(float delay) = 0;
    // Stops the hint countdown and hides the hand.
    virtual void HideTapHint() = 0;
    // Starts and stops the celebration behind a popup.
    virtual void ShowParticlesPopup() = 0;
    virtual void HideParticlesPopup() = 0;
    // Queues the challenge's end popup; its upper button calls `top`, its lower `bottom`, each
    // with the button's screen position. `character` is null when the challenge gives none.
    virtual void ShowTapChallengeEndPopup(bool win, double reward, std::shared_ptr<const CharacterInfo> character,
                                          int level, std::function<void(glm::vec2)> top,
                                          std::function<void(glm::vec2)> bottom) = 0;
    // Hides the challenge's end popup.
    virtual void HideTapChallengeEndPopup() = 0;

    // --- location loading, offline earnings and the shop ---
    // The displays below have default bodies that show nothing, so a display without them (a
    // test's, one still being built) needs no code for them.
    // Scroll mode: the screen's interface slides away or back (the view button stays when
    // withEye is false), and the view button shows its picture with a counter (0: none).
    virtual void HideScreenUI(bool /*withEye*/) {}
    virtual void ShowScreenUI(bool /*withEye*/) {}
    virtual void SetScrollIcon(ScrollIcon /*icon*/, int /*counter*/) {}
    // The block material of the open location, for the sample blocks the display shows.
    virtual void UpdateBlocksMaterial(const std::shared_ptr<engine::Material>& /*material*/) {}
    // The map screen's buttons: which location is the current one (0 the Earth, 1 the Moon), the
    // Moon's button with its text, enabled or not and in which colour, and the map button's badge.
    enum class MapButtonSprite { BLUE, GREEN };
    virtual void MarkMapLocation(int /*location*/) {}
    virtual void ShowMoonButton(const std::string& /*text*/, bool /*enabled*/, MapButtonSprite /*sprite*/) {}
    virtual void ShowMapAlert() {}
    virtual void HideMapAlert() {}
    // The map screen is built from the save when a game loads (a game loaded again only recolours
    // its milestones), closed at once when the location changes, and a reached milestone's marker
    // turns coloured.
    virtual void InitMap(const SettingsV2& /*settings*/) {}
    virtual void HideMapImmediately() {}
    virtual void UnlockMapMilestone(int /*milestoneId*/) {}
    // Empties the queue strip and hides the resource counters before a location is loaded.
    virtual void Reset() {}
    // The loading screen, shown while the time is asked for.
    virtual void ShowLoading() {}
    virtual void HideLoading() {}
    // Starts the tutorial at a step of `tutorialStepsAll`.
    virtual void StartTutorial(int /*tutorialSteps*/, int /*tutorialStepsAll*/) {}
    // Opens the offline-earnings offer of coins and resources, with the gems claim's multiplier;
    // `claim` gets the player's choice and the screen point the reward flies from, and answers
    // false when the choice was refused (too few gems) and the offer stays open.
    virtual void ShowOfflineProgress(double /*totalMoney*/, const Amounts& /*resources*/, int /*gemsMult*/,
                                     std::function<bool(OfflineProgress::ClickAction, glm::vec2)> /*claim*/) {}
    virtual void HideOfflineProgress() {}
    // The shop: where its last pressed item is, closing it, and the boost-bought message.
    virtual glm::vec2 GetLastShopClickedItemPosition() { return {}; }
    // The objects of the fast-build buttons shown with an open type, left to right; the tutorial
    // points at them.
    virtual std::vector<engine::GameObject*> GetFloorTypes() { return {}; }
    virtual void CloseShop() {}
    virtual void ShowBoostActivated() {}

    // --- timed boosts and the drone ---
    // The speed button: its offered look, its running look with a countdown of `seconds`, and the
    // countdown frozen under an overlay; SpeedOn and SpeedOff show the four-times speed's effects.
    virtual void ShowSpeedButton() {}
    virtual void DisableSpeedButtonAndSetTimer(float /*seconds*/) {}
    virtual void PauseSpeedButton() {}
    virtual void ResumeSpeedButton() {}
    virtual void SpeedOn() {}
    virtual void SpeedOff() {}
    // The hold-manager button, the same way.
    virtual void ShowHoldManagerButton() {}
    virtual void ActivateHoldManager(float /*seconds*/) {}
    virtual void PauseHoldManagerButton() {}
    virtual void ResumeHoldManagerButton() {}
    // The double speed's time label.
    virtual void ShowDoubleSpeedTimer() {}
    virtual void HideDoubleSpeedTimer() {}
    // Puts the drone's light sprites over its propellers, late in every frame; the sprites
    // themselves (at least four: two flickering front lights, two blinking back lights).
    // No propellers: the drone has gone, and its lights with it.
    virtual void DroneLights(const std::vector<engine::GameObject*>& /*propellers*/) {}
    virtual std::vector<engine::GameObject*> DroneLightSprites() { return {}; }
    // The camera the drone is seen through (null: the main camera); a scene that shows the drone
    // through its own camera sets it and then sets it back.
    virtual void SetDroneCamera(engine::Camera* /*camera*/) {}
    // The free drone reward's rising text at a screen point.
    virtual void ShowFreeDroneCoins(glm::vec2 /*position*/, double /*reward*/) {}

    // --- platform popups ---
    // The consent question, shown over everything, not through the popup queue; `accepted` hears
    // the player's answer.
    virtual void ShowConsentPopup(std::function<void(bool)> /*accepted*/) {}
    // The rate-us popup, through the popup queue.
    virtual void ShowAndroidReviewUsPopup() {}
};

}  // namespace game
