/*
 * Loads the interface's atlases and hands out their sprites by name or by floor type. Load has to
 * run first: it keeps the "ui" atlas for plain names and fills the table that Floor reads. Names
 * with a slash go through the engine's atlas registry instead.
 */
#include "game/ui/InterfaceSprites.h"

#include <stdexcept>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace game {
namespace {

// Goes through the atlas in order and gives the first match; no atlas or no such name gives null.
std::shared_ptr<const engine::Sprite> Named(const engine::SpriteAtlas* atlas, const std::string& name) {
    if (!atlas) return nullptr;
    for (int i = 0; i < atlas->Count(); ++i) {
        if (atlas->Get(i)->name == name) return atlas->Share(i);
    }
    return nullptr;
}

// A short atlas would leave texts with raw tags or icons of the wrong kind: stop at the start instead.
void RequireCount(const engine::SpriteAtlas& atlas, const char* name, int count) {
    if (atlas.Count() < count) {
        throw std::runtime_error(std::string("Sprites/") + name + ": " + std::to_string(atlas.Count()) +
                                 " pictures, the interface needs " + std::to_string(count));
    }
}

}  // namespace

void InterfaceSprites::Load() {
    // Every atlas is registered, so rich text and panels find them by the names they use.
    auto load = [](const char* name, int count = 0) {
        // An atlas that is already registered is used again rather than read twice, but its count
        // is still checked.
        std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Lookup(name);
        if (!atlas) {
            atlas = engine::SpriteAtlas::FromResource(std::string("Sprites/") + name);
            engine::SpriteAtlas::Register(atlas);
        }
        RequireCount(*atlas, name, count);
        return atlas;
    };
    interface = load("ui");
    load("default", DEFAULT_SPRITES);
    load("coin_icon");
    load("odd_floors");
    // These five atlases share one order: picture i in each belongs to floor type i.
    auto medium = load("floors_icons", TYPES), grey = load("floors_grey", TYPES), big = load("floors_big", TYPES);
    auto resource = load("resources_icons", TYPES), ring = load("floors_rings", TYPES);
    for (int i = 0; i < TYPES; ++i) {
        floors[static_cast<size_t>(i)] = {medium->Share(i), grey->Share(i), big->Share(i), resource->Share(i), ring->Share(i)};
    }
}

// Drops only the references held here; nothing is taken out of the registry, where a later Load
// looks first.
void InterfaceSprites::Clear() {
    interface.reset();
    floors = {};
}

std::shared_ptr<const engine::Sprite> InterfaceSprites::Get(const std::string& name) {
    // "floors_big/x" looks for "x" in the atlas "floors_big", while "star" is looked for in "ui".
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return Named(interface.get(), name);
    return Named(engine::SpriteAtlas::Lookup(name.substr(0, slash)).get(), name.substr(slash + 1));
}

std::shared_ptr<const engine::Sprite> InterfaceSprites::Coin() { return Get("coin"); }

std::shared_ptr<const engine::Sprite> InterfaceSprites::Gem() { return Get("gem"); }

const FloorIcons& InterfaceSprites::Floor(int index) {
    // An index outside 0 to TYPES - 1 gets this shared empty set, so the returned reference stays
    // valid.
    static const FloorIcons NONE;
    return index >= 0 && index < TYPES ? floors[static_cast<size_t>(index)] : NONE;
}

}  // namespace game
