#include "game/ui/Loading.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/construction/CubeMesh.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/BlockPreview.h"

namespace game {
namespace {

// The block's camera stands far below the world, where no other camera looks.
constexpr glm::vec3 RIG_PLACE{0, -2000, 0};

std::string Word() { return Controller::localization ? Controller::localization->LOADING : ""; }

}  // namespace

Loading::Loading() = default;
Loading::~Loading() = default;

void Loading::Show() { GetGameObject().SetActive(true); }

void Loading::Hide() { GetGameObject().SetActive(false); }

// Once: the block and its camera, the list of kinds from the game data, and the word placed so
// that it stands centred with the dots growing to its right.
void Loading::Start() {
    rig = GetScene().CreateObject("LoadingBlock");
    rig->GetTransform().SetPosition(RIG_PLACE);
    block = std::make_unique<BlockPreview>(*rig, 0, SPIN, material, BlockPreview::Axis::WORLD);
    if (blockImage) blockImage->renderTexture = block->Texture();
    if (Controller::resources) block->SetKinds(Controller::resources->GetLoadingBlocks());
    rig->SetActive(GetGameObject().ActiveInHierarchy());
    PlaceText();
    ChangeBlock();
}

void Loading::PlaceText() {
    if (!text) return;
    engine::RectTransform& rect = *text->GetComponent<engine::RectTransform>();
    std::string shown = text->GetText();
    text->SetText(Word());
    float left = rect.Pivot().x * rect.SizeDelta().x;  // from the box's left edge to its pivot
    rect.SetAnchoredPosition({left - text->PreferredWidth() / 2, rect.AnchoredPosition().y});
    text->SetText(shown);
}

void Loading::OnEnable() {
    time = MAX_TIME;
    timeToNextBlock = MAX_TIME_TO_NEXT_BLOCK;
    if (rig) rig->SetActive(true);
    StopRoutine(textCoroutine);
    textCoroutine = StartRoutine(Dots());
}

// The block's camera draws only while the panel shows.
void Loading::OnDisable() {
    StopRoutine(textCoroutine);
    if (rig) rig->SetActive(false);
}

void Loading::Update() {
    float delta = engine::Time::DeltaTime();
    time -= delta;
    if (time < 0) {
        Hide();
        return;
    }
    timeToNextBlock -= delta;
    if (timeToNextBlock < 0) {
        timeToNextBlock = MAX_TIME_TO_NEXT_BLOCK;
        ChangeBlock();
    }
    if (block) block->Turn(delta);
}

void Loading::ChangeBlock() {
    if (block) block->Change();
}

void Loading::SetMaterial(std::shared_ptr<engine::Material> blocks) {
    material = blocks;
    if (block) block->SetMaterial(std::move(blocks));
}

std::string Loading::BlockShown() const {
    if (!block || block->Index() < 0) return "";
    return block->Kinds()[size_t(block->Index())];
}

engine::Routine Loading::Dots() {
    const std::string word = Word();
    for (int dots = 0;; dots = (dots + 1) % 4) {
        if (text) text->SetText(word + std::string(static_cast<size_t>(dots), '.'));
        co_await engine::WaitForSeconds(DOT_TIME);
    }
}

}  // namespace game
