/*
 * Builds atlases from a grid or a JSON description and keeps them in a process-wide registry by
 * name. FromResource checks the description, gets the picture through a cache and either hands
 * over to Grid or collects the listed sprites; both ways end in the constructor. Named ties
 * loading to the registry: it looks there first, then among the names known to be missing, and
 * only then reads the resources. The registry and the missing names are plain statics without a
 * lock, so calls must not overlap between threads.
 */
#include "engine/render/SpriteAtlas.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so the registry exists even if another
// file's static initialiser registers an atlas.
std::map<std::string, std::shared_ptr<SpriteAtlas>>& Registry() {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    return atlases;
}

// Names that Named found no atlas for, so a text naming one does not look again every frame.
std::set<std::string>& Missing() {
    static std::set<std::string> names;
    return names;
}

// Atlases read from the resources that name one picture share one texture (the interface's
// atlases all lie on one page), so their sprites batch into one draw.
std::shared_ptr<Texture> SharedTexture(const std::string& file) {
    // Weak pointers let a picture go once its last user does; the next request then finds an
    // expired entry and reads the file again.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    std::shared_ptr<Texture> texture = loaded[file].lock();
    if (!texture) {
        texture = Texture::FromPng(file);
        loaded[file] = texture;
    }
    return texture;
}

glm::vec4 Four(const nlohmann::ordered_json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4) throw SpriteAtlasError(where + " needs four numbers");
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        if (!value[size_t(i)].is_number()) throw SpriteAtlasError(where + " needs four numbers");
        out[i] = value[size_t(i)].get<float>();
    }
    return out;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Sprite> sprites)
    : name_(std::move(name)), texture_(std::move(texture)) {
    for (Sprite& sprite : sprites) {
        // A sprite that brings its own texture keeps it; the others take the atlas's.
        if (!sprite.texture) sprite.texture = texture_;
        sprites_.push_back(std::make_shared<Sprite>(std::move(sprite)));
    }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Grid(std::string name, std::shared_ptr<Texture> texture,
                                               int columns, int rows) {
    if (columns <= 0 || rows <= 0) {
        throw SpriteAtlasError("sprite atlas \"" + name + "\": a grid needs at least one column and row");
    }
    float cellWidth = float(texture->Width()) / float(columns),
          cellHeight = float(texture->Height()) / float(rows);
    std::vector<Sprite> sprites;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Sprite sprite;
            sprite.name = name + "_" + std::to_string(sprites.size());
            // Cells are numbered from the top but rects are measured from the bottom, so the row
            // is flipped. In a 256x128 texture cut 4 x 2, sprite 1 (row 0, column 1) gets x 64, y
            // 64, and sprite 5 below it gets x 64, y 0.
            sprite.rect = {column * cellWidth, (rows - 1 - row) * cellHeight, cellWidth, cellHeight};
            sprites.push_back(std::move(sprite));
        }
    }
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(sprites));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromResource(const std::string& path) {
    const nlohmann::ordered_json root = Resources::LoadJson(path);
    const std::string where = "sprite atlas \"" + path + "\"";
    if (!root.is_object() || !root.contains("texture") || !root["texture"].is_string()) {
        throw SpriteAtlasError(where + " names no \"texture\"");
    }
    std::string texturePath = root["texture"].get<std::string>();
    auto texture = SharedTexture(Resources::Resolve(texturePath).string());
    // "Sprites/icons" gives "icons". Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // A grid takes precedence: when it is present, any "sprites" list is not read.
    if (root.contains("grid")) {
        const auto& grid = root["grid"];
        if (!grid.is_array() || grid.size() != 2 || !grid[0].is_number_integer() ||
            !grid[1].is_number_integer()) {
            throw SpriteAtlasError(where + ": \"grid\" needs [columns, rows]");
        }
        return Grid(name, texture, grid[0].get<int>(), grid[1].get<int>());
    }
    if (!root.contains("sprites") || !root["sprites"].is_array())
        throw SpriteAtlasError(where + " lists no \"sprites\"");
    std::vector<Sprite> sprites;
    for (const auto& entry : root["sprites"]) {
        std::string at = where + " sprite " + std::to_string(sprites.size());
        Sprite sprite;
        if (entry.contains("name")) sprite.name = entry["name"].get<std::string>();
        if (!entry.contains("rect")) throw SpriteAtlasError(at + " has no \"rect\"");
        sprite.rect = Four(entry["rect"], at + " \"rect\"");
        if (entry.contains("border")) sprite.border = Four(entry["border"], at + " \"border\"");
        // A rect may touch the texture's edge but not cross it: in a 256 pixel wide texture, x 192
        // with width 64 passes and width 65 throws.
        if (sprite.rect.z <= 0 || sprite.rect.w <= 0 || sprite.rect.x < 0 || sprite.rect.y < 0 ||
            sprite.rect.x + sprite.rect.z > float(texture->Width()) ||
            sprite.rect.y + sprite.rect.w > float(texture->Height())) {
            throw SpriteAtlasError(at + " lies outside the " + std::to_string(texture->Width()) + "x" +
                                   std::to_string(texture->Height()) + " texture");
        }
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteAtlas>(name, texture, std::move(sprites));
}

const Sprite* SpriteAtlas::Get(int index) const {
    if (index < 0 || index >= int(sprites_.size())) return nullptr;
    return sprites_[size_t(index)].get();
}

std::shared_ptr<const Sprite> SpriteAtlas::Share(int index) const {
    if (index < 0 || index >= int(sprites_.size())) return nullptr;
    // The handle owns the sprite, and through it the texture, so both outlive the atlas if need
    // be.
    return sprites_[size_t(index)];
}

const Sprite* SpriteAtlas::Find(const std::string& spriteName) const {
    for (const auto& sprite : sprites_) {
        if (sprite->name == spriteName) return sprite.get();
    }
    return nullptr;
}

void SpriteAtlas::Register(std::shared_ptr<SpriteAtlas> atlas) {
    // The name is copied out before the move below empties `atlas`.
    std::string name = atlas->Name();
    Registry()[name] = std::move(atlas);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Lookup(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Named(const std::string& name) {
    // Asking the registry before the missing names means that an atlas registered after a failed
    // search is still found.
    if (std::shared_ptr<SpriteAtlas> atlas = Lookup(name)) return atlas;
    if (Missing().count(name)) return nullptr;
    const std::string path = "Sprites/" + name;
    try {
        if (Resources::Exists(path)) {
            std::shared_ptr<SpriteAtlas> atlas = FromResource(path);
            // The key is the name asked for, which can differ from the atlas's own: "ui/icons"
            // loads an atlas called "icons", and the next call must find it under "ui/icons".
            Registry()[name] = atlas;
            return atlas;
        }
    } catch (const std::exception& error) {
        Log::Error("sprite atlas \"{}\" cannot be read: {}", name, error.what());
    }
    // Reached both when the resource is absent and when reading it threw, so neither is tried
    // again until ClearRegistry.
    Missing().insert(name);
    return nullptr;
}

void SpriteAtlas::ClearRegistry() {
    Registry().clear();
    Missing().clear();
}

}  // namespace engine
