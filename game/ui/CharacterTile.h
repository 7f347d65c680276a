#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// One tile of the characters menu: the character's picture, in colour once the player has it and
// in greys before, its rank badge, its level badge while owned, and the frame of the selection.
class CharacterTile : public engine::Component {
public:
    static constexpr const char* PICTURES = "Textures/Characters/";

    engine::Text* name = nullptr;  // kept hidden: the picture names the character
    engine::UiImage* rank = nullptr;
    engine::GameObject* levelBack = nullptr;
    engine::Text* levelText = nullptr;
    engine::GameObject* stroke = nullptr;
    engine::UiImage* avatar = nullptr;

    // Adds the tile to a copy of the tile template ("Avatar", "Rank", "Level", "Level/Text",
    // "Name", "Stroke"); throws naming a missing part.
    static CharacterTile& AddTo(engine::GameObject& tile);

    // The picture is "Textures/Characters/<name>"; a missing one leaves the tile's plain face
    // and a warning naming it.
    void Init(const std::string& characterName, const std::string& displayedName,
              std::shared_ptr<const engine::Sprite> rankSprite);
    void SetLevel(int level);
    void HideLevel();
    void Select();
    void Deselect();
    void SetLocked(bool locked);
};

}  // namespace game
