/*
 * Turns the game's calls to its display into text that a test can compare, kept in one list so
 * that the order between different calls can be checked too. Some values go to fields of their own
 * instead, such as the points, the tap progress and the floor fill. Callbacks handed over with
 * flights and popups are stored, and nothing happens until the test runs them through LandFlights,
 * ClosePopup or the tap popup fields. The odd floor popup is the exception: it is answered at
 * once.
 */
#pragma once

#include <functional>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/TypeFloor.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/OddFloor.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/UIController.h"

namespace game {

// A heads-up display that records each call as "Name(args)" and registers itself while it lives.
// Calls that are made on every coin change are counted instead, to keep the record readable.
class RecordingUi : public UIController {
public:
    // A build button whose click is handed to whatever function the test puts in onClick; without
    // one, a click does nothing.
    struct Button : FastNewFloor {
        std::function<void(AddToQueueSource)> onClick;
        void Click(AddToQueueSource source) override {
            if (onClick) onClick(source);
        }
    };

    RecordingUi() { Controller::ui = this; }
    // Clears the pointer without checking who is registered, so a second display must not be
    // created while this one lives.
    ~RecordingUi() override { Controller::ui = nullptr; }
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    // The record itself, oldest call first. A test may clear it to look only at what follows.
    std::vector<std::string> calls;
    double shownPoints = 0;
    // Counts the UpdatePoints calls, which leave no entry in calls.
    int pointUpdates = 0;
    FastSlots fastSlots{};
    // One button for each slot from 0 to 4, returned by address from GetFastFloorByIndex, so the
    // pointers last as long as this object.
    std::array<Button, 5> buttons;
    // Decides the answer to ShowOddFloorPopup. When false, the popup is still recorded but its
    // confirm action is dropped.
    bool acceptOddFloor = true;
    engine::Camera* droneCamera = nullptr;  // what SetDroneCamera last said

