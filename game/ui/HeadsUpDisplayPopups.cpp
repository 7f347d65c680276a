// The popups of the heads-up display's modal queue for the tap challenge's end and the odd floor
// (the plain popup while the overlay has no scene for it), and the tap challenge's bar, hint and
// celebration.
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "game/core/LevelsController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/UiShortcuts.h"
#include "game/ui/Announce.h"
#include "game/ui/FastUpgrade.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/Hand.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/Loading.h"
#include "game/ui/TapChallengePopup.h"
#include "game/ui/TapProgress.h"
#include "game/ui/TutorialController.h"

namespace game {
namespace {

// Needs Controller::localization to be set, as it is dereferenced without a check.
const std::string& Words(const char* key) { return (*Controller::localization)[key]; }

constexpr const char* WIN_COLOR = "#1E5A2C";
constexpr const char* FAIL_COLOR = "#5A1E24";

}  // namespace

// The request keeps its own content, because it may run long after this call has returned. The
// dimmer's colour goes to the queue, not to the popup.
void HeadsUpDisplay::QueueInfoPopup(InfoPopup::Content content, std::optional<engine::Color> dimmer) {
    InfoPopup* popup = infoPopup;
    popups.Request([popup, content = std::move(content)](PopupQueue::Closed closed) { popup->Show(content, closed); },
                   dimmer);
}

// Sets the pointer that the figures, the end popup and its hiding all go through, so it comes
// before any of them.
void HeadsUpDisplay::BindTapChallenge(engine::GameObject& popupsRoot) {
    tapChallengePopup = &TapChallengePopup::Bind(*InterfacePanels::Build(GetScene(), "tap_challenge_popup", &popupsRoot));
}

void HeadsUpDisplay::SetChallengeFigures(engine::GameObject* human, engine::GameObject* cat) {
    tapChallengePopup->SetFigures(human, cat);
}

// The popup opens behind a dimmer of the win's or the loss's colour.
void HeadsUpDisplay::ShowTapChallengeEndPopup(bool win, double reward, std::shared_ptr<const CharacterInfo> character,
                                              int level, std::function<void(glm::vec2)> top,
                                              std::function<void(glm::vec2)> bottom) {
    TapChallengePopup* popup = tapChallengePopup;
    // Everything the popup needs is held by the request until its turn comes; the shared pointer
    // keeps the character alive through the wait. A win parses WIN_COLOR for the dimmer, a loss
    // FAIL_COLOR.
    popups.Request(
        [popup, win, reward, character = std::move(character), level, top = std::move(top),
         bottom = std::move(bottom)](PopupQueue::Closed closed) {
            popup->Show(win, reward, character, level, top, bottom, std::move(closed));
        },
        engine::Color::Parse(win ? WIN_COLOR : FAIL_COLOR));
}

void HeadsUpDisplay::HideTapChallengeEndPopup() { tapChallengePopup->Hide(); }

void HeadsUpDisplay::ShowLoading() { loading->Show(); }

void HeadsUpDisplay::HideLoading() { loading->Hide(); }

// --- the tap challenge ---

void HeadsUpDisplay::TapChallengeOn() {
    // The hold and speed flags are cleared along with hiding the controls, so neither stays set
    // during the challenge. TapChallengeOff shows the controls again but leaves both flags false.
    HideScreenUI(true);
    isHold = false;
    isSpeed = false;
}

void HeadsUpDisplay::TapChallengeOff() { ShowScreenUI(true); }

void HeadsUpDisplay::ShowTapChallengeAnnounce() { announce->Show(); }

void HeadsUpDisplay::ShowTapProgress(float time, float delay) { tapProgress->Show(time, delay); }

void HeadsUpDisplay::SetTapProgress(float progress) { tapProgress->SetProgress(progress); }

void HeadsUpDisplay::HideTapProgress() { tapProgress->Hide(); }

float HeadsUpDisplay::GetTapProgressEllapsedTime() { return tapProgress->ellapsedTime; }

// Each call starts the wait afresh and hides the hand meanwhile: asked with a delay of 2 and, one
// second later, with a delay of 3, the hand shows 4 seconds after the first call, not after 2.
void HeadsUpDisplay::ShowTapHint(float delay) {
    Extensions::Stop(&lastTapHintTween);
    engine::GameObject* hand = &tapHand->GetGameObject();
    if (hand->ActiveSelf()) hand->SetActive(false);
    lastTapHintTween = engine::Tween::DelayedCall(
        delay,
        [this, hand] {
            // The call has fired by now, so its handle is dropped before the hand shows.
            lastTapHintTween = {};
            hand->SetActive(true);
        },
        true);
}

void HeadsUpDisplay::HideTapHint() {
    // Stops a hint that is still waiting too; hiding the hand alone would let it come up later.
    Extensions::Stop(&lastTapHintTween);
    engine::GameObject* hand = &tapHand->GetGameObject();
    if (hand->ActiveSelf()) hand->SetActive(false);
}

void HeadsUpDisplay::ShowParticlesPopup() {
    for (engine::UiParticles* effect : particles) {
        effect->GetGameObject().SetActive(true);
        effect->Play();
    }
    rays2->GetGameObject().SetActive(true);
    // HideParticlesPopup fades the rays to 0, so a second showing has to set the alpha back before
    // they grow from nothing to full size in 0.3 seconds.
    rays2->alpha = 1;
    rays2->GetTransform().SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(rays2->GetTransform(), 1.0f, 0.3f);
    // The old turn is stopped first, or two endless rotations would run on the same rays.
    Extensions::Stop(&rays2Tween);
    // Turns 150 degrees a second without end. Incremental loops go on from where the last one
    // ended (-150, -300, -450), so the rays don't jump back between loops.
    rays2Tween = engine::Tween::RotateLocal(rays2->GetTransform(), {0, 0, -150}, 1.0f)
                     .SetRelative()
                     .SetEase(engine::Ease::LINEAR)
                     .SetLoops(-1, engine::LoopType::INCREMENTAL);
}

void HeadsUpDisplay::HideParticlesPopup() {
    for (engine::UiParticles* effect : particles) effect->Stop();
    // The fade takes 0.3 seconds, while the objects stay on for a full second and are switched off
    // only then, together with the end of the rotation.
    UiShortcuts::DOFade(*rays2, 0, 0.3f);
    engine::Tween::DelayedCall(
        1.0f,
        [this] {
            Extensions::Stop(&rays2Tween);
            for (engine::UiParticles* effect : particles) effect->GetGameObject().SetActive(false);
            rays2->GetGameObject().SetActive(false);
        },
        true);
}

// --- the tutorial ---

void HeadsUpDisplay::StartTutorial(int tutorialSteps, int tutorialStepsAll) {
    TutorialController* tutor = Controller::tutorial;
    if (!tutor) return;
    // StartTutorial makes the routine from the display's own controls and StartRoutine runs it;
    // without a tutorial controller the method has already returned.
    tutor->StartRoutine(tutor->StartTutorial(tutorialSteps, FastBuildButton(0), &fastUpgrade->Button(),
                                             &floorsQueue->GetGameObject(), &currentFloorProgress->GetGameObject(),
                                             &floorsQueue->currentFloorIcon->GetGameObject(), tutorialStepsAll));
}

void HeadsUpDisplay::ShowOddFloorPopup(const OddFloor& oddFloor, std::function<void()> confirm) {
    // The overlay's scene offers it when the game has one; the plain popup stands in otherwise.
    TutorialController* tutor = Controller::tutorial;
    if (tutor && tutor->cakeBonus) {
        // The answer comes back as `taken`, and `confirm` runs only on a yes. The return below
        // keeps the plain popup from being queued as well.
        tutor->ShowOddFloorBonus(oddFloor, [confirm](bool taken) {
            if (taken && confirm) confirm();
        });
        return;
    }
    InfoPopup::Content content;
    // The key is looked up before Words is asked for it; a floor without a translation shows its
    // layout name as the title.
    content.title = Controller::localization->Map().ui.count(oddFloor.translationKey) ? Words(oddFloor.translationKey.c_str())
                                                                                       : oddFloor.layout;
    content.icon = InterfaceSprites::Get(oddFloor.imageSprite);
    // The accepting button shows at once and the refusing one a second later. Both close the
    // popup, and the refusal has no press action, which InfoPopup::Press allows for.
    content.choices.push_back({Controller::localization->WHY_NOT, InfoPopup::Look::GREEN,
                               [confirm](glm::vec2) {
                                   if (confirm) confirm();
                               },
                               0, true});
    content.choices.push_back({Controller::localization->NO_THANKS, InfoPopup::Look::GREY, nullptr, 1.0f, true});
    QueueInfoPopup(std::move(content));
}

}  // namespace game
