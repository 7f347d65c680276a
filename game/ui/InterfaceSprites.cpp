#include "game/ui/InterfaceSprites.h"

#include "engine/render/SpriteAtlas.h"

namespace game {
namespace {

std::shared_ptr<const engine::Sprite> Named(const engine::SpriteAtlas* atlas, const std::string& name) {
    if (!atlas) return nullptr;
    for (int i = 0; i < atlas->Count(); ++i) {
        if (atlas->Get(i)->name == name) return atlas->Share(i);
    }
    return nullptr;
}

}  // namespace

void InterfaceSprites::Load() {
    // Every atlas is registered, so rich text and panels find them by the names they use.
    auto load = [](const char* name) {
        std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Lookup(name);
        if (!atlas) {
            atlas = engine::SpriteAtlas::FromResource(std::string("Sprites/") + name);
            engine::SpriteAtlas::Register(atlas);
        }
        return atlas;
    };
    interface = load("ui");
    for (const char* name : {"default", "coin_icon"}) load(name);
    auto medium = load("floors_icons"), grey = load("floors_grey"), big = load("floors_big");
    auto resource = load("resources_icons"), ring = load("floors_rings");
    for (int i = 0; i < TYPES; ++i) {
        floors[static_cast<size_t>(i)] = {medium->Share(i), grey->Share(i), big->Share(i), resource->Share(i), ring->Share(i)};
    }
}

void InterfaceSprites::Clear() {
    interface.reset();
    floors = {};
}

std::shared_ptr<const engine::Sprite> InterfaceSprites::Get(const std::string& name) {
    return Named(interface.get(), name);
}

std::shared_ptr<const engine::Sprite> InterfaceSprites::Coin() { return Get("coin"); }

std::shared_ptr<const engine::Sprite> InterfaceSprites::Gem() { return Get("gem"); }

const FloorIcons& InterfaceSprites::Floor(int index) {
    static const FloorIcons NONE;
    return index >= 0 && index < TYPES ? floors[static_cast<size_t>(index)] : NONE;
}

}  // namespace game
