/*
 * Paints an atlas of small procedural pictures, one tile at a time. Each picture gets its own
 * canvas and a noise source seeded from its index, is painted back to front, receives a gilt rim
 * and is copied into the atlas. Painters draw their random choices from Next, so an added or
 * removed draw changes the later ones in that picture. The last tile holds the frame texture
 * instead of a picture.
 */
#include "tools/texgen/PaintingAtlas.h"

#include <algorithm>
#include <cmath>

#include "tools/texgen/Noise.h"

namespace tools {

namespace {

// The painters below place their shapes in absolute pixels for a 64-pixel tile, so changing this
// size would not scale them.
constexpr int TILE = 64;
constexpr int GRID = 8;

// Sky, sun and two ranges of rolling hills.
void Landscape(Canvas& c, Noise& n) {
    const Colour sky = Mix(Colour(0.45f, 0.7f, 0.95f), Colour(0.95f, 0.7f, 0.5f), n.Next() * 0.6f);
    const Colour far = Mix(Colour(0.35f, 0.55f, 0.45f), Colour(0.5f, 0.45f, 0.6f), n.Next());
    const Colour near = Mix(Colour(0.3f, 0.6f, 0.25f), Colour(0.7f, 0.6f, 0.25f), n.Next());
    const float phase = n.Next() * 6.28f, sunX = 12 + n.Next() * 40;
    // The blend factor passes 1 below row 40, but the far hills begin at row 40 at the latest and
    // cover those rows.
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) c.Set(x, y, Mix(Shade(sky, 0.3f), sky, float(y) / 40.0f));
    c.Disc(sunX, 16, 6, Colour(1.0f, 0.92f, 0.6f));
    for (int x = 0; x < TILE; ++x) {
        // The far ridge lies at rows 28 to 40 and the near one at 40 to 48, so the near hills,
        // painted second, never rise above the far ones.
        const int h1 = 34 + int(std::sin(float(x) * 0.09f + phase) * 6.0f);
        const int h2 = 44 + int(std::sin(float(x) * 0.15f + phase * 2.0f) * 4.0f);
        for (int y = h1; y < TILE; ++y) c.Set(x, y, Shade(far, float(y - h1) * -0.01f));
        for (int y = h2; y < TILE; ++y) c.Set(x, y, Shade(near, (n.Hash(x, y) - 0.5f) * 0.1f));
    }
}

// The sea under a sky with a small sailing boat.
void Seascape(Canvas& c, Noise& n) {
    const Colour sea = Mix(Colour(0.1f, 0.35f, 0.6f), Colour(0.15f, 0.5f, 0.5f), n.Next());
    const int horizon = 30 + int(n.Next() * 8);
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            // The factor is 1 at the top row and falls to 1 / horizon just above the sea.
            if (y < horizon) c.Set(x, y, Mix(Colour(0.85f, 0.9f, 1.0f), Colour(0.5f, 0.7f, 0.95f), float(horizon - y) / float(horizon)));
            else c.Set(x, y, Shade(sea, std::sin(float(y) * 1.3f + float(x) * 0.2f) * 0.08f - float(y - horizon) * 0.006f));
        }
    // bx runs from 14 to 43, which keeps the hull, from bx - 4 to bx + 12, inside the tile and
    // clear of the rim.
    const int bx = 14 + int(n.Next() * 30);
    c.Fill(bx + 3, horizon - 16, bx + 4, horizon - 1, Colour(0.3f, 0.2f, 0.15f));
    // The sail widens downwards: its right edge moves from bx + 5 at i = 0 to bx + 13 at i = 12.
    for (int i = 0; i < 13; ++i) c.Fill(bx + 4, horizon - 15 + i, bx + 5 + i * 2 / 3, horizon - 14 + i, Colour(0.97f));
    c.Fill(bx - 4, horizon - 1, bx + 12, horizon + 2, Colour(0.5f, 0.25f, 0.15f));
}

// Night: stars, a moon and dark mountains.
void Night(Canvas& c, Noise& n) {
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) c.Set(x, y, Mix(Colour(0.03f, 0.04f, 0.15f), Colour(0.15f, 0.15f, 0.35f), float(y) / 64.0f));
    for (int i = 0; i < 40; ++i) c.Set(int(n.Next() * 64), int(n.Next() * 44), Colour(0.9f + n.Next() * 0.1f));
    c.Disc(16 + n.Next() * 32, 16, 7, Colour(0.95f, 0.93f, 0.8f));
    const float phase = n.Next() * 6.0f;
    for (int x = 0; x < TILE; ++x) {
        // The ridge lies at row 48 where the sine is zero and at row 34 where its magnitude is 1.
        // The absolute value makes the valleys sharp and the peaks round.
        const int h = 40 + int(std::abs(std::sin(float(x) * 0.07f + phase)) * -14.0f + 8.0f);
        for (int y = h; y < TILE; ++y) c.Set(x, y, Colour(0.05f, 0.06f, 0.1f));
    }
}

