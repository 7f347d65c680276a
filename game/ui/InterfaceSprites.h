#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
class SpriteAtlas;
}  // namespace engine

namespace game {

// The pictures of one floor type on the interface.
struct FloorIcons {
    std::shared_ptr<const engine::Sprite> medium;    // the type's picture on buttons and the queue
    std::shared_ptr<const engine::Sprite> mediumBw;  // the same in greys, for a closed type
    std::shared_ptr<const engine::Sprite> big;       // the new-floor-type banner
    std::shared_ptr<const engine::Sprite> resource;  // the type's resource
    std::shared_ptr<const engine::Sprite> ring;      // the current-floor ring in the type's colour
};

// The interface's pictures by role, taken from the sprite atlases once they are loaded. A picture
// that no atlas holds is null, and an image without a sprite draws plain in its colour, so a
// missing picture shows as a flat shape rather than stopping the game.
class InterfaceSprites {
public:
    static constexpr int TYPES = 8;
    // Rich text's "<sprite=N>" in the game's texts: 0 coin, 1 arrow, 2 gem, 3 video, 4 hand, and the
    // characters' bonus icons 5 money, 6 speed, 7 coins drop, 8 gems drop, 9 double speed, 10 coins.
    static constexpr int DEFAULT_SPRITES = 11;

    // Reads the interface atlases from the resources ("Sprites/ui", the floor types' "floors_icons",
    // "floors_grey", "floors_big", "resources_icons" and "floors_rings", the odd floors'
    // "odd_floors", and rich text's "default" and "coin_icon") unless they are registered already,
    // registers them and keeps the pictures; throws naming the atlas at fault, or one with fewer
    // pictures than the interface names.
    static void Load();
    // Forgets every picture (tests).
    static void Clear();

    // A picture of the "ui" atlas by name, or of another loaded atlas as "atlas/name"; null when
    // there is none.
    static std::shared_ptr<const engine::Sprite> Get(const std::string& name);
    // The coin (the first entry of the icons) and the gem.
    static std::shared_ptr<const engine::Sprite> Coin();
    static std::shared_ptr<const engine::Sprite> Gem();
    // The pictures of floor type `index`; an index outside the eight types gives empty ones.
    static const FloorIcons& Floor(int index);

private:
    static inline std::shared_ptr<engine::SpriteAtlas> interface;
    static inline std::array<FloorIcons, TYPES> floors;
};

}  // namespace game
