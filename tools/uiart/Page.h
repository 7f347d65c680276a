#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <glm/vec4.hpp>

#include "tools/uiart/ArtSource.h"
#include "tools/uiart/Picture.h"

namespace uiart {

// Every sprite of the interface packed into one picture, so that a whole screen of pictures can be
// drawn in one call: shelves of sprites, tallest first, each with a margin of its own colour.
class Page {
public:
    static constexpr int WIDTH = 2048;
    static constexpr int MAX_HEIGHT = 2048;
    static constexpr int MARGIN = 3;  // pixels between sprites, filled by bleeding their edges

    // Packs the sprites; throws std::runtime_error when they do not fit a page.
    explicit Page(const std::vector<PaintedSprite>& sprites);

    const Picture& Pixels() const { return picture_; }
    // Where "atlas/sprite" lies, in pixels from the bottom-left corner (as atlas files give it).
    glm::vec4 RectOf(const std::string& sprite) const;
    const PaintedSprite* Find(const std::string& sprite) const;

    // Writes the page's PNG and one atlas file per atlas list ({"texture", "sprites": [{"name",
    // "rect", "border"}]}) under RESOURCES/Sprites, and a preview over a checkerboard.
    void Write(const std::vector<AtlasList>& atlases, const std::filesystem::path& resources,
               const std::filesystem::path& previews) const;

private:
    struct Placed {
        const PaintedSprite* sprite;
        int x, y;  // top-left, rows from the top
    };
    std::map<std::string, Placed> placed_;
    Picture picture_{1, 1};
};

}  // namespace uiart