// Rectangles of primary colours divided by black bars.
void Blocks(Canvas& c, Noise& n) {
    c.Fill(0, 0, TILE, TILE, Colour(0.95f, 0.93f, 0.88f));
    const Colour colours[] = {{0.85f, 0.15f, 0.12f}, {0.1f, 0.25f, 0.7f}, {0.95f, 0.8f, 0.1f}, {0.95f, 0.93f, 0.88f}};
    // vx and hy run from 16 to 39, and vx2 from 26 to 60, so even the rightmost bar ends by column
    // 62.
    const int vx = 16 + int(n.Next() * 24), hy = 16 + int(n.Next() * 24), vx2 = vx + 10 + int(n.Next() * 12);
    // Four choices here include the background cream; the two blocks below pick from the three
    // strong colours only. Next stays below 1, so the index cannot reach the end.
    c.Fill(0, 0, vx, hy, colours[int(n.Next() * 4)]);
    c.Fill(vx, hy, vx2, TILE, colours[int(n.Next() * 3)]);
    c.Fill(vx2, 0, TILE, hy, colours[int(n.Next() * 3)]);
    // The bars come last to cover the seams between the blocks.
    c.Fill(vx - 1, 0, vx + 2, TILE, Colour(0.05f));
    c.Fill(vx2 - 1, hy, vx2 + 2, TILE, Colour(0.05f));
    c.Fill(0, hy - 1, TILE, hy + 2, Colour(0.05f));
}

// A head and shoulders on a plain background.
void Portrait(Canvas& c, Noise& n) {
    const Colour back = Mix(Colour(0.25f, 0.3f, 0.25f), Colour(0.45f, 0.25f, 0.2f), n.Next());
    c.Fill(0, 0, TILE, TILE, back);
    const Colour skin = Mix(Colour(0.95f, 0.8f, 0.65f), Colour(0.55f, 0.38f, 0.25f), n.Next());
    const Colour cloth = Mix(Colour(0.15f, 0.15f, 0.3f), Colour(0.5f, 0.1f, 0.15f), n.Next());
    const Colour hair = Mix(Colour(0.1f, 0.07f, 0.05f), Colour(0.8f, 0.6f, 0.3f), n.Next());
    for (int y = 42; y < TILE; ++y) {  // shoulders, cut off by the bottom edge (the canvas wraps)
        // Half the width of a circle of radius 22 centred on row 62: 9 pixels at row 42, 22 at row
        // 62.
        const int half = int(std::sqrt(std::max(0.0f, 22.0f * 22.0f - float((y - 62) * (y - 62)))));
        c.Fill(32 - half, y, 32 + half, y + 1, cloth);
    }
    // The hair is larger than the face and centred three rows higher, so a rim of it stays visible
    // once the skin is painted over it.
    c.Disc(32, 29, 12.5f, hair);
    c.Fill(20, 29, 44, 44, hair);  // hair falling to the shoulders behind the face
    c.Disc(32, 32, 10.5f, skin);
    c.Fill(22, 19, 42, 25, hair);  // fringe
    c.Disc(28, 30, 1.2f, Colour(0.1f));
    c.Disc(36, 30, 1.2f, Colour(0.1f));
    c.Fill(29, 37, 35, 38, Shade(skin, -0.35f));
}

// A vase of flowers on a table.
void StillLife(Canvas& c, Noise& n) {
    c.Fill(0, 0, TILE, TILE, Mix(Colour(0.35f, 0.3f, 0.25f), Colour(0.6f, 0.55f, 0.45f), n.Next()));
    c.Fill(0, 46, TILE, TILE, Colour(0.4f, 0.25f, 0.15f));
    const Colour vase = Mix(Colour(0.2f, 0.4f, 0.7f), Colour(0.8f, 0.8f, 0.75f), n.Next());
    // The body reaches down to about row 48, past the table's edge at row 46, so the vase stands
    // on the table.
    c.Disc(32, 40, 8, vase);
    c.Fill(28, 26, 36, 34, vase);
    for (int i = 0; i < 7; ++i) {
        // The angles run from -2.6 to -0.5, where the sine is negative. As y grows downwards, the
        // flowers fan out above row 22, from about (20, 16) to (44, 16).
        const float a = -2.6f + float(i) * 0.35f;
        const float x = 32 + std::cos(a) * 14, y = 22 + std::sin(a) * 12;
        c.Disc(x, y, 3.5f, Mix(Colour(0.9f, 0.2f, 0.3f), Colour(1.0f, 0.85f, 0.2f), n.Next()));
        c.Disc(x, y, 1.2f, Colour(1.0f, 0.95f, 0.6f));
    }
    c.Disc(48, 44, 4, Colour(0.9f, 0.5f, 0.1f));
}

