#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <glm/vec4.hpp>

#include "tools/uiart/ArtSource.h"
#include "tools/uiart/Picture.h"

namespace uiart {

// The sprites of one page packed into one picture, "Sprites/<page>.png", so that a whole screen of
// pictures can be drawn in one call: shelves of sprites, tallest first, each with a margin of its
// own colour. Most of the interface lies on the page "interface"; the big pictures of the menus lie
// on one of their own, so that both fit the largest texture every device takes.
class Page {
public:
    static constexpr int WIDTH = 2048;
    static constexpr int MAX_HEIGHT = 2048;
    static constexpr int MARGIN = 3;  // pixels between sprites, filled by bleeding their edges

    // Packs the sprites, which must outlive the page; throws std::runtime_error naming the page
    // when they do not fit.
    Page(std::string name, const std::vector<PaintedSprite>& sprites);

    const Picture& Pixels() const { return picture_; }
    // Where "atlas/sprite" lies, in pixels from the bottom-left corner (as atlas files give it).
    glm::vec4 RectOf(const std::string& sprite) const;
    const PaintedSprite* Find(const std::string& sprite) const;

    // Writes the page's PNG and one atlas file per atlas list of the page ({"texture", "sprites":
    // [{"name", "rect", "border"}]}) under RESOURCES/Sprites, and a preview over a checkerboard
    // ("<page>_page.png").
    void Write(const std::vector<AtlasList>& atlases, const std::filesystem::path& resources,
               const std::filesystem::path& previews) const;

private:
    struct Placed {
        const PaintedSprite* sprite;
        int x, y;  // top-left, rows from the top
    };
    std::string name_;
    std::map<std::string, Placed> placed_;
    Picture picture_{1, 1};
};

}  // namespace uiart
