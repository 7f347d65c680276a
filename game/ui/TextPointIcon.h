#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

namespace game {

// The icon beside a floating text: a coin, or the resource of a floor type.
class TextPointIcon : public engine::Cloneable<TextPointIcon> {
public:
    TextPointIcon() = default;
    TextPointIcon(const TextPointIcon& other) : Cloneable(other) {}

    // Shows the coin for a negative index, else the resource of floor type `index`; nothing
    // changes when the index is the one shown.
    void SetSprite(int index);
    void SetAlpha(float alpha);
    int LastIndex() const { return lastIndex; }

private:
    engine::UiImage& Image();

    int lastIndex = -2;
    engine::UiImage* image = nullptr;
};

}  // namespace game
