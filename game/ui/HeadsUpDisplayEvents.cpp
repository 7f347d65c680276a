// The moments of the heads-up display: floating texts and bursts, the floor lines, a newly opened
// type, toasts, the holding and speed looks, the slide of the screen's controls and the height bar.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/construction/Pool.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/SoundController.h"
#include "game/ui/Announce.h"
#include "game/ui/FloorTexts.h"
#include "game/ui/GlobalProgress.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/NewFloorType.h"
#include "game/ui/NotEnoughPopup.h"
#include "game/ui/ResourceRow.h"
#include "game/ui/RewardBurst.h"
#include "game/ui/TextPoint.h"

namespace game {

// Turns passing events of the game into calls on the display's widgets and slides the screen's
// controls away and back. Coin and resource gains both end in ShowTextPoint, which takes a text
// from the pool, places and fills it, and only then activates it, so it does not appear with old
// contents. HideScreenUI and ShowScreenUI are a pair built on Slide, whose tween of the bottom
// controls is kept so that the menu check can see movement. The height bar's calls go to
// globalProgress, and removing or restoring the bar also moves the map button.
void HeadsUpDisplay::ShowTextPoint(glm::vec2 screenPoint, double value, int sprite) {
    TextPoint* text = textPointPool->GetCubeFromPool();
    text->GetComponent<engine::RectTransform>()->SetPosition(glm::vec3(screenPoint, 0.0f));
    text->Setup(value, sprite);
    text->GetGameObject().SetActive(true);
}

void HeadsUpDisplay::ShowCointText(glm::vec2 screenPoint, double value) { ShowTextPoint(screenPoint, value, -1); }

void HeadsUpDisplay::ShowResourceText(glm::vec2 screenPoint, double value, int index) {
    ShowTextPoint(screenPoint, value, index);
}

void HeadsUpDisplay::PullCoins(glm::vec2 from, const std::vector<int>* set, std::function<void()> arrived,
                               PullCoinType type) {
    rewardBurst->PullCoins(from, set, std::move(arrived), type);
}

void HeadsUpDisplay::EndOfTheLevel(int floor, const std::string& tiersKey, const std::string& layout,
                                   const std::string& tierName) {
    floorTexts->EndOfTheLevel(floor, tiersKey, layout, tierName);
}

void HeadsUpDisplay::Evolve(int index, const std::string& tierName, const std::string& tiersKey) {
    floorTexts->Evolve(index, tierName, tiersKey);
}

// Reveals the counter of a newly opened type and, for types that have an announcement, plays it
// with its sound.
void HeadsUpDisplay::FirstOpen(int index, TypeFloor* type, double multiplier) {
    // The index picks an item of the row below, so one outside the row is ignored.
    if (index < 0 || index >= ResourceRow::COUNT) return;
    resources->Item(index).Show();
    resources->SetResourcesCount(index);
    // Index 0, indexes from TYPES up and a null type get their counter but no announcement and no
    // sound.
    if (index == 0 || index >= InterfaceSprites::TYPES || !type) return;
    // The amount announced is for a whole floor, not a block: at 2 per block and a multiplier of 3
    // it is 6 times BLOCKS_PER_FLOOR, shortened by ToKMB.
    newFloorType->StartAnim(InterfaceSprites::Floor(index).big, Controller::localization->GetTypeName(index),
                            colors[static_cast<size_t>(index)], colorsBack[static_cast<size_t>(index)], index,
                            Extensions::ToKMB(type->moneyPerBlock * multiplier * TypeFloor::BLOCKS_PER_FLOOR));
    if (Controller::sound) Controller::sound->PlayBigUnlock();
}

void HeadsUpDisplay::ShowNotEnoughCoins() { notEnoughPopup->ShowCoins(); }

void HeadsUpDisplay::ShowFullFloorsQueue() { notEnoughPopup->ShowQueue(); }

void HeadsUpDisplay::ShowBoostActivated() { notEnoughPopup->ShowBoostActivated(); }

void HeadsUpDisplay::ShowNotEnoughResources(int index, double held, double needed) {
    notEnoughPopup->ShowResources(index, held, needed);
}

void HeadsUpDisplay::HoldOn() {
    // The height bar is hidden for as long as the hold lasts; HoldOff undoes both steps.
    isHold = true;
    globalProgress->Hide();
}

void HeadsUpDisplay::HoldOff() {
    isHold = false;
    globalProgress->Show();
}

// --- the slide of the screen's controls ---

void HeadsUpDisplay::Slide(engine::RectTransform* control, bool xAxis, float to, bool hiding) {
    // A control that was not bound is skipped, so callers need not check.
    if (!control) return;
    engine::RectTransform* rect = control;
    // The move takes half a second to an absolute anchored coordinate. Leaving controls slow to a
    // stop, while returning ones run slightly past their place and settle back.
    engine::Tween tween =
        engine::Tween::To<float>([rect, xAxis] { return xAxis ? rect->AnchoredPosition().x : rect->AnchoredPosition().y; },
                                 [rect, xAxis](const float& value) {
                                     // The position is read afresh at each step and one axis
                                     // replaced, so a change made to the other axis meanwhile is
                                     // kept.
                                     glm::vec2 at = rect->AnchoredPosition();
                                     (xAxis ? at.x : at.y) = value;
                                     rect->SetAnchoredPosition(at);
                                 },
                                 to, 0.5f)
            .SetEase(hiding ? engine::Ease::OUT_CUBIC : engine::Ease::OUT_BACK)
            .SetTarget(&control->GetGameObject());
    // Only the bottom controls' tween is remembered, for AreUpgradesOrMapOrBuildMenusShown.
    if (control == bottom) bottomTween = tween;
}

// The menu buttons' column moves as one, by the 220 units that take its buttons' centres from 110
// inside the right edge to 110 beyond it. The view button stays unless asked: in scroll mode it is
// the way out.
void HeadsUpDisplay::HideScreenUI(bool withEye) {
    // The targets are end positions, not offsets, so hiding twice does not push a control further
    // out.
    Slide(bottom, false, BOTTOM_HIDDEN_Y, true);
    Slide(rightButtons, true, 220, true);
    Slide(menuColumn, true, 220, true);
    Slide(doubleMoneyRect, false, DOUBLE_MONEY_HIDDEN_Y, true);
    // The view button goes from its resting x of 90 to -90, the mirror of the value in
    // ShowScreenUI.
    if (withEye) Slide(viewButton, true, -90, true);
    // This moves the map button only once the height bar is gone for good; until then the button
    // is docked as the bar's child.
    SlideMapButton(true);
    globalProgress->Hide();
}

// Each target is the control's resting place. A hide that took the view button away needs withEye
// here too, or the button stays off the screen.
void HeadsUpDisplay::ShowScreenUI(bool withEye) {
    Slide(bottom, false, 0, false);
    Slide(rightButtons, true, 0, false);
    Slide(menuColumn, true, 0, false);
    Slide(doubleMoneyRect, false, doubleMoneyShownY, false);
    if (withEye) Slide(viewButton, true, 90, false);
    SlideMapButton(false);
    globalProgress->Show();
}

// The bottom tween counts in both directions, so this also holds for the half second after
// HideScreenUI or ShowScreenUI with no menu open.
bool HeadsUpDisplay::AreUpgradesOrMapOrBuildMenusShown() { return AreMenusShown() || bottomTween.IsPlaying(); }

// --- the height bar ---

void HeadsUpDisplay::SetGlobalProgress(float progress, int floors, int milestoneId) {
    globalProgress->SetProgress(progress, LocalizationHelper::GetMilestoneFloorsLeftText(floors, milestoneId));
}

void HeadsUpDisplay::SetNextGlobalProgressIcon(int order) { globalProgress->SetNextIcon(order); }

void HeadsUpDisplay::ShowNextLandmark(int index, float height) { globalProgress->SetLandmarkIcon(index, height); }

void HeadsUpDisplay::ShowNextLandmarkText(int floors) {
    globalProgress->SetLandmarkText(LocalizationHelper::GetLandmarkFloorsLeftText(floors));
}

void HeadsUpDisplay::UpdateLandmarks(const std::vector<float>& heights) { globalProgress->UpdateLandmarks(heights); }

void HeadsUpDisplay::HideLandmarkIcon() { globalProgress->HideLandmarkIcon(); }

void HeadsUpDisplay::HideGlobalProgress() {
    globalProgress->HideForever();
    // The map button is moved from the bar to the safe area, so it stays available without the
    // bar.
    DockMapButton(false);
}

void HeadsUpDisplay::ShowForeverGlobalProgress() {
    globalProgress->ShowForever();
    // The button becomes the bar's child again, beside its foot, and from then on SlideMapButton
    // leaves it alone.
    DockMapButton(true);
}

}  // namespace game
