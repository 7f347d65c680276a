// Painters of building materials: masonry, wood, plaster, tiles, glass, fabric, metal and the
// decorative stones. Colours: 0 the main colour, 1 the joint or accent colour, 2 a second accent.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Painters.h"

namespace tools {

namespace {

// Running-bond bricks 16 x 8 with 1-pixel mortar; every brick a little different.
void Brick(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int row = y / 8, shift = (row % 2) * 8, bx = (x + shift) / 16;
            const bool mortar = y % 8 == 7 || (x + shift) % 16 == 15;
            if (mortar) {
                p.canvas.Set(x, y, Shade(p.C(1), (p.noise.Hash(x, y, 3) - 0.5f) * 0.12f));
                continue;
            }
            const float brick = p.noise.Hash(bx, row, 11) - 0.5f;
            const float grain = p.F(float(x), float(y), 16, 2) - 0.5f;
            Colour c = Shade(p.C(0), brick * 0.22f + grain * 0.25f);
            if (y % 8 == 0 || (x + shift) % 16 == 0) c = Shade(c, 0.10f);
            if (y % 8 == 6 || (x + shift) % 16 == 14) c = Shade(c, -0.12f);
            p.canvas.Set(x, y, c);
        }
}

// Four horizontal planks with grain, dark seams and staggered end joints.
void Planks(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int plank = y / 8;
            const int joint = int(p.noise.Hash(plank, 0, 5) * 24.0f) + 4;
            const float ring = std::sin((float(y) * 1.7f + p.F(float(x), float(y), 4, 2, plank) * 9.0f) * 1.3f);
            Colour c = Shade(p.C(0), (p.noise.Hash(plank, 1, 6) - 0.5f) * 0.16f + ring * 0.07f);
            c = Shade(c, (p.noise.Hash(x, y, 9) - 0.5f) * 0.06f);
            if (y % 8 == 7) c = Shade(p.C(0), -0.38f);
            else if (y % 8 == 0) c = Shade(c, 0.08f);
            if (x == joint && y % 8 != 7) c = Shade(p.C(0), -0.3f);
            p.canvas.Set(x, y, c);
        }
}

// Smooth cut stone with soft mottling and a chiselled border.
void Stone(Paint& p) {
    p.Grainy(p.C(0), 0.16f, 8);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            if (p.noise.Hash(x, y, 21) > 0.93f) p.canvas.Tint(x, y, -0.12f);
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.12f, 0.22f);
}

// Rounded stones in a cell pattern with dark gaps between them.
void Cobble(Paint& p) {
    constexpr int CELLS = 4;
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            float best = 1e9f, second = 1e9f;
            int owner = 0;
            for (int j = -1; j <= CELLS; ++j)
                for (int i = -1; i <= CELLS; ++i) {
                    const int wi = (i + CELLS) % CELLS, wj = (j + CELLS) % CELLS;
                    const float cx = (float(i) + 0.2f + 0.6f * p.noise.Hash(wi, wj, 1)) * 8.0f;
                    const float cy = (float(j) + 0.2f + 0.6f * p.noise.Hash(wi, wj, 2)) * 8.0f;
                    const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
                    if (d < best) second = best, best = d, owner = wj * CELLS + wi;
                    else if (d < second) second = d;
                }
            const float edge = second - best;
            const Colour stone = Mix(p.C(0), p.C(2), p.noise.Hash(owner, 0, 3) * 0.8f);
            Colour c = Shade(stone, (p.noise.Hash(x, y, 4) - 0.5f) * 0.15f + std::min(edge, 4.0f) * 0.03f - 0.05f);
            if (edge < 1.3f) c = p.C(1);
            p.canvas.Set(x, y, c);
        }
}

// Large blocks, two rows of 16 pixels, bevelled, with a crack here and there.
void StoneBrick(Paint& p) {
    p.Grainy(p.C(0), 0.14f, 8);
    for (int row = 0; row < 2; ++row) {
        const int shift = row * 8;
        for (int col = -1; col < 2; ++col) {
            const int x0 = col * 16 + shift, y0 = row * 16;
            const float tone = (p.noise.Hash(col, row, 8) - 0.5f) * 0.12f;
            for (int y = y0; y < y0 + 16; ++y)
                for (int x = x0; x < x0 + 16; ++x) p.canvas.Tint(x, y, tone);
            p.canvas.Bevel(x0, y0, x0 + 16, y0 + 16, 0.14f, 0.25f);
        }
    }
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            if (p.noise.Hash(x, y, 33) > 0.97f) p.canvas.Set(x, y, p.C(1));
}

