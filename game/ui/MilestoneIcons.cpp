/*
 * Turns a named atlas into a list of its sprites, loading and registering the atlas when the
 * lookup finds none.
 */
#include "game/ui/MilestoneIcons.h"

#include <string>

#include "engine/render/SpriteAtlas.h"

namespace game {

MilestoneIcons::Sprites MilestoneIcons::Read(const char* atlas) {
    std::shared_ptr<engine::SpriteAtlas> loaded = engine::SpriteAtlas::Lookup(atlas);
    if (!loaded) {
        loaded = engine::SpriteAtlas::FromResource(std::string("Sprites/") + atlas);
        engine::SpriteAtlas::Register(loaded);
    }
    Sprites sprites;
    // The atlas's own order is kept, because callers pick pictures by index.
    for (int i = 0; i < loaded->Count(); ++i) sprites.push_back(loaded->Share(i));
    return sprites;
}

}  // namespace game
