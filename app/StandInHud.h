#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/StandInMilestoneBar.h"
#include "app/StandInOfflineOffer.h"
#include "app/StandInTapChallenge.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/UIController.h"

namespace engine {
class Text;
}

namespace app {

// The heads-up display until the real one exists: it keeps what the game pushes (coins, floor
// count, queue, fast-build slots), draws it as text over the building, and reports toasts and
// floor texts to the log, so a player and a maintainer can follow a run. It registers itself as
// the game's display.
class StandInHud : public engine::Component, public game::UIController {
public:
    static constexpr float TOAST_SECONDS = 2.5f;
    static constexpr float FLIGHT_SECONDS = 1.2f;  // from the first icon's start to the credit

    StandInHud();
    ~StandInHud() override;

    void Start() override;
    // Redraws the texts once late in the frame, after everything the frame pushed.
    void LateUpdate() override;

    double points = 0;
    int floor = 0;
    std::vector<int> queue;
    FastSlots fastSlots{};
    std::string lastToast;
    bool holding = false;

    void UpdatePoints(double value) override { points = value; }
    void UpdateResource(int, double, const Amounts&) override {}
    void UpdateResources(const Amounts&) override {}
    void UpdateTypes(const Types&, const Amounts&, double) override {}
    void UpdateCanBuy(const Amounts&, const Types&) override {}
    void UpdateCanBuy(int, const Amounts&, const Types&) override {}
    void UpdateCanUpgrade() override {}
    void UpdateNextForUnlock(game::TypeFloor*) override {}
    void UpdateFastUpgrade(game::TypeFloor*, double, bool) override {}
    void ChangeFastBuildButtons(const FastSlots& slots) override { fastSlots = slots; }
    game::FastNewFloor* GetFastFloorByIndex(int slot) override;
    void ShowHintToBuild(int slot) override;
    void AddToFloorsQueue(int index, engine::GameObject*, bool) override { queue.push_back(index); }
    void AddAsFirstToFloorsQueue(const game::OddFloor&) override { queue.insert(queue.begin(), -2); }
    void ShowOddFloorPopup(const game::OddFloor&, std::function<void()>) override {}
    void RemoveFirstFromTheQueue() override;
    void Reset() override { queue.clear(); }
    // The stand-in has no tutorial to show: every step still to do counts as done at once, as the
    // tutorial would report it (the first one arms the autosave of a new game).
    void StartTutorial(int tutorialSteps, int tutorialStepsAll) override;

    // --- loading screen and the offline-earnings offer ---
    // Their display, a component on this object made on first use.
    StandInOfflineOffer& OfflineOffer() {
        auto* shown = GetGameObject().GetComponent<StandInOfflineOffer>();
        return shown ? *shown : *GetGameObject().AddComponent<StandInOfflineOffer>();
    }
    void ShowLoading() override { OfflineOffer().SetLoading(true); }
    void HideLoading() override { OfflineOffer().SetLoading(false); }
    void ShowOfflineProgress(double totalMoney, const Amounts& resources, int gemsMult,
                             std::function<bool(game::OfflineProgress::ClickAction, glm::vec2)> claim) override {
        OfflineOffer().Show(totalMoney, resources, gemsMult, std::move(claim));
    }
    void HideOfflineProgress() override { OfflineOffer().Hide(); }
    void SetLevelsCounter(int count) override { floor = count; }
    void UpdateCurrentFloorProgress(int) override {}
    void UpdateCurrentFloorProgressAndIcon(int) override {}
    void FillCurrentFloorProgress(int, int) override {}
    glm::vec2 GetCounterPos(int index) override;
    glm::vec2 GetPointsCounterPos() override { return {80.0f, 940.0f}; }
    void HoldOn() override { holding = true; }
    void HoldOff() override { holding = false; }
    void ShowCointText(glm::vec2, double) override {}
    void ShowResourceText(glm::vec2, double, int) override {}
    void EndOfTheLevel(int floor, const std::string& tiersKey, const std::string& layout,
                       const std::string& tierName) override;
    void Evolve(int index, const std::string& tierName, const std::string&) override;
    void FirstOpen(int index, game::TypeFloor*, double) override;
    void ShowNotEnoughCoins() override { Toast("not_enough_coins"); }
    void ShowFullFloorsQueue() override { Toast("queue_full"); }
    void ShowNotEnoughResources(int index, double held, double needed) override;
    void PullCoins(glm::vec2 from, const std::vector<int>* resources, std::function<void()> arrived,
                   game::PullCoinType type) override;
    void UpdateHard(int hard) override { gems = hard; }

