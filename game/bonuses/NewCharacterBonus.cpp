/*
 * Presents a won character on the overlay from start to finish in one coroutine. The card is
 * removed and the camera restored only after the overlay has hidden, and the overlay is released
 * last.
 */
#include "game/bonuses/NewCharacterBonus.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/scene/Npc.h"
#include "game/ui/TutorialController.h"

namespace game {

engine::Routine NewCharacterBonus::Execute(std::shared_ptr<const CharacterInfo> character, int level) {
    co_await engine::WaitForSeconds(0.3f);  // the overlay is held already, so nothing starts meanwhile
    ui->Initialize(false);
    ui->FadeIn();
    camera->orthographic = false;
    camera->fieldOfView = FIELD_OF_VIEW;
    // A cat without its own prefab falls back to npcPrefab and is made as a human figure; with no
    // prefab at all the scene runs with a null figure.
    const bool cat = character->mesh == "cat" && catPrefab;
    engine::GameObject* prefab = cat ? catPrefab : npcPrefab;
    engine::GameObject* figure =
        prefab ? MakeFigure(*prefab, cat ? NpcType::CAT : NpcType::HUMAN, character->name) : nullptr;
    co_await PresentFigure(figure, *character, level, false);
    ui->FadeOut(true);
    co_await ui->WaitForHiding();
    CardOff();
    RestoreOverlayCamera();
    ui->Release();
}

}  // namespace game