    // Compares the whole text, arguments included: after UpdateCanBuy for index 2,
    // Has("UpdateCanBuy(2)") is true and Has("UpdateCanBuy") is false.
    bool Has(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call) return true;
        }
        return false;
    }
    // Counts the calls that start with the prefix, so the arguments can be left out. Names that
    // share a beginning are counted together: "UpdateResource" also finds "UpdateResources", while
    // "UpdateResource(" does not.
    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can only match at the very start of the text, and the comparison
        // adds 1 or 0.
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

    void UpdatePoints(double points) override {
        shownPoints = points;
        ++pointUpdates;
    }
    void UpdateResource(int index, double amount, const Amounts&) override {
        // Index 2 with an amount of 1.50 gives "UpdateResource(2,1.5)".
        calls.push_back("UpdateResource(" + std::to_string(index) + "," + Num(amount) + ")");
    }
    void UpdateResources(const Amounts&) override { calls.push_back("UpdateResources"); }
    void UpdateTypes(const Types&, const Amounts&, double) override { calls.push_back("UpdateTypes"); }
    void UpdateCanBuy(const Amounts&, const Types&) override { calls.push_back("UpdateCanBuy"); }
    void UpdateCanBuy(int index, const Amounts&, const Types&) override {
        calls.push_back("UpdateCanBuy(" + std::to_string(index) + ")");
    }
    void UpdateCanUpgrade() override {}
    void UpdateNextForUnlock(TypeFloor* type) override {
        // A null type is a valid argument here and is written as "null".
        calls.push_back("UpdateNextForUnlock(" + (type ? std::to_string(type->index) : std::string("null")) + ")");
    }
    void UpdateFastUpgrade(TypeFloor*, double, bool) override {}
    void ChangeFastBuildButtons(const FastSlots& slots) override {
        // Keeps the slots as last set; the record only says that they changed.
        fastSlots = slots;
        calls.push_back("ChangeFastBuildButtons");
    }
    // at() throws std::out_of_range for a slot outside 0 to 4, so a wrong index fails the test
    // instead of reading past the array.
    FastNewFloor* GetFastFloorByIndex(int slot) override { return &buttons.at(slot); }
    void ShowHintToBuild(int slot) override { calls.push_back("ShowHintToBuild(" + std::to_string(slot) + ")"); }
    void AddToFloorsQueue(int index, engine::GameObject*, bool) override {
        calls.push_back("AddToFloorsQueue(" + std::to_string(index) + ")");
    }
    void AddAsFirstToFloorsQueue(const OddFloor& odd) override { calls.push_back("AddAsFirstToFloorsQueue(" + odd.layout + ")"); }
    void ShowOddFloorPopup(const OddFloor&, std::function<void()> confirm) override {
        calls.push_back("ShowOddFloorPopup");
        // Runs inside the call, after the popup is recorded, so whatever confirming causes comes
        // later in calls. The function must not be empty when acceptOddFloor is true.
        if (acceptOddFloor) confirm();
    }
    void RemoveFirstFromTheQueue() override { calls.push_back("RemoveFirstFromTheQueue"); }
    void SetLevelsCounter(int count) override { calls.push_back("SetLevelsCounter(" + std::to_string(count) + ")"); }
    void UpdateCurrentFloorProgress(int index) override {
        calls.push_back("UpdateCurrentFloorProgress(" + std::to_string(index) + ")");
    }
    void UpdateCurrentFloorProgressAndIcon(int index) override {
        calls.push_back("UpdateCurrentFloorProgressAndIcon(" + std::to_string(index) + ")");
    }
    void FillCurrentFloorProgress(int falled, int count) override {
        // Only the latest fill is kept, outside calls: 3 of 8 becomes "3/8".
        lastFill = std::to_string(falled) + "/" + std::to_string(count);
    }
    // Gives each resource its own point, for example (200, 50) for index 2, so a test can tell
    // from a position which counter was meant.
    glm::vec2 GetCounterPos(int index) override { return {100.0f * index, 50.0f}; }
    glm::vec2 GetPointsCounterPos() override { return {10.0f, 900.0f}; }
    void HoldOn() override { calls.push_back("HoldOn"); }
    void HoldOff() override { calls.push_back("HoldOff"); }
    void ShowCointText(glm::vec2, double value) override { calls.push_back("ShowCointText(" + Num(value) + ")"); }
    void ShowResourceText(glm::vec2, double value, int index) override {
        calls.push_back("ShowResourceText(" + Num(value) + "," + std::to_string(index) + ")");
    }
    void EndOfTheLevel(int floor, const std::string& key, const std::string& layout, const std::string& tier) override {
        calls.push_back("EndOfTheLevel(" + std::to_string(floor) + "," + key + "," + layout + "," + tier + ")");
    }
    void Evolve(int index, const std::string& tierName, const std::string&) override {
        calls.push_back("Evolve(" + std::to_string(index) + "," + tierName + ")");
    }
    // The banner needs the type it announces; one handed none, or another type, says so.
    void FirstOpen(int index, TypeFloor* type, double) override {
        // The null check comes first, so a missing type is reported in the record instead of being
        // dereferenced.
        bool itself = type && type->index == index;
        calls.push_back("FirstOpen(" + std::to_string(index) + (itself ? ")" : ", without the type)"));
    }
    void ShowNotEnoughCoins() override { calls.push_back("ShowNotEnoughCoins"); }
    void ShowFullFloorsQueue() override { calls.push_back("ShowFullFloorsQueue"); }
    void ShowNotEnoughResources(int index, double held, double needed) override {
        calls.push_back("ShowNotEnoughResources(" + std::to_string(index) + "," + Num(held) + "," + Num(needed) + ")");
    }

    // Reward flights: recorded, and their arrival actions kept for the test to run.
    void PullCoins(glm::vec2, const std::vector<int>*, std::function<void()> arrived, PullCoinType type) override {
        // Any type other than HARD is written as COIN.
        calls.push_back(std::string("PullCoins(") + (type == PullCoinType::HARD ? "HARD" : "COIN") + ")");
        flights.push_back(std::move(arrived));
    }
    void UpdateHard(int hard) override { calls.push_back("UpdateHard(" + std::to_string(hard) + ")"); }
    // Lands every flight still in the air, in the order they started.
    void LandFlights() {
        // The list is swapped out before anything runs, because an arrival may start a new flight.
        // That one goes into the emptied flights and waits for the next LandFlights, and the loop
        // here is not disturbed by a growing vector.
        std::vector<std::function<void()>> landing;
        landing.swap(flights);
        for (auto& arrived : landing) {
            if (arrived) arrived();
        }
    }

    // --- milestone progress bar and popup ---
    // Popups wait here, oldest first, for the test to close them.
    std::vector<std::function<void(glm::vec2)>> popups;
    void SetNextGlobalProgressIcon(int order) override {
        calls.push_back("SetNextGlobalProgressIcon(" + std::to_string(order) + ")");
    }
    void ShowNextLandmark(int index, float height) override {
        calls.push_back("ShowNextLandmark(" + std::to_string(index) + "," + Num(height) + ")");
    }
    void HideLandmarkIcon() override { calls.push_back("HideLandmarkIcon"); }
    void UpdateLandmarks(const std::vector<float>& heights) override {
        std::string list;
        // The comma is put before every height but the first: 10 and 25.5 give
        // "UpdateLandmarks(10,25.5)", and no heights give "UpdateLandmarks()".
        for (float h : heights) list += (list.empty() ? "" : ",") + Num(h);
        calls.push_back("UpdateLandmarks(" + list + ")");
    }
    void SetGlobalProgress(float progress, int floors, int milestoneId) override {
        calls.push_back("SetGlobalProgress(" + Num(progress) + "," + std::to_string(floors) + "," +
                        std::to_string(milestoneId) + ")");
    }
    void HideGlobalProgress() override { calls.push_back("HideGlobalProgress"); }
    void ShowForeverGlobalProgress() override { calls.push_back("ShowForeverGlobalProgress"); }
    void MarkMapLocation(int location) override { calls.push_back("MarkMapLocation(" + std::to_string(location) + ")"); }
    void ShowMoonButton(const std::string& text, bool enabled, MapButtonSprite sprite) override {
        // The arguments are parted by a comma and a space here, unlike in the other entries, and a
        // text to compare must match that.
        calls.push_back("ShowMoonButton(" + text + ", " + (enabled ? "enabled" : "disabled") + ", " +
                        (sprite == MapButtonSprite::BLUE ? "BLUE" : "GREEN") + ")");
    }
    void ShowMapAlert() override { calls.push_back("ShowMapAlert"); }
    void HideMapAlert() override { calls.push_back("HideMapAlert"); }
    void ShowNextLandmarkText(int floors) override {
        calls.push_back("ShowNextLandmarkText(" + std::to_string(floors) + ")");
    }
    // Both overloads write the same name with just an id and queue in the same popups, so
    // milestone 3 and landmark 3 look alike in the record.
    void ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone,
                                    std::function<void(glm::vec2)> closed) override {
        calls.push_back("ShowMilestoneLandmarkPopup(" + std::to_string(milestone.id) + ")");
        popups.push_back(std::move(closed));
    }
    void ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> closed) override {
        calls.push_back("ShowMilestoneLandmarkPopup(" + std::to_string(landmark.id) + ")");
        popups.push_back(std::move(closed));
    }
    // The player closes the oldest popup.
    void ClosePopup() {
        // A popup must be open, since front() on an empty vector is undefined. The callback is
        // moved out and its entry erased before it runs, so it can open another popup, which joins
        // the end of the queue.
        auto closed = std::move(popups.front());
        popups.erase(popups.begin());
        if (closed) closed({540.0f, 1200.0f});
    }

    // --- tap challenge ---
    // The menus the start of a challenge waits for; the countdown's counted seconds; the end
    // popup's buttons, kept so a test can press them.
    bool menusShown = false;
    // Set by the test and returned by GetTapProgressEllapsedTime; no call here moves it forward.
    float tapElapsed = 0;
    // Each value given to SetTapProgress, in order and kept out of calls.
    std::vector<float> tapProgress;
    // Both are replaced by each new end popup and stay set after it is hidden. They are empty
    // until the first one, so a test must not call them before that.
    std::function<void(glm::vec2)> tapPopupTop;
    std::function<void(glm::vec2)> tapPopupBottom;
    bool AreUpgradesOrMapOrBuildMenusShown() override { return menusShown; }
    void TapChallengeOn() override { calls.push_back("TapChallengeOn"); }
    void TapChallengeOff() override { calls.push_back("TapChallengeOff"); }
    void ShowTapChallengeAnnounce() override { calls.push_back("ShowTapChallengeAnnounce"); }
    void ShowTapProgress(float time, float delay) override {
        calls.push_back("ShowTapProgress(" + Num(time) + "," + Num(delay) + ")");
    }
    void SetTapProgress(float progress) override { tapProgress.push_back(progress); }
    void HideTapProgress() override { calls.push_back("HideTapProgress"); }
    float GetTapProgressEllapsedTime() override { return tapElapsed; }
    void ShowTapHint(float delay) override { calls.push_back("ShowTapHint(" + Num(delay) + ")"); }
    void HideTapHint() override { calls.push_back("HideTapHint"); }
    void ShowParticlesPopup() override { calls.push_back("ShowParticlesPopup"); }
    void HideParticlesPopup() override { calls.push_back("HideParticlesPopup"); }
    void ShowTapChallengeEndPopup(bool win, double reward, std::shared_ptr<const CharacterInfo> character, int level,
                                  std::function<void(glm::vec2)> top, std::function<void(glm::vec2)> bottom) override {
        // A win worth 250 at level 4 without a character reads
        // "ShowTapChallengeEndPopup(win,250,none,4)".
        calls.push_back(std::string("ShowTapChallengeEndPopup(") + (win ? "win" : "loss") + "," + Num(reward) + "," +
                        (character ? character->name : std::string("none")) + "," + std::to_string(level) + ")");
        tapPopupTop = std::move(top);
        tapPopupBottom = std::move(bottom);
    }
    void HideTapChallengeEndPopup() override { calls.push_back("HideTapChallengeEndPopup"); }

    void ShowSpeedButton() override { calls.push_back("ShowSpeedButton"); }
    void DisableSpeedButtonAndSetTimer(float seconds) override {
        calls.push_back("DisableSpeedButtonAndSetTimer(" + Num(seconds) + ")");
    }
    void PauseSpeedButton() override { calls.push_back("PauseSpeedButton"); }
    void ResumeSpeedButton() override { calls.push_back("ResumeSpeedButton"); }
    void SpeedOn() override { calls.push_back("SpeedOn"); }
    void SpeedOff() override { calls.push_back("SpeedOff"); }
    void ShowHoldManagerButton() override { calls.push_back("ShowHoldManagerButton"); }
    void ActivateHoldManager(float seconds) override { calls.push_back("ActivateHoldManager(" + Num(seconds) + ")"); }
    void PauseHoldManagerButton() override { calls.push_back("PauseHoldManagerButton"); }
    void ResumeHoldManagerButton() override { calls.push_back("ResumeHoldManagerButton"); }
    void ShowDoubleSpeedTimer() override { calls.push_back("ShowDoubleSpeedTimer"); }
    void HideDoubleSpeedTimer() override { calls.push_back("HideDoubleSpeedTimer"); }
    void ShowFreeDroneCoins(glm::vec2, double reward) override { calls.push_back("ShowFreeDroneCoins(" + Num(reward) + ")"); }
    // Kept as a plain pointer and not recorded in calls; the camera is not owned.
    void SetDroneCamera(engine::Camera* camera) override { droneCamera = camera; }

    // Empty until FillCurrentFloorProgress is first called.
    std::string lastFill;
    // Arrival actions not yet run, oldest first. An empty one is stored too and skipped on
    // landing.
    std::vector<std::function<void()>> flights;

private:
    // Writes a number as short as it goes, so expected texts stay simple. std::to_string gives six
    // decimals: 2.5 becomes "2.500000" and then "2.5", and 100 becomes "100.000000", "100." and
    // then "100". The point keeps the zeros of a whole number from being stripped. Rounding to six
    // decimals also hides float noise, so 0.1f reads "0.1", but a value such as 0.0000001 reads
    // "0".
    static std::string Num(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

}  // namespace game
