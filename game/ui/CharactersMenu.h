#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/scene/SkinsController.h"
#include "game/ui/FigurePreview.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class RectTransform;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class CharacterTile;
struct CharacterInfo;

// The collection of the characters: a grid of four columns with a tile per character of the game
// data, and over it the selected one's name, rank, description with level and bonus, and a turning
// figure of it in its skin, in colour when the player has it and in greys when not. Ownership is
// the current location's: the level controller's characters of the same name.
class CharactersMenu : public engine::Component {
public:
    static constexpr int COLUMNS = 4;
    static constexpr float TILE_HEIGHT = 335;
    static constexpr float RANK_STEP = 26;  // a rank badge's star is twice this wide
    static constexpr const char* PREVIEW_LAYER = FigurePreview::LAYER;
    static constexpr const char* SITTING = FigurePreview::SITTING;

    struct CharacterMenuTile {
        std::shared_ptr<const CharacterInfo> info;
        CharacterTile* tile = nullptr;
    };
    // Where the figure's shadow stands and how large, for each kind of figure.
    struct ShadowPlace {
        glm::vec2 position;
        glm::vec3 scale;
    };
    static constexpr ShadowPlace HUMAN_SHADOW{{-288, -206}, {3, 3, 1}};
    static constexpr ShadowPlace CAT_SHADOW{{-231, -178}, {4, 4, 1}};

    // Set by the scene (Bind).
    engine::GameObject* tilePrefab = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Text* nameText = nullptr;
    engine::UiImage* rank = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Button* close = nullptr;
    engine::UiImage* preview = nullptr;  // shows the figure's camera
    engine::UiImage* shadow = nullptr;
    float margin = 20;
    std::vector<std::shared_ptr<const engine::Sprite>> rankSprites;  // by rank
    std::shared_ptr<const engine::Sprite> humanShadow, catShadow;

    // Adds the menu to its panel ("characters_menu": "Panel/Close", "Panel/Scroll/Content",
    // "Panel/Detail/..."), with the tile template; throws naming a missing part or picture.
    static CharactersMenu& Bind(engine::GameObject& panel, engine::GameObject& tileTemplate);
    // The two figures the preview dresses (a person and a cat), made by the scene; the menu puts
    // them before its own camera. Without them the detail shows no figure.
    void SetFigures(engine::GameObject* human, engine::GameObject* cat);

    void Show();
    void Close();
    bool IsShown() const;
    // Builds the grid for these characters; once a run (the menu's first opening does it).
    void Init(const std::vector<std::shared_ptr<const CharacterInfo>>& characters);
    // A tap on a tile: selects it, then the click sound.
    void TileClicked(const CharacterMenuTile& tile);
    // The location's avatar material changes nothing here: locked tiles are drawn in greys.
    void UpdateAvatarMaterial() {}

    const std::vector<CharacterMenuTile>& Tiles() const { return tiles; }
    const CharacterMenuTile* Selected() const { return lastSelectedTile; }
    bool IsInit() const { return isInit; }
    engine::GameObject* Human() const { return figures.Human(); }
    engine::GameObject* Cat() const { return figures.Cat(); }
    engine::GameObject* Rendering() const { return figures.Rendering(); }
    NpcType FigureKind() const { return figureKind; }
    bool IsFigureGrey() const { return figureGrey; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Click(const CharacterMenuTile& tile);
    void Refresh();
    void ShowFigure(const CharacterInfo& info, bool owned);
    void MakeRig();
    // The owned character of that name, or null.
    static const struct Character* Owned(const std::string& name);

    FigurePreview figures;
    std::vector<CharacterMenuTile> tiles;
    const CharacterMenuTile* lastSelectedTile = nullptr;
    bool isInit = false;
    NpcType figureKind = NpcType::HUMAN;
    bool figureGrey = false;
};

}  // namespace game