// Concentric circles of changing colour.
void Circles(Canvas& c, Noise& n) {
    const Colour a = Mix(Colour(0.9f, 0.3f, 0.3f), Colour(0.2f, 0.5f, 0.9f), n.Next());
    const Colour b = Mix(Colour(0.95f, 0.85f, 0.4f), Colour(0.2f, 0.7f, 0.5f), n.Next());
    const float cx = 20 + n.Next() * 24, cy = 20 + n.Next() * 24;
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            const float d = std::hypot(float(x) - cx, float(y) - cy);
            // Rings are 5 pixels wide: distance 3 gives ring 0 and colour b, distance 7 gives ring
            // 1 and colour a.
            c.Set(x, y, int(d / 5.0f) % 2 ? a : b);
        }
}

// A sunset: glowing bands over dark water.
void Sunset(Canvas& c, Noise& n) {
    const Colour top = Colour(0.3f, 0.15f, 0.45f), mid = Colour(0.95f, 0.45f, 0.2f), low = Colour(1.0f, 0.85f, 0.4f);
    const int horizon = 38 + int(n.Next() * 8);
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            const float t = float(y) / float(horizon);
            // With the horizon at row 40, the sky turns from top to mid by row 24 and from there
            // to low at the horizon.
            Colour sky = t < 0.6f ? Mix(top, mid, t / 0.6f) : Mix(mid, low, (t - 0.6f) / 0.4f);
            // Replaces the sky colour from the horizon down, where t has passed 1. Wave crests
            // with a sine above 0.6 are darkened by 0.2 instead of 0.5.
            if (y >= horizon) sky = Shade(Mix(mid, top, 0.5f), -0.5f + (std::sin(float(y) * 2.0f + float(x) * 0.3f) > 0.6f ? 0.3f : 0.0f));
            c.Set(x, y, sky);
        }
    // Painted after the water, so the sun's lower half lies over it.
    c.Disc(32, float(horizon), 9, low);
}

// Gilt frame rim on every picture.
void FrameRim(Canvas& c) {
    const Colour gold(0.78f, 0.6f, 0.22f);
    // Four nested one-pixel rings, light outside and dark inside. They cover the picture's edge,
    // leaving rows and columns 4 to 59 visible.
    for (int w = 0; w < 4; ++w) {
        const Colour shade = Shade(gold, w == 0 ? 0.3f : (w == 3 ? -0.4f : 0.0f));
        for (int i = w; i < TILE - w; ++i) c.Set(i, w, shade), c.Set(i, TILE - 1 - w, shade), c.Set(w, i, shade), c.Set(TILE - 1 - w, i, shade);
    }
}

// The frame's own texture: carved gilt wood.
void FrameTexture(Canvas& c) {
    Noise n(Noise::SeedOf("painting_frame"));
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            const float carve = std::sin(float(x) * 0.8f) * std::sin(float(y) * 0.8f);
            c.Set(x, y, Shade(Colour(0.78f, 0.6f, 0.22f), carve * 0.18f + (n.Hash(x, y) - 0.5f) * 0.1f));
        }
}

using PictureFunction = void (*)(Canvas&, Noise&);
// The atlas loop picks from this list modulo 8, so that number must change with the length of the
// list.
constexpr PictureFunction PICTURES[] = {Landscape, Seascape, Night, Blocks, Portrait, StillLife, Circles, Sunset};

} // namespace

Canvas PaintPaintingAtlas() {
    Canvas atlas(TILE * GRID, TILE * GRID);
    // The bound is inclusive: 63 pictures and the frame fill all 8 x 8 tiles.
    for (int a = 0; a <= PAINTING_COUNT; ++a) {
        Canvas tile(TILE, TILE, {0, 0, 0, 1});
        if (a == PAINTING_COUNT) {
            FrameTexture(tile);
        } else {
            Noise noise(Noise::SeedOf("painting" + std::to_string(a)));
            // Adding a / 8 shifts the subjects by one in each row, so that columns do not repeat
            // one subject: a = 0 gives entry 0, a = 8 gives entry 1.
            PICTURES[(a + a / 8) % 8](tile, noise);
            FrameRim(tile);
        }
        // Canvas rows count from the top but tile rows from the bottom: picture 0 lands at y = 448
        // and the frame, index 63, at (448, 0).
        tile.CopyTo(atlas, (a % GRID) * TILE, (GRID - 1 - a / GRID) * TILE);
    }
    return atlas;
}

} // namespace tools
