/*
 * Builds a grid of character tiles once and keeps one of them selected, with its details and
 * figure beside the grid. Bind collects the parts and sprites; the first OnEnable that finds the
 * resources controller builds the tiles, and each OnEnable then refreshes ownership and selects a
 * tile. A tap goes through TileClicked to Click, which moves the frame, fills the detail pane and
 * hands the figure to ShowFigure. The selection is a pointer into `tiles`, so that vector must not
 * be reallocated or reordered once the grid stands.
 */
#include "game/ui/CharactersMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Character.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/SoundController.h"
#include "game/ui/CharacterTile.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"

namespace game {
namespace {

// The preview's camera stands far from the world and from the upgrade menu's blocks.
constexpr glm::vec3 RIG_PLACE{0, -3000, 0};

}  // namespace

CharactersMenu& CharactersMenu::Bind(engine::GameObject& panel, engine::GameObject& tileTemplate) {
    auto* menu = panel.AddComponent<CharactersMenu>();
    menu->tilePrefab = &tileTemplate;
    menu->content = &MenuPart<engine::RectTransform>(panel, "Panel/Scroll/Content");
    menu->nameText = &MenuPart<engine::Text>(panel, "Panel/Detail/Name");
    menu->rank = &MenuPart<engine::UiImage>(panel, "Panel/Detail/Rank");
    menu->descriptionText = &MenuPart<engine::Text>(panel, "Panel/Detail/Description");
    menu->close = &MenuPart<engine::Button>(panel, "Panel/Close");
    menu->preview = &MenuPart<engine::UiImage>(panel, "Panel/Detail/Preview");
    menu->shadow = &MenuPart<engine::UiImage>(panel, "Panel/Detail/Shadow");
    const engine::PanelContext art = InterfacePanels::Context();
    // Pushed in the order 0 to 3, so that a sprite's index in the vector is its rank.
    for (int i = 0; i < 4; ++i) menu->rankSprites.push_back(MenuSprite(art, "characters/rank_" + std::to_string(i)));
    menu->humanShadow = MenuSprite(art, "characters/shadow_human");
    menu->catShadow = MenuSprite(art, "characters/shadow_cat");
    // The rig needs the preview image, so it is made after the parts are bound.
    menu->MakeRig();
    return *menu;
}

void CharactersMenu::MakeRig() { figures.Make(GetScene(), "CharacterPreview", RIG_PLACE, *preview); }

void CharactersMenu::SetFigures(engine::GameObject* human, engine::GameObject* catFigure) {
    figures.SetFigures(human, catFigure);
}

// Switching the object on is the whole of opening: OnEnable does the building, the refresh and the
// selection.
void CharactersMenu::Show() { GetGameObject().SetActive(true); }

void CharactersMenu::Close() { GetGameObject().SetActive(false); }

bool CharactersMenu::IsShown() const { return GetGameObject().ActiveInHierarchy(); }

// Four columns of equal tiles with `margin` between them and round the grid, top row first.
void CharactersMenu::Init(const std::vector<std::shared_ptr<const CharacterInfo>>& characters) {
    // A second call would add every tile again, so the later ones do nothing.
    if (isInit) return;
    isInit = true;
    float width = (content->Size().x - COLUMNS * margin) / COLUMNS;
    // Room for all the tiles is taken up front, so the push_back calls below do not move the
    // entries already stored.
    tiles.reserve(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        float column = float(i % COLUMNS), row = float(i / COLUMNS);
        engine::GameObject* object = GetScene().Instantiate(*tilePrefab, &content->GetGameObject());
        object->SetName(characters[i]->name);  // scripts and tests find a tile by its character
        object->SetActive(true);
        auto* rect = object->GetComponent<engine::RectTransform>();
        // Anchored to the content's top left corner, so x grows to the right from there and rows
        // further down have a more negative y.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({width, TILE_HEIGHT});
        // The position is the tile's centre. With a margin of 20 and a width of 230, tile 5 is in
        // column 1 of row 1: x is 230 + 115 + 40 = 385, and y is -(335 + 40 + 167.5) = -542.5.
        rect->SetAnchoredPosition({width * column + width / 2 + margin * (column + 1),
                                   -(TILE_HEIGHT * row + margin * (row + 1) + TILE_HEIGHT / 2)});
        CharacterTile& tile = CharacterTile::AddTo(*object);
        const CharacterInfo& info = *characters[i];
        tile.Init(info.name, info.displayedName, Extensions::GetInBoundaries(rankSprites, info.rank));
        tiles.push_back({characters[i], &tile});
        size_t index = tiles.size() - 1;
        // The listener keeps the index and looks the entry up at the tap, so Click gets the stored
        // entry itself, whose address serves as the selection.
        MenuPart<engine::Button>(*object, "").onClick.AddListener([this, index] { TileClicked(tiles[index]); });
    }
    // Part rows count as whole ones: 9 characters give 3 rows, and with a margin of 20 a height of
    // 20 + 3 * 355 = 1085.
    float rows = std::ceil(float(characters.size()) / COLUMNS);
    content->SetSizeDelta({content->SizeDelta().x, margin + rows * (margin + TILE_HEIGHT)});
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

// Searches the level controller's list by name. Without a level controller nothing is owned, so
// the whole grid shows as locked. The result points into that list; callers use it at once and do
// not store it.
const Character* CharactersMenu::Owned(const std::string& name) {
    if (!Controller::levels) return nullptr;
    for (const Character& character : Controller::levels->characters) {
        if (character.info && character.info->name == name) return &character;
    }
    return nullptr;
}

void CharactersMenu::OnEnable() {
    // If the resources controller is not there yet, isInit stays false and the next opening tries
    // again.
    if (!isInit && Controller::resources) Init(Controller::resources->GetAllCharacters());
    Refresh();
    if (tiles.empty()) return;
    const CharacterMenuTile* again = lastSelectedTile ? lastSelectedTile : &tiles.front();
    // Click returns early for the tile that is already selected. Clearing the selection first
    // makes it run in full, which puts back the frame that OnDisable removed and brings the level
    // and ownership in the detail pane up to date.
    lastSelectedTile = nullptr;
    Click(*again);
    // Switched on after Click, when the figure to show has been chosen; with no tiles this is not
    // reached.
    figures.SetActive(true);
}

void CharactersMenu::OnDisable() {
    // Only the frame is taken off; the pointer stays, so the next opening returns to the same
    // tile.
    if (lastSelectedTile) lastSelectedTile->tile->Deselect();
    figures.SetActive(false);
}

// Runs at each opening, since characters may have been gained or levelled while the menu was
// closed.
void CharactersMenu::Refresh() {
    for (const CharacterMenuTile& entry : tiles) {
        const Character* owned = Owned(entry.info->name);
        if (owned) {
            entry.tile->SetLevel(owned->level);
        } else {
            entry.tile->HideLevel();
        }
        entry.tile->SetLocked(!owned);
    }
}

void CharactersMenu::TileClicked(const CharacterMenuTile& tile) {
    // A tap on the selected tile changes nothing in Click but still makes the sound. OnEnable
    // calls Click directly, so opening the menu is silent.
    Click(tile);
    if (Controller::sound) Controller::sound->PlayAddToQueue();
}

void CharactersMenu::Click(const CharacterMenuTile& tile) {
    if (lastSelectedTile) {
        if (lastSelectedTile == &tile) return;
        lastSelectedTile->tile->Deselect();
    }
    const CharacterInfo& info = *tile.info;
    const Character* owned = Owned(info.name);
    // A character the player does not have is described at level 0.
    int level = owned ? int(owned->level) : 0;
    nameText->SetText(info.displayedName);
    rank->sprite = Extensions::GetInBoundaries(rankSprites, info.rank);
    rank->SetNativeSize();
    auto* rankRect = rank->GetComponent<engine::RectTransform>();
    // The badge moves left by one step for each rank below the highest: with four sprites rank 3
    // stands at x 0 and rank 0 at -26 * 3 = -78. The size is cast to int so that the subtraction
    // stays signed.
    rankRect->SetAnchoredPosition(
        {-RANK_STEP * float(int(rankSprites.size()) - 1 - info.rank), rankRect->AnchoredPosition().y});
    descriptionText->SetText(LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(info, level));
    tile.tile->Select();
    lastSelectedTile = &tile;
    ShowFigure(info, owned != nullptr);
}

// The figure in greys until the player has the character, its shadow by the figure's kind.
void CharactersMenu::ShowFigure(const CharacterInfo& info, bool owned) {
    // The preview decides which kind of figure it shows, and the shadow follows that answer; every
    // kind other than CAT takes the human shadow and its place.
    figureKind = figures.Show(info, !owned);
    figureGrey = !owned;
    bool isCat = figureKind == NpcType::CAT;
    const ShadowPlace& place = isCat ? CAT_SHADOW : HUMAN_SHADOW;
    auto* shadowRect = shadow->GetComponent<engine::RectTransform>();
    shadowRect->SetAnchoredPosition(place.position);
    shadowRect->GetTransform().SetLocalScale(place.scale);
    shadow->sprite = isCat ? catShadow : humanShadow;
}

}  // namespace game
