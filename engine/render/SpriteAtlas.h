#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Thrown when an atlas description is malformed; the message names the atlas and the entry.
class SpriteAtlasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbered pictures in one texture: the icons that rich text shows inline ("<sprite=2>",
// "<sprite=\"coin_icon\" index=0>") and the interface's sprite sheets. Atlases are registered
// by name, so text finds them by the names the markup uses.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites);

    // An atlas cut into `columns` x `rows` equal cells, numbered left to right from the top row.
    static std::shared_ptr<SpriteAtlas> Grid(std::string name, std::shared_ptr<Texture> texture, int columns,
                                             int rows);
    // Reads "<path>.json": {"texture": "<png resource>", "sprites": [{"name", "rect": [x, y, w, h],
    // "border": [l, b, r, t]}]} or {"texture", "grid": [columns, rows]}. Throws naming the entry.
    // Atlases that name the same picture share its texture.
    static std::shared_ptr<SpriteAtlas> FromResource(const std::string& path);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    int Count() const { return int(sprites_.size()); }
    // The sprite at an index, or nullptr outside the atlas.
    const Sprite* Get(int index) const;
    // The sprite at an index as a shared handle (it keeps the atlas alive), or nullptr.
    std::shared_ptr<const Sprite> Share(int index) const;
    // The first sprite of that name, or nullptr.
    const Sprite* Find(const std::string& spriteName) const;

    // Makes an atlas findable by its name (replacing one of the same name).
    static void Register(std::shared_ptr<SpriteAtlas> atlas);
    // The atlas registered under a name, or nullptr.
    static std::shared_ptr<SpriteAtlas> Lookup(const std::string& name);
    // The atlas registered under a name, else "Sprites/<name>" of the resources, read once and
    // registered (the interface's atlases: texts name them in their markup); nullptr when there is
    // none or it cannot be read (logged once).
    static std::shared_ptr<SpriteAtlas> Named(const std::string& name);
    // Forgets every registered atlas (and the names found missing).
    static void ClearRegistry();

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