    int gems = 0;

    // --- milestone progress bar and popup ---
    // The bar's display, a component on this object made on first use.
    StandInMilestoneBar& MilestoneBar() {
        auto* shown = GetGameObject().GetComponent<StandInMilestoneBar>();
        return shown ? *shown : *GetGameObject().AddComponent<StandInMilestoneBar>();
    }
    void SetNextGlobalProgressIcon(int) override {}  // the line names the milestone itself
    void ShowNextLandmark(int index, float) override { MilestoneBar().ShowLandmark(index); }
    void HideLandmarkIcon() override { MilestoneBar().HideLandmark(); }
    void UpdateLandmarks(const std::vector<float>&) override {}
    void SetGlobalProgress(float progress, int floors, int milestoneId) override {
        MilestoneBar().SetProgress(progress, floors, milestoneId);
    }
    void HideGlobalProgress() override { MilestoneBar().Hide(); }
    void ShowNextLandmarkText(int floors) override { MilestoneBar().SetLandmarkFloors(floors); }
    void ShowMilestoneLandmarkPopup(const game::Milestones::Milestone& milestone,
                                    std::function<void(glm::vec2)> closed) override {
        MilestoneBar().QueuePopup(milestone, std::move(closed));
    }
    void ShowMilestoneLandmarkPopup(const game::Landmark& landmark, std::function<void(glm::vec2)> closed) override {
        MilestoneBar().QueuePopup(landmark, std::move(closed));
    }

    // --- tap challenge ---
    // The challenge's display, a component on this object made on first use.
    StandInTapChallenge& TapChallenge() {
        auto* shown = GetGameObject().GetComponent<StandInTapChallenge>();
        return shown ? *shown : *GetGameObject().AddComponent<StandInTapChallenge>();
    }
    bool AreUpgradesOrMapOrBuildMenusShown() override { return false; }  // the stand-in has no menus
    void TapChallengeOn() override {
        holding = false;
        TapChallenge().On();
    }
    void TapChallengeOff() override { TapChallenge().Off(); }
    void ShowTapChallengeAnnounce() override { TapChallenge().ShowAnnounce(); }
    void ShowTapProgress(float time, float delay) override { TapChallenge().ShowProgress(time, delay); }
    void SetTapProgress(float progress) override { TapChallenge().SetProgress(progress); }
    void HideTapProgress() override { TapChallenge().HideProgress(); }
    float GetTapProgressEllapsedTime() override { return TapChallenge().EllapsedTime(); }
    void ShowTapHint(float delay) override { TapChallenge().ShowHint(delay); }
    void HideTapHint() override { TapChallenge().HideHint(); }
    void ShowParticlesPopup() override { TapChallenge().ShowParticles(); }
    void HideParticlesPopup() override { TapChallenge().HideParticles(); }
    void ShowTapChallengeEndPopup(bool win, double reward, std::shared_ptr<const game::CharacterInfo> character,
                                  int level, std::function<void(glm::vec2)> top,
                                  std::function<void(glm::vec2)> bottom) override {
        TapChallenge().ShowEndPopup(win, reward, std::move(character), level, std::move(top), std::move(bottom));
    }
    void HideTapChallengeEndPopup() override { TapChallenge().HideEndPopup(); }

private:
    std::array<std::unique_ptr<game::FastNewFloor>, 5> buttons;
    engine::Text* counters = nullptr;
    engine::Text* toast = nullptr;
    float toastTime = 0;
    // Reward flights on their way to a counter: seconds left and what their arrival credits.
    struct Flight {
        float left;
        std::function<void()> arrived;
    };
    std::vector<Flight> flights;

    void LandFlights();

    void Toast(const std::string& key);
    engine::Text* AddText(engine::GameObject& canvas, const char* name, glm::vec2 anchor, glm::vec2 position,
                          float size);
    std::string CountersText() const;
};

}  // namespace app
