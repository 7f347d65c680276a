// The teacher's offers: the teacher in a costume tells of a boost in her speech cloud and offers it
// for a video (or free).
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/UiImage.h"
#include "game/bonuses/BaseBonus.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/scene/SoundController.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Local x and y for the teacher; z is set to 0.
constexpr glm::vec2 TEACHER_PLACE{4.2f, -3.0f};
constexpr float PICTURE_FADE = 0.5f;
}  // namespace

// The offer is taken by value, so its texts and callbacks stay alive in the coroutine across every
// wait.
engine::Routine BaseBonus::RunTeacherOffer(TeacherOffer offer) {
    ui->Initialize(true);
    if (ui->teacher) {
        Extensions::SetSkin(ui->teacher->GetComponentsInChildren<engine::MeshRenderer>(true), NpcType::HUMAN,
                            offer.skin);
        ui->teacher->GetTransform().SetLocalPosition({TEACHER_PLACE.x, TEACHER_PLACE.y, 0.0f});
    }
    ui->FadeIn();
    if (ui->teacherAnimator) ui->teacherAnimator->SetTrigger("WatchAd");
    if (offer.afterTeacher) offer.afterTeacher();
    co_await engine::WaitForSeconds(0.05f);
    if (Controller::sound) Controller::sound->PlayTv();
    co_await engine::WaitForSeconds(0.25f);
    ui->ShowSpeechCloud(offer.cloudPosition, glm::vec3(1.0f), offer.cloudSize, lang()[offer.speechKey], 0.0005f, 0.2f);

    if (offer.free) {
        co_await ui->ShowFreeButtons({0, 0});
    } else {
        co_await ui->ShowButtons({0, 0}, offer.placement, lang().ACTIVATE);
    }
    // The answer sits on the overlay, which other scenes use too, so it is copied now for confirm
    // and report, which run several waits later.
    const bool confirmed = ui->IsConfirmed;

    ui->HideSpeechCloud({1, 0});
    // The flag is shared between the fade's callback and this coroutine, so it lives as long as
    // either needs it. With no picture it is set at once, otherwise the closing loop would never
    // end.
    auto pictureFaded = std::make_shared<bool>(false);
    engine::UiImage* picture = ui->meshImage ? ui->meshImage->GetComponent<engine::UiImage>() : nullptr;
    if (picture) {
        // The picture is switched off, not its object: the next holder's Initialize shows it again.
        UiShortcuts::DOFade(*picture, 0.0f, PICTURE_FADE).OnComplete([picture, pictureFaded] {
            picture->SetEnabled(false);
            *pictureFaded = true;
        });
    } else {
        *pictureFaded = true;
    }
    ui->HideTeacher();
    ui->FadeOut(true);
    if (offer.afterFadeOut) offer.afterFadeOut();
    co_await ui->WaitForHiding();
    // Runs once the overlay has hidden, though the picture may still be fading; a declined offer
    // skips it.
    if (confirmed && offer.confirm) offer.confirm();
    while (!*pictureFaded) co_await engine::NextFrame();
    // Called for taken and declined offers alike. The overlay is released after it, and only once
    // the picture is switched off, so a late fade cannot blank the next holder's picture.
    if (offer.report) offer.report(confirmed);
    ui->Release();
}

}  // namespace game