// Fine, even plaster: barely any noise and a few trowel marks.
void Plaster(Paint& p) {
    p.Grainy(p.C(0), 0.06f, 16);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float swirl = p.F(float(x), float(y), 4, 2, 5);
            if (swirl > 0.62f) p.canvas.Tint(x, y, 0.04f);
            if (swirl < 0.3f) p.canvas.Tint(x, y, -0.04f);
        }
}

// A grid of glazed squares with grout lines; colour 2 alternates like a checkerboard when given.
void TileGrid(Paint& p, int size, bool checker) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int tx = x / size, ty = y / size;
            if (x % size == size - 1 || y % size == size - 1) {
                p.canvas.Set(x, y, p.C(1));
                continue;
            }
            const Colour base = checker && (tx + ty) % 2 ? p.C(2) : p.C(0);
            Colour c = Shade(base, (p.noise.Hash(tx, ty, 2) - 0.5f) * 0.08f + (p.noise.Hash(x, y, 3) - 0.5f) * 0.04f);
            if (x % size == 0 || y % size == 0) c = Shade(c, 0.12f);
            if ((x % size) - (y % size) == 2 && x % size < size / 2) c = Shade(c, 0.18f);  // glaze glint
            p.canvas.Set(x, y, c);
        }
}
void Tiles(Paint& p) { TileGrid(p, 8, false); }
void Checker(Paint& p) { TileGrid(p, 8, true); }

// Clear pane: tinted and see-through, an opaque rim and two diagonal glints.
void Glass(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int d = x + y;
            const bool glint = (d > 10 && d < 14) || (d > 17 && d < 19);
            const float alpha = glint ? 0.55f : 0.28f;
            p.canvas.Set(x, y, glint ? Shade(p.C(0), 0.6f) : p.C(0), alpha);
        }
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < p.W(); ++i) {
            p.canvas.Set(i, w, p.C(1)), p.canvas.Set(i, p.H() - 1 - w, Shade(p.C(1), -0.2f));
            p.canvas.Set(w, i, p.C(1)), p.canvas.Set(p.W() - 1 - w, i, Shade(p.C(1), -0.2f));
        }
}

// A window pane seen from outside: the sky it mirrors, colour 0 below to colour 1 at the top,
// opaque enough that a dark room behind it does not turn the window into a hole, with two glints.
void Pane(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float up = 1.0f - float(y) / float(p.H() - 1);  // rows run from the top
            const int d = x + y;
            const bool glint = (d > 12 && d < 17) || (d > 19 && d < 22);
            const Colour sky = Mix(p.C(0), p.C(1), up);
            p.canvas.Set(x, y, glint ? Mix(sky, Colour(1.0f), 0.65f) : sky, glint ? 0.95f : 0.8f);
        }
}

// Frosted glass: milky, evenly translucent, with a rim.
void Frosted(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Shade(p.C(0), (p.noise.Hash(x, y, 1) - 0.5f) * 0.1f), 0.7f);
    p.canvas.Frame(0, 0, p.W(), p.H(), p.C(1), 2);
}

// Woven cloth: a fine twill of diagonal ribs with soft folds and a little fuzz.
void Fabric(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float fold = (p.F(float(x), float(y), 4, 2) - 0.5f) * 0.22f;
            const float rib = (x + y) % 4 < 2 ? 0.05f : -0.04f;
            const float fuzz = (p.noise.Hash(x, y, 3) - 0.5f) * 0.05f;
            p.canvas.Set(x, y, Shade(p.C(0), fold + rib + fuzz));
        }
}

// Brushed sheet: horizontal streaks, a bevelled rim and rivets in the corners.
void Metal(Paint& p) {
    for (int y = 0; y < p.H(); ++y) {
        const float streak = (p.noise.Hash(0, y, 4) - 0.5f) * 0.1f;
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Shade(p.C(0), streak + (p.N(float(x), float(y) * 8.0f, 4, 2) - 0.5f) * 0.12f));
    }
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.25f, 0.3f);
    for (float cx : {3.5f, float(p.W()) - 3.5f})
        for (float cy : {3.5f, float(p.H()) - 3.5f}) {
            p.canvas.Disc(cx, cy, 1.2f, Shade(p.C(0), -0.35f));
            p.canvas.Disc(cx - 0.4f, cy - 0.4f, 0.6f, Shade(p.C(0), 0.5f));
        }
}

// Tread plate: raised diagonal bars on brushed metal.
void Tread(Paint& p) {
    p.Grainy(p.C(0), 0.08f, 16);
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 4; ++cx) {
            const bool flip = (cx + cy) % 2 == 1;
            for (int i = 0; i < 5; ++i) {
                const int x = cx * 8 + 2 + i, y = cy * 8 + (flip ? 6 - i : 2 + i);
                p.canvas.Tint(x, y, 0.35f);
                p.canvas.Tint(x + 1, y + 1, -0.35f);
            }
        }
}

