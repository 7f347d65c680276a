#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "tools/uiart/Picture.h"

namespace uiart {

using Json = nlohmann::ordered_json;

// A sprite painted from its source, with the border a sliced image keeps (left, bottom, right,
// top, in pixels).
struct PaintedSprite {
    std::string atlas;
    std::string page;  // the picture it is packed on
    std::string name;
    Picture picture{1, 1};
    glm::vec4 border{0.0f};
};

// An atlas of the output: its own sprites, or references to sprites of other atlases
// ("ui/coin"), so that several atlases can share one picture.
struct AtlasList {
    std::string name;
    std::string page;  // the picture its sprites lie on
    std::vector<std::string> sprites;  // "atlas/sprite" of each entry, in index order
};

// Everything the interface art folder describes (see assets/ui/art/README.md): the symbols that
// sprites are drawn from, then every sprite file, painted.
class ArtSource {
public:
    // The picture of every atlas that names no page of its own.
    static constexpr const char* DEFAULT_PAGE = "interface";

    // Reads and paints every file of the folder; throws std::runtime_error naming the file, the
    // sprite and the field at fault.
    static ArtSource Load(const std::filesystem::path& folder);

    // The sprites of one page, and the names of the pages, in the order they first appear.
    std::vector<PaintedSprite> SpritesOf(const std::string& page) const;
    std::vector<std::string> Pages() const;
    const std::vector<AtlasList>& Atlases() const { return atlases_; }

private:
    void ReadFile(const std::filesystem::path& path);
    void ReadSprite(const Json& json, const AtlasList& atlas, const std::string& where);

    std::map<std::string, Json> symbols_;
    std::vector<PaintedSprite> sprites_;
    std::vector<AtlasList> atlases_;
};

}  // namespace uiart
