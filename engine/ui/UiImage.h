#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

enum class ImageType {
    SIMPLE,  // the sprite stretched over the rectangle
    SLICED,  // the sprite's borders kept, the middle stretched
    FILLED,  // a part of the sprite shown by fillAmount
};

enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };

// Where a fill starts: LEFT or RIGHT for horizontal fills, BOTTOM or TOP for vertical ones, any
// of the four for radial fills (the edge whose middle the sweep starts from).
enum class FillOrigin { LEFT, RIGHT, BOTTOM, TOP };

// A picture on the interface: a sprite, or a whole texture or camera picture when no sprite is
// set; plain white without either. Grayscale draws it in greys before the colour tints it.
class UiImage : public Cloneable<UiImage, Graphic> {
public:
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<Texture> texture;              // shown whole when there is no sprite
    std::shared_ptr<RenderTexture> renderTexture;  // shown whole when there is neither
    ImageType type = ImageType::SIMPLE;
    FillMethod fillMethod = FillMethod::RADIAL_360;
    FillOrigin fillOrigin = FillOrigin::BOTTOM;
    float fillAmount = 1.0f;  // 0 to 1
    bool fillClockwise = true;
    bool fillCenter = true;       // sliced: draw the middle
    bool preserveAspect = false;  // simple and filled: fit the sprite's shape inside the rectangle
    bool grayscale = false;

    // Sets fillAmount, clamped to 0..1.
    void SetFillAmount(float amount);
    // Resizes the rectangle to the sprite's size in pixels.
    void SetNativeSize();

    void Populate(UiMesh& mesh, const UiRect& rect, float pixelScale) override;

private:
    BatchKey Key() const;
    void Filled(UiMesh& mesh, const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour) const;
    void Sliced(UiMesh& mesh, const UiRect& rect, glm::vec4 colour) const;
};

}  // namespace engine
