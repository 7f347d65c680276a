/*
 * Packs the painted sprites of one page into a single picture, then writes that picture with the
 * lists that say where each sprite lies in it. The constructor does all the packing and drawing
 * and records each place in placed_ under "atlas/name"; Find, RectOf and Write later read that map
 * and picture_. Rows count from the top throughout, until RectOf turns them over for the atlas
 * files.
 */
#include "tools/uiart/Page.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "tools/artcommon/SourceFile.h"

namespace uiart {
namespace fs = std::filesystem;

namespace {

// Adds each chunk at the end, so the PNG comes out whole however many calls the encoder makes.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

void WritePng(const fs::path& path, const Picture& picture) {
    std::vector<uint8_t> pixels = picture.Bytes(), png;
    // The last argument is the length of a row in bytes, four per pixel. The file is written from
    // the finished buffer, so a failed encoding leaves the disk untouched.
    if (!stbi_write_png_to_func(Append, &png, picture.Width(), picture.Height(), 4, pixels.data(), picture.Width() * 4))
        throw std::runtime_error(path.string() + ": PNG encoding failed");
    tools::WriteBytes(path, png);
}

int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

std::string Key(const PaintedSprite& s) {
    return s.atlas + "/" + s.name;
}

}  // namespace

Page::Page(std::string name, const std::vector<PaintedSprite>& sprites) : name_(std::move(name)) {
    std::vector<const PaintedSprite*> order;
    for (const PaintedSprite& s : sprites) order.push_back(&s);
    // After sorting, the first sprite on a shelf is also its tallest, so later ones waste little
    // height. The stable sort keeps sprites of equal height in the caller's order, which makes the
    // layout repeatable.
    std::stable_sort(order.begin(), order.end(), [](const PaintedSprite* a, const PaintedSprite* b) {
        return a->picture.Height() > b->picture.Height();
    });
    int x = MARGIN, y = MARGIN, shelf = 0;
    for (const PaintedSprite* s : order) {
        int w = s->picture.Width(), h = s->picture.Height();
        // The right margin counts too: at x = 3 a sprite 2042 wide just fits, as 3 + 2042 + 3 =
        // 2048.
        if (x + w + MARGIN > WIDTH) {
            x = MARGIN;
            y += shelf + MARGIN;
            shelf = 0;
        }
        placed_[Key(*s)] = {s, x, y};
        x += w + MARGIN;
        shelf = std::max(shelf, h);
    }
    // With y = 3 and a shelf of 100, the 106 rows needed round up to 128.
    int height = PowerOfTwoAtLeast(y + shelf + MARGIN);
    if (height > MAX_HEIGHT)
        throw std::runtime_error("the sprites of page '" + name_ + "' need a page " + std::to_string(height) +
                                 " pixels high; at most " + std::to_string(MAX_HEIGHT) + " fit");
    picture_ = Picture(WIDTH, height);
    for (const auto& [key, place] : placed_) {
        Picture own = place.sprite->picture;
        own.Bleed(MARGIN);
        // The bleed reaches into the margin: copy the sprite with its bled border around it.
        Picture framed(own.Width() + 2 * MARGIN, own.Height() + 2 * MARGIN);
        own.CopyTo(framed, MARGIN, MARGIN);
        framed.Bleed(MARGIN);
        // The frame ends exactly where the next sprite begins, so it never covers a neighbour's
        // own pixels. Two frames do share the gap between them, and the one copied later fills it.
        framed.CopyTo(picture_, place.x - MARGIN, place.y - MARGIN);
    }
}

const PaintedSprite* Page::Find(const std::string& sprite) const {
    auto found = placed_.find(sprite);
    return found == placed_.end() ? nullptr : found->second.sprite;
}

glm::vec4 Page::RectOf(const std::string& sprite) const {
    auto found = placed_.find(sprite);
    if (found == placed_.end()) throw std::runtime_error("no sprite '" + sprite + "' was painted");
    const Placed& p = found->second;
    int w = p.sprite->picture.Width(), h = p.sprite->picture.Height();
    // On a page 128 high, a sprite at y = 3 with h = 100 has its bottom edge at 128 - 3 - 100 =
    // 25.
    return {float(p.x), float(picture_.Height() - p.y - h), float(w), float(h)};
}

void Page::Write(const std::vector<AtlasList>& atlases, const fs::path& resources, const fs::path& previews) const {
    const std::string texture = "Sprites/" + name_ + ".png";
    WritePng(resources / texture, picture_);
    for (const AtlasList& atlas : atlases) {
        if (atlas.page != name_) continue;
        nlohmann::ordered_json json = {{"texture", texture}, {"sprites", nlohmann::ordered_json::array()}};
        for (const std::string& ref : atlas.sprites) {
            const PaintedSprite* sprite = Find(ref);
            // This throws after the PNG, and the lists before this one, have been written.
            if (!sprite)
                throw std::runtime_error("atlas '" + atlas.name + "' names no painted sprite '" + ref + "' on page '" +
                                         name_ + "'");
            glm::vec4 r = RectOf(ref);
            glm::vec4 b = sprite->border;
            json["sprites"].push_back({{"name", sprite->name},
                                       {"rect", {int(r.x), int(r.y), int(r.z), int(r.w)}},
                                       {"border", {int(b.x), int(b.y), int(b.z), int(b.w)}}});
        }
        tools::WriteText(resources / "Sprites" / (atlas.name + ".json"), json.dump(2) + "\n");
    }
    Picture preview(picture_.Width(), picture_.Height());
    for (int y = 0; y < preview.Height(); ++y)
        for (int x = 0; x < preview.Width(); ++x) {
            float shade = ((x / 16 + y / 16) % 2) ? 0.55f : 0.75f;
            preview.At(x, y) = glm::vec4(shade, shade, shade, 1.0f);
            // Bled pixels have zero alpha, which Over skips, so the margins show the checkerboard.
            preview.Over(x, y, picture_.At(x, y), 1.0f);
        }
    WritePng(previews / (name_ + "_page.png"), preview);
}

}  // namespace uiart
