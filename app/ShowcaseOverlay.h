#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Texture;
}

namespace app {

// The showcase's interface layer: the same line of rich text in three languages, with colour and
// size tags and inline sprites cut from the block atlas, and a sound played on the space key.
class ShowcaseOverlay : public engine::Component {
public:
    explicit ShowcaseOverlay(std::shared_ptr<engine::Texture> atlas);
    ~ShowcaseOverlay() override;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Texture> atlas;
    std::shared_ptr<engine::AudioClip> clip;
    std::unique_ptr<engine::AudioSource> source;
};

}  // namespace app