// Riveted panels split into four with seams.
void Panel(Paint& p) {
    p.Grainy(p.C(0), 0.06f, 8);
    for (int y0 = 0; y0 < p.H(); y0 += 16)
        for (int x0 = 0; x0 < p.W(); x0 += 16) {
            p.canvas.Bevel(x0, y0, x0 + 16, y0 + 16, 0.2f, 0.3f);
            p.canvas.Disc(float(x0) + 3.0f, float(y0) + 3.0f, 0.9f, Shade(p.C(0), -0.3f));
            p.canvas.Disc(float(x0) + 13.0f, float(y0) + 13.0f, 0.9f, Shade(p.C(0), -0.3f));
        }
}

// Polished marble: veins along a turbulent diagonal.
void Marble(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 4) * 6.0f;
            const float vein = std::pow(std::abs(std::sin((float(x) + float(y)) * 0.196f + t)), 0.25f);
            Colour c = Mix(p.C(1), p.C(0), vein);
            c = Shade(c, (p.noise.Hash(x, y, 2) - 0.5f) * 0.04f);
            p.canvas.Set(x, y, c);
        }
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.1f, 0.12f);
}

// A dark panel framed by a glowing tube, brightest at its core.
void Neon(Paint& p) {
    p.Grainy(p.C(1), 0.05f, 8);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int edge = std::min({x, y, p.W() - 1 - x, p.H() - 1 - y});
            const int inner = std::abs(std::min(std::abs(x - 15) + 0, std::abs(y - 15)));
            const float glow = std::max(std::exp(-float(std::abs(edge - 3)) * 0.8f), std::exp(-float(inner) * 1.1f) * 0.8f);
            p.canvas.Blend(x, y, p.C(0), glow);
            if (edge == 3 || inner == 0) p.canvas.Blend(x, y, Colour(1.0f), 0.55f);
        }
}

// Cut crystal: facets that catch the light differently, with bright edges.
void Crystal(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int fx = x / 8, fy = y / 8;
            const bool upper = ((x % 8) > (y % 8)) == ((fx + fy) % 2 == 0);
            const float facet = p.noise.Hash(fx * 2 + (upper ? 1 : 0), fy, 4);
            Colour c = Mix(Shade(p.C(0), -0.25f), Shade(p.C(0), 0.45f), facet);
            if (x % 8 == 0 || y % 8 == 0 || (x % 8) == (y % 8)) c = Shade(c, 0.35f);
            p.canvas.Set(x, y, c, 0.88f);
        }
}

// A solid block of a precious material: shiny bevel, a highlight sweep and engraved inner square.
void GemBlock(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float sweep = std::exp(-std::pow((float(x) - float(y)) / 6.0f, 2.0f)) * 0.25f;
            p.canvas.Set(x, y, Shade(p.C(0), sweep + (p.noise.Hash(x, y, 1) - 0.5f) * 0.06f));
        }
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.35f, 0.35f, 2);
    p.canvas.Bevel(8, 8, 24, 24, -0.15f, -0.15f);
}

// Art deco: a fan of rays from the bottom with gilded lines on the base colour.
void Deco(Paint& p) {
    p.Grainy(p.C(0), 0.05f, 8);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float dx = float(x) + 0.5f - 16.0f, dy = float(p.H()) - float(y) - 0.5f;
            const float angle = std::atan2(dy, dx), radius = std::hypot(dx, dy);
            const bool ray = std::abs(std::fmod(angle * 12.0f / 3.14159f + 100.0f, 2.0f) - 1.0f) < 0.18f;
            const bool arc = std::abs(std::fmod(radius, 10.0f) - 9.0f) < 0.8f;
            if ((ray && radius > 5) || arc) p.canvas.Set(x, y, Shade(p.C(1), (p.noise.Hash(x, y, 3) - 0.5f) * 0.2f));
        }
    p.canvas.Frame(0, 0, p.W(), p.H(), p.C(1));
}

// Roof shingles: overlapping rounded rows with shadow under each row.
void Shingles(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int row = y / 8, shift = (row % 2) * 4, col = (x + shift) / 8;
            const int lx = (x + shift) % 8, ly = y % 8;
            Colour c = Shade(p.C(0), (p.noise.Hash(col, row, 2) - 0.5f) * 0.2f + (p.noise.Hash(x, y, 3) - 0.5f) * 0.08f);
            const float round = std::abs(float(lx) - 3.5f);
            if (ly >= 6 && round > 2.0f) c = Shade(p.C(0), -0.45f);
            else if (ly == 7) c = Shade(c, -0.3f);
            if (lx == 7) c = Shade(c, -0.25f);
            if (ly < 2) c = Shade(c, -0.15f + float(ly) * 0.05f);
            p.canvas.Set(x, y, c);
        }
}

