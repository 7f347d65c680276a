/*
 * Wires a copy of the tile template to its parts and sets them to show one character. AddTo has to
 * come first, because the other methods use the part pointers without a null check. Init then
 * fills in the picture, name and rank badge, after which the level badge, frame and greys can be
 * switched again and again.
 */
#include "game/ui/CharacterTile.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/ui/MenuParts.h"

namespace game {

CharacterTile& CharacterTile::AddTo(engine::GameObject& tile) {
    auto* item = tile.AddComponent<CharacterTile>();
    item->avatar = &MenuPart<engine::UiImage>(tile, "Avatar");
    item->rank = &MenuPart<engine::UiImage>(tile, "Rank");
    item->levelBack = tile.Find("Level");
    item->levelText = &MenuPart<engine::Text>(tile, "Level/Text");
    item->name = &MenuPart<engine::Text>(tile, "Name");
    item->stroke = tile.Find("Stroke");
    return *item;
}

void CharacterTile::Init(const std::string& characterName, const std::string& displayedName,
                         std::shared_ptr<const engine::Sprite> rankSprite) {
    name->SetText(displayedName);
    name->GetGameObject().SetActive(false);
    rank->sprite = std::move(rankSprite);
    // Character names come from the game data; the picture is looked up under its own folder only.
    if (auto file = engine::Resources::Find(PICTURES + characterName)) {
        // The picture is a plain texture read from the file, so the sprite set on the image before
        // is cleared along with it.
        avatar->sprite = nullptr;
        avatar->texture = engine::Texture::FromPng(file->string(), engine::TextureFilter::LINEAR);
    } else {
        engine::Log::Warning("characters menu: no picture {}{}", PICTURES, characterName);
    }
}

void CharacterTile::SetLevel(int level) {
    levelBack->SetActive(true);
    levelText->SetText(LocalizationHelper::GetCharacterShortLevelPhrase(level));
}

// The level text lies beneath the badge object, so switching the badge off takes the text with it.
void CharacterTile::HideLevel() { levelBack->SetActive(false); }

void CharacterTile::Select() { stroke->SetActive(true); }

void CharacterTile::Deselect() { stroke->SetActive(false); }

void CharacterTile::SetLocked(bool locked) { avatar->grayscale = locked; }

}  // namespace game
