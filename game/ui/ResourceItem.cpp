/*
 * Keeps an icon and its amount text in step through pointers to scene objects it does not own, so
 * those must outlive it.
 */
#include "game/ui/ResourceItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/Scaler.h"

namespace game {

ResourceItem::ResourceItem(engine::UiImage& image, engine::Text& text, std::shared_ptr<const engine::Sprite> opened)
    : image(&image), text(&text), scaler(image.GetComponent<Scaler>()) {
    if (opened) image.sprite = std::move(opened);
    // An icon without a Scaler gets one here, so Scal can use the pointer unchecked.
    if (!scaler) scaler = image.GetGameObject().AddComponent<Scaler>();
}

glm::vec2 ResourceItem::Position() const { return glm::vec2(image->GetTransform().Position()); }

glm::vec2 ResourceItem::Size() const {
    const auto* rect = image->GetComponent<engine::RectTransform>();
    // An icon without a rectangle reports a zero size.
    return rect ? rect->Size() : glm::vec2(0.0f);
}

void ResourceItem::Show() {
    image->GetGameObject().SetActive(true);
    text->GetGameObject().SetActive(true);
}

void ResourceItem::Hide() {
    image->GetGameObject().SetActive(false);
    text->GetGameObject().SetActive(false);
}

// Reading the icon is enough, because Show and Hide switch both objects together.
bool ResourceItem::IsShown() const { return image->GetGameObject().ActiveSelf(); }

void ResourceItem::SetText(std::string_view value) { text->SetText(value); }

void ResourceItem::Scal() { scaler->Add(); }

}  // namespace game
