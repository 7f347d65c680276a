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
    interface = engine::SpriteAtlas::FromResource("Sprites/interface");
    // Rich text finds these by the names its markup uses.
    for (const char* name : {"default", "coin_icon", "resources_icons", "floors_icons"}) {
        engine::SpriteAtlas::Register(engine::SpriteAtlas::FromResource(std::string("Sprites/") + name));
    }
    std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::FromResource("Sprites/floors");
    for (int i = 0; i < TYPES; ++i) {
        std::string n = std::to_string(i);
        floors[i] = {Named(atlas.get(), "medium_" + n), Named(atlas.get(), "medium_bw_" + n),
                     Named(atlas.get(), "big_" + n), Named(atlas.get(), "resource_" + n), Named(atlas.get(), "ring_" + n)};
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
