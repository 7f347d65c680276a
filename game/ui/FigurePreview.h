#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/scene/SkinsController.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class RenderTexture;
class Scene;
class UiImage;
}  // namespace engine

namespace game {

struct CharacterInfo;

// The turning figure of a character that a menu shows in one of its pictures: a camera of its own,
// far from the world, draws a person's or a cat's figure (made by the scene) dressed in the
// character's skin into the picture's texture. The characters menu and the tap challenge's card
// each have one; they are never on the screen together, so both draw the same layer.
class FigurePreview {
public:
    static constexpr const char* LAYER = "CharacterPreview";
    static constexpr const char* SITTING = "Sitting";
    static constexpr int SIZE = 512;

    // The game data names its cats by their figure ("mesh": "cat"); a name starting with "cat" counts too.
    static bool IsCat(const CharacterInfo& info);

    // Makes the camera at `place`, switched off, drawing into `picture`.
    void Make(engine::Scene& scene, const std::string& name, glm::vec3 place, engine::UiImage& picture);
    // Puts the two figures before the camera, hidden; without them nothing is drawn.
    void SetFigures(engine::GameObject* human, engine::GameObject* cat);
    // Shows the character's figure in its skin (in greys with `grey`): a cat sits down when it takes
    // the person's place, another cat keeps the pose. Answers which kind it shows.
    NpcType Show(const CharacterInfo& info, bool grey);
    // Switches the camera on, turned so that the sun falls on the figure's face, or off.
    void SetActive(bool on);

    engine::GameObject* Human() const { return npc; }
    engine::GameObject* Cat() const { return cat; }
    engine::GameObject* Rendering() const { return rendering; }

private:
    void TurnToTheSun();

    engine::GameObject* rendering = nullptr;
    std::shared_ptr<engine::RenderTexture> texture;
    engine::GameObject* npc = nullptr;
    engine::GameObject* cat = nullptr;
    std::vector<engine::MeshRenderer*> npcSkin;
    std::vector<engine::MeshRenderer*> catSkin;
    engine::Animator* catAnimator = nullptr;
};

}  // namespace game
