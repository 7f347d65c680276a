/*
 * Drives one panel that serves both milestones and landmarks. A Show overload switches the parts
 * of its kind on and the others off, fills them in, and hands the two callbacks to Open, which
 * activates the panel; OnEnable then slides it in and animates the big icon. A press goes through
 * PopupClosed, which reports the reward's position at once, and Hide, which runs the closing
 * callback from the slide's end. The `shown` flag ties these together: Open sets it and
 * PopupClosed clears it.
 */
#include "game/ui/MilestoneLandmarkPopup.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/ui/MenuParts.h"

namespace game {
namespace {

// The picture at `index` of a list, the index clamped into it; none from an empty list.
std::shared_ptr<const engine::Sprite> Clamped(const MilestoneIcons::Sprites& list, int index) {
    return list.empty() ? nullptr : Extensions::GetInBoundaries(list, index);
}

void SetShown(engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

}  // namespace

MilestoneLandmarkPopup& MilestoneLandmarkPopup::Bind(engine::GameObject& panel) {
    auto* popup = panel.AddComponent<MilestoneLandmarkPopup>();
    popup->slide.rect = &MenuPart<engine::RectTransform>(panel, "");
    popup->button = &MenuPart<engine::Button>(panel, "Button");
    popup->buttonText = &MenuPart<engine::Text>(panel, "Button/Label");
    popup->coins = &MenuPart<engine::Text>(panel, "Reward/Coins");
    // One text plays both roles: `reward` receives the amount and `coins` gives the position
    // passed to the click callback.
    popup->reward = popup->coins;
    popup->previous = &MenuPart<engine::UiImage>(panel, "Icons/Previous");
    popup->current = &MenuPart<engine::UiImage>(panel, "Icons/Current");
    popup->next = &MenuPart<engine::UiImage>(panel, "Icons/Next");
    popup->text = &MenuPart<engine::Text>(panel, "Text");
    popup->landmarkTexts = &MenuPart<engine::RectTransform>(panel, "LandmarkTexts").GetGameObject();
    popup->higherThanText = &MenuPart<engine::Text>(panel, "LandmarkTexts/HigherThan");
    popup->landmarkName = &MenuPart<engine::Text>(panel, "LandmarkTexts/Name");
    popup->landmarkDescription = &MenuPart<engine::Text>(panel, "LandmarkTexts/Description");
    popup->landmarkIconContainer = &MenuPart<engine::RectTransform>(panel, "LandmarkIcon").GetGameObject();
    popup->landmarkIcon = &MenuPart<engine::UiImage>(panel, "LandmarkIcon/Picture");
    popup->mediumIcons = MilestoneIcons::Medium();
    popup->bigIcons = MilestoneIcons::Big();
    popup->landmarkIcons = MilestoneIcons::Landmarks();
    popup->button->onClick.AddListener([popup] { popup->PopupClosed(); });
    return *popup;
}

void MilestoneLandmarkPopup::Start() {
    // The flag keeps a repeated Start from setting the texts again; a direct call to Localize
    // still refreshes them.
    if (localized) return;
    localized = true;
    Localize();
}

void MilestoneLandmarkPopup::Localize() {
    const Localization* texts = Controller::localization;
    if (!texts) return;
    if (buttonText) buttonText->SetText((*texts)["nice"]);
    if (higherThanText) higherThanText->SetText((*texts)["higher_than"]);
}

// Both overloads set the visibility of every part that differs between the kinds, because the
// panel may last have shown the other one.
void MilestoneLandmarkPopup::Show(const Milestones::Milestone& milestone, Clicked onClicked,
                                  std::function<void()> onClosed) {
    if (landmarkIconContainer) landmarkIconContainer->SetActive(false);
    if (landmarkTexts) landmarkTexts->SetActive(false);
    SetShown(text, true);
    SetShown(previous, true);
    SetShown(next, true);
    SetShown(current, true);
    // Clamping covers the ends of the list: milestone 0 asks for index -1 and gets picture 0, and
    // with seven pictures milestone 6 asks for 7 and gets picture 6 again.
    if (previous) previous->sprite = Clamped(mediumIcons, milestone.id - 1);
    if (next) next->sprite = Clamped(mediumIcons, milestone.id + 1);
    if (current) current->sprite = Clamped(bigIcons, milestone.id);
    if (text) text->SetText(LocalizationHelper::GetMilestoneReachedPhrase(milestone.id));
    SetReward(milestone.reward);
    Open(std::move(onClicked), std::move(onClosed));
}

void MilestoneLandmarkPopup::Show(const Landmark& landmark, Clicked onClicked, std::function<void()> onClosed) {
    SetShown(previous, false);
    SetShown(next, false);
    SetShown(current, false);
    SetShown(text, false);
    if (landmarkIconContainer) landmarkIconContainer->SetActive(true);
    if (landmarkTexts) landmarkTexts->SetActive(true);
    if (landmarkName) landmarkName->SetText(landmark.name + Localization::EXCLAMATION);
    if (landmarkDescription) landmarkDescription->SetText(landmark.description);
    // The list begins with the first landmark, so the id FIRST_ID + 3 takes picture 3.
    if (landmarkIcon) landmarkIcon->sprite = Clamped(landmarkIcons, landmark.id - Landmark::FIRST_ID);
    SetReward(landmark.reward);
    Open(std::move(onClicked), std::move(onClosed));
}

void MilestoneLandmarkPopup::SetReward(int gems) {
    if (reward) reward->SetText(std::to_string(gems) + "<sprite=2>");
}

// Activation comes last: OnEnable chooses the icon to animate by what is active, so the parts must
// be switched before this call, and the callbacks and the button are ready by the time the panel
// appears.
void MilestoneLandmarkPopup::Open(Clicked onClicked, std::function<void()> onClosed) {
    clicked = std::move(onClicked);
    closed = std::move(onClosed);
    shown = true;
    if (button) button->interactable = true;
    GetGameObject().SetActive(true);
}

void MilestoneLandmarkPopup::OnEnable() {
    // Covers a popup whose fields were set without Bind, which otherwise fills in the rectangle.
    if (!slide.rect) slide.rect = GetGameObject().GetComponent<engine::RectTransform>();
    PopupMotion::RiseIn(slide, LOW_Y, SHOW_TIME);
    // The milestone's big picture greets the player, or the landmark's.
    engine::GameObject* icon = current && current->GetGameObject().ActiveInHierarchy() ? &current->GetGameObject()
                                                                                     : landmarkIconContainer;
    if (icon) PlayIcon(icon->GetTransform());
}

// Wait, tip left while swelling, swing right, settle.
void MilestoneLandmarkPopup::PlayIcon(engine::Transform& icon) {
    // The previous run is stopped and the icon set upright at scale 1, so a new showing does not
    // start from a half-finished tilt.
    iconSequence.Kill();
    icon.SetLocalEulerAngles({0, 0, 0});
    icon.SetLocalScale(glm::vec3(1.0f));
    engine::Transform* target = &icon;
    iconSequence = engine::TweenSequence::Create();
    // The shrink back to 1.0 is a separate tween, started when the swell to 1.3 completes. It is
    // not a step of the sequence, so its 0.7 s bounce runs beside the swings instead of holding
    // them up.
    iconSequence.AppendInterval(0.4f)
        .Append(engine::Tween::RotateLocal(icon, {0, 0, -10}, 0.15f))
        .Join(engine::Tween::Scale(icon, 1.3f, 0.2f).OnComplete([target] {
            engine::Tween::Scale(*target, 1.0f, 0.7f).SetEase(engine::Ease::OUT_BOUNCE);
        }))
        .Append(engine::Tween::RotateLocal(icon, {0, 0, 20}, 0.2f))
        .Append(engine::Tween::RotateLocal(icon, {0, 0, 0}, 0.4f).SetEase(engine::Ease::OUT_BACK))
        .SetTarget(&icon.GetGameObject());
}

void MilestoneLandmarkPopup::PopupClosed() {
    if (!shown) return;
    shown = false;
    if (button) button->interactable = false;
    // The member is emptied before the call, so the callback runs at most once per showing.
    // Without a reward line it hears the position (0, 0).
    if (auto reach = std::exchange(clicked, nullptr)) reach(coins ? glm::vec2(coins->GetTransform().Position()) : glm::vec2());
    Hide();
}

void MilestoneLandmarkPopup::Hide() {
    PopupMotion::SinkAway(slide, LOW_Y, HIDE_TIME, [this] {
        // `closed` is emptied before it runs, so a callback that shows the next popup can store a
        // new one here without it being wiped afterwards.
        if (auto done = std::exchange(closed, nullptr)) done();
    });
}

}  // namespace game
