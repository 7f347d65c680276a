/*
 * Sets the icon's picture and opacity, looking up its image on first use. The remembered index
 * starts at -2, so a first request for the coin with -1 is not skipped.
 */
#include "game/ui/TextPointIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/InterfaceSprites.h"

namespace game {

engine::UiImage& TextPointIcon::Image() {
    if (!image) image = GetComponent<engine::UiImage>();
    return *image;
}

void TextPointIcon::SetSprite(int index) {
    if (index == lastIndex) return;
    lastIndex = index;
    Image().sprite = index < 0 ? InterfaceSprites::Coin() : InterfaceSprites::Floor(index).resource;
}

void TextPointIcon::SetAlpha(float alpha) { Image().alpha = alpha; }

}  // namespace game