// Poured concrete: fine noise, pores and faint formwork lines.
void Concrete(Paint& p) {
    p.Grainy(p.C(0), 0.1f, 16);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            if (p.noise.Hash(x, y, 9) > 0.96f) p.canvas.Tint(x, y, -0.2f);
            if (y == 15) p.canvas.Tint(x, y, -0.05f);
        }
}

// Diagonal warning stripes.
void Stripes(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const Colour base = ((x + y) / 8) % 2 ? p.C(1) : p.C(0);
            p.canvas.Set(x, y, Shade(base, (p.noise.Hash(x, y, 1) - 0.5f) * 0.1f));
        }
}

// Landing pad: a ring and a letter H on dark tarmac.
void Helipad(Paint& p) {
    p.Grainy(p.C(0), 0.08f, 16);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float r = std::hypot(float(x) + 0.5f - 16.0f, float(y) + 0.5f - 16.0f);
            const bool ring = r > 12.0f && r < 14.0f;
            const bool h = (y >= 9 && y < 23) && ((x >= 10 && x < 13) || (x >= 19 && x < 22) || (y >= 15 && y < 17 && x >= 10 && x < 22));
            if (ring || h) p.canvas.Set(x, y, Shade(p.C(1), (p.noise.Hash(x, y, 2) - 0.5f) * 0.15f));
        }
}

// An even colour with sparse light and dark specks (ash, dust, pale stones).
void Speckle(Paint& p) {
    p.Grainy(p.C(0), 0.1f, 8);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float h = p.noise.Hash(x, y, 5);
            if (h > 0.94f) p.canvas.Set(x, y, p.C(1));
            else if (h < 0.05f) p.canvas.Set(x, y, p.C(2));
        }
}

// Moon rock: rough regolith with a few small craters.
void MoonRock(Paint& p) {
    p.Grainy(p.C(0), 0.18f, 8);
    for (int i = 0; i < 4; ++i) {
        const float cx = p.noise.Next() * 32.0f, cy = p.noise.Next() * 32.0f, r = 1.5f + p.noise.Next() * 2.5f;
        p.canvas.Disc(cx, cy, r + 0.8f, Shade(p.C(0), 0.2f), 0.7f);
        p.canvas.Disc(cx + 0.4f, cy + 0.4f, r, Shade(p.C(0), -0.25f), 0.9f);
    }
}

// One large crater filling the tile.
void Crater(Paint& p) {
    p.Grainy(p.C(0), 0.15f, 8);
    p.canvas.Disc(16.0f, 16.0f, 13.0f, Shade(p.C(0), 0.22f), 0.8f);
    p.canvas.Disc(16.8f, 16.8f, 11.0f, Shade(p.C(0), -0.3f), 0.9f);
    p.canvas.Disc(18.0f, 18.0f, 7.0f, Shade(p.C(0), -0.15f), 0.6f);
}

// A bold magenta and black checkerboard: the tile of a block that is missing.
void Error(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) p.canvas.Set(x, y, ((x / 8) + (y / 8)) % 2 ? p.C(1) : p.C(0));
}

// Plain painted wood of a frame (windows): fine grain, a bevel.
void FrameWood(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Shade(p.C(0), (p.N(float(x) * 0.3f, float(y) * 3.0f, 8) - 0.5f) * 0.12f));
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.15f, 0.2f);
}

} // namespace

void AddMaterialPainters(PainterTable& t) {
    t.Add("brick", Brick, 2);
    t.Add("planks", Planks, 1);
    t.Add("stone", Stone, 1);
    t.Add("cobble", Cobble, 3);
    t.Add("stone_brick", StoneBrick, 2);
    t.Add("plaster", Plaster, 1);
    t.Add("tiles", Tiles, 2);
    t.Add("checker", Checker, 3);
    t.Add("glass", Glass, 2);
    t.Add("frosted", Frosted, 2);
    t.Add("pane", Pane, 2);
    t.Add("fabric", Fabric, 1);
    t.Add("metal", Metal, 1);
    t.Add("tread", Tread, 1);
    t.Add("panel", Panel, 1);
    t.Add("marble", Marble, 2);
    t.Add("neon", Neon, 2);
    t.Add("crystal", Crystal, 1);
    t.Add("gem_block", GemBlock, 1);
    t.Add("deco", Deco, 2);
    t.Add("shingles", Shingles, 1);
    t.Add("concrete", Concrete, 1);
    t.Add("stripes", Stripes, 2);
    t.Add("helipad", Helipad, 2);
    t.Add("speckle", Speckle, 3);
    t.Add("moon_rock", MoonRock, 1);
    t.Add("crater", Crater, 1);
    t.Add("error", Error, 2);
    t.Add("frame_wood", FrameWood, 1);
}

} // namespace tools
