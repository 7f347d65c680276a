#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class BlockPreview;

// The full-screen panel shown while the game waits (a location loading, the time being asked for
// after a pause): the word for loading with dots that grow every half second, over a single block
// that turns slowly and becomes another kind of block every two seconds. It hides itself 30
// seconds after it was shown, whoever forgets to hide it.
class Loading : public engine::Component {
public:
    static constexpr float MAX_TIME = 30.0f;
    static constexpr float DOT_TIME = 0.5f;
    static constexpr float MAX_TIME_TO_NEXT_BLOCK = 2.0f;
    static constexpr float SPIN = 90.0f;  // degrees a second about the world's vertical

    Loading();
    ~Loading() override;

    engine::Text* text = nullptr;         // set by the scene
    engine::UiImage* blockImage = nullptr;  // shows the block's camera picture; set by the scene

    void Show();
    void Hide();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The block's material: the open location's blocks.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // The kind of block shown; empty before the first start.
    std::string BlockShown() const;
    const BlockPreview* Block() const { return block.get(); }

private:
    engine::Routine Dots();
    void PlaceText();
    void ChangeBlock();

    float time = 0;
    float timeToNextBlock = MAX_TIME_TO_NEXT_BLOCK;
    engine::RoutineHandle textCoroutine;
    engine::GameObject* rig = nullptr;
    std::unique_ptr<BlockPreview> block;
    std::shared_ptr<engine::Material> material;
};

}  // namespace game
