// Painters of natural and edible surfaces: grass, earth, water, fire, sky, sweets and mushrooms.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Painters.h"

namespace tools {

namespace {

// Grass seen from above: two greens in clumps with single bright blades.
void GrassTop(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float clump = p.F(float(x), float(y), 8, 3);
            Colour c = Mix(p.C(0), p.C(1), std::clamp((clump - 0.35f) * 2.5f, 0.0f, 1.0f));
            const float h = p.noise.Hash(x, y, 3);
            if (h > 0.9f) c = Shade(c, 0.18f);
            else if (h < 0.08f) c = Shade(c, -0.18f);
            p.canvas.Set(x, y, c);
        }
}

// Earth with small stones; colours 0 earth, 1 stones.
void Dirt(Paint& p) {
    p.Grainy(p.C(0), 0.16f, 8);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float h = p.noise.Hash(x / 2, y / 2, 8);
            if (h > 0.93f) p.canvas.Set(x, y, Shade(p.C(1), (p.noise.Hash(x, y, 2) - 0.5f) * 0.2f));
        }
}

// The side of a grass block: earth below, a ragged fringe of grass at the top.
void GrassSide(Paint& p) {
    Dirt(p);
    for (int x = 0; x < p.W(); ++x) {
        const int depth = 4 + int(p.noise.Hash(x, 0, 4) * 4.0f) + (x % 5 == 0 ? 2 : 0);
        for (int y = 0; y < depth; ++y)
            p.canvas.Set(x, y, Shade(p.C(2), (p.noise.Hash(x, y, 5) - 0.5f) * 0.2f - (y == depth - 1 ? 0.2f : 0.0f)));
    }
}

// Loose pebbles of several greys packed tight.
void Gravel(Paint& p) {
    p.Grainy(p.C(1), 0.1f, 16);
    for (int i = 0; i < 40; ++i) {
        const float x = p.noise.Next() * 32.0f, y = p.noise.Next() * 32.0f;
        const Colour c = Mix(p.C(0), p.C(2), p.noise.Next());
        p.canvas.Disc(x, y, 1.6f + p.noise.Next() * 1.4f, c);
        p.canvas.Disc(x - 0.6f, y - 0.6f, 0.7f, Shade(c, 0.25f), 0.7f);
    }
}

// Water: slightly see-through, rippled bands of light.
void Water(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float wave = std::sin((float(y) + p.F(float(x), float(y), 4, 3) * 10.0f) * 0.785f);
            Colour c = Shade(p.C(0), wave * 0.12f);
            if (wave > 0.85f) c = Mix(c, p.C(1), 0.5f);
            p.canvas.Set(x, y, c, 0.8f);
        }
}

// Molten rock: bright swirls on a deep glow with dark crust.
void Lava(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 4);
            const float swirl = std::abs(std::sin(t * 12.0f));
            Colour c = Mix(p.C(0), p.C(1), swirl);
            if (t < 0.32f) c = Mix(c, p.C(2), 0.7f);
            p.canvas.Set(x, y, c);
        }
}

// Ice: pale, glassy, with thin white cracks.
void Ice(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 3);
            Colour c = Shade(p.C(0), (t - 0.5f) * 0.25f);
            if (std::abs(std::fmod(t * 9.0f, 1.0f) - 0.5f) < 0.04f) c = p.C(1);
            p.canvas.Set(x, y, c, 0.85f);
        }
}

// Cloud: soft white puffs with blue-grey shade underneath.
void Cloud(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 4);
            p.canvas.Set(x, y, Mix(p.C(1), p.C(0), std::clamp(t * 1.6f - 0.2f, 0.0f, 1.0f)));
        }
}

// Foliage: clusters of leaves in several greens with dark gaps between them.
void Leaves(Paint& p) {
    p.Grainy(Shade(p.C(0), -0.45f), 0.1f, 8);
    for (int i = 0; i < 70; ++i) {
        const float x = p.noise.Next() * 32.0f, y = p.noise.Next() * 32.0f;
        const Colour c = Mix(p.C(0), p.C(1), p.noise.Next());
        p.canvas.Disc(x, y, 1.3f + p.noise.Next(), c);
        p.canvas.Disc(x - 0.5f, y - 0.5f, 0.5f, Shade(c, 0.3f), 0.6f);
    }
}

// Snow: near white with cold blue hollows and glitter.
void Snow(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 3);
            Colour c = Mix(p.C(1), p.C(0), std::clamp(t * 2.0f - 0.3f, 0.0f, 1.0f));
            if (p.noise.Hash(x, y, 2) > 0.97f) c = Colour(1.0f);
            p.canvas.Set(x, y, c);
        }
}

// Sand: fine grains with wind ripples.
void Sand(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float ripple = std::sin((float(y) + p.F(float(x), float(y), 2, 2) * 6.0f) * 0.785f) * 0.05f;
            p.canvas.Set(x, y, Shade(p.C(0), ripple + (p.noise.Hash(x, y, 1) - 0.5f) * 0.14f));
        }
}

// Night sky: deep colour with stars of several sizes.
void Stars(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Mix(p.C(0), p.C(1), p.F(float(x), float(y), 4, 3) * 0.6f));
    for (int i = 0; i < 14; ++i) {
        const float x = p.noise.Next() * 32.0f, y = p.noise.Next() * 32.0f;
        p.canvas.Disc(x, y, 0.35f + p.noise.Next() * 0.6f, p.C(2));
    }
}

// A vertical gradient from colour 1 at the top to colour 0 at the bottom.
void Gradient(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Shade(Mix(p.C(1), p.C(0), float(y) / float(p.H() - 1)), (p.noise.Hash(x, y, 1) - 0.5f) * 0.03f));
}

// Cracked stone with a glow in its cracks (colour 1 the glow).
void GlowCracks(Paint& p) {
    p.Grainy(p.C(0), 0.2f, 8);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 3, 7);
            const float crack = std::abs(std::fmod(t * 7.0f, 1.0f) - 0.5f);
            if (crack < 0.07f) p.canvas.Set(x, y, Mix(p.C(1), Colour(1.0f, 0.9f, 0.5f), 0.3f - crack * 3.0f));
            else if (crack < 0.12f) p.canvas.Blend(x, y, p.C(1), 0.35f);
        }
}

// Cake sponge: porous crumb.
void Sponge(Paint& p) {
    p.Grainy(p.C(0), 0.08f, 16);
    for (int i = 0; i < 45; ++i)
        p.canvas.Disc(p.noise.Next() * 32.0f, p.noise.Next() * 32.0f, 0.6f + p.noise.Next() * 0.8f, Shade(p.C(0), -0.25f), 0.8f);
}

// Whipped cream or icing: soft swirls.
void Cream(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float t = p.F(float(x), float(y), 4, 3);
            p.canvas.Set(x, y, Shade(p.C(0), std::sin(t * 18.0f) * 0.06f - 0.02f));
        }
}

// A chocolate bar: squares with bevelled edges.
void Chocolate(Paint& p) {
    p.Grainy(p.C(0), 0.05f, 16);
    for (int y0 = 0; y0 < p.H(); y0 += 8)
        for (int x0 = 0; x0 < p.W(); x0 += 8) p.canvas.Bevel(x0, y0, x0 + 8, y0 + 8, 0.18f, 0.3f, 2);
}

// Dots on a base: seeds, sprinkles or spots. Colours 1 and 2 alternate.
void Dots(Paint& p) {
    p.Grainy(p.C(0), 0.08f, 8);
    for (int i = 0; i < 20; ++i) {
        const float x = p.noise.Next() * 32.0f, y = p.noise.Next() * 32.0f;
        p.canvas.Disc(x, y, 0.7f + p.noise.Next() * 0.5f, i % 2 ? p.C(1) : p.C(2));
    }
}

// Big round spots (mushroom caps).
void Spots(Paint& p) {
    p.Grainy(p.C(0), 0.1f, 8);
    const float spots[][3] = {{7, 8, 3.5f}, {22, 5, 2.5f}, {16, 19, 4.0f}, {4, 26, 2.2f}, {27, 24, 3.0f}};
    for (const auto& s : spots) p.canvas.Disc(s[0], s[1], s[2], p.C(1));
}

// Cheese: yellow with round holes.
void Holes(Paint& p) {
    p.Grainy(p.C(0), 0.06f, 8);
    for (int i = 0; i < 7; ++i) {
        const float x = p.noise.Next() * 32.0f, y = p.noise.Next() * 32.0f, r = 1.5f + p.noise.Next() * 2.5f;
        p.canvas.Disc(x, y, r, Shade(p.C(0), -0.3f));
        p.canvas.Disc(x + 0.6f, y + 0.6f, r - 0.8f, Shade(p.C(0), -0.12f));
    }
}

// Horizontal bands through every colour given, top to bottom.
void Bands(Paint& p) {
    const int n = int(p.colours.size());
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Shade(p.C(std::size_t(y * n / p.H())), (p.noise.Hash(x, y, 1) - 0.5f) * 0.06f));
}

// Long vertical fibres (mushroom stems, straw).
void Fibres(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float fibre = p.N(float(x) * 4.0f, float(y) * 0.25f, 8);
            p.canvas.Set(x, y, Mix(p.C(0), p.C(1), std::clamp((fibre - 0.3f) * 1.6f, 0.0f, 1.0f)));
        }
}

// Thin radial lines (mushroom gills) on a base.
void Gills(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float a = std::atan2(float(y) - 15.5f, float(x) - 15.5f);
            const bool line = std::abs(std::sin(a * 18.0f)) > 0.8f;
            p.canvas.Set(x, y, Shade(line ? p.C(1) : p.C(0), (p.noise.Hash(x, y, 1) - 0.5f) * 0.08f));
        }
}

// Overlapping rounded feathers in rows.
void Feathers(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const int row = y / 6, lx = (x + (row % 2) * 4) % 8, ly = y % 6;
            const float d = std::hypot(float(lx) - 3.5f, float(ly) * 1.2f);
            Colour c = Mix(p.C(0), p.C(1), p.noise.Hash((x + (row % 2) * 4) / 8, row, 2) * 0.6f);
            if (d > 4.0f) c = Shade(c, -0.25f);
            p.canvas.Set(x, y, Shade(c, -float(ly) * 0.03f));
        }
}

// Cactus skin: green ribs with light spines.
void Cactus(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float rib = std::cos(float(x % 8) * 0.785f);
            Colour c = Shade(p.C(0), rib * 0.15f + (p.noise.Hash(x, y, 1) - 0.5f) * 0.06f);
            if (x % 8 == 0 && y % 6 == 2) c = p.C(1);
            p.canvas.Set(x, y, c);
        }
}

// A flower head: petals round a centre.
void Flower(Paint& p) {
    p.Grainy(p.C(0), 0.12f, 8);
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 1.047f;
        p.canvas.Disc(16.0f + std::cos(a) * 8.0f, 16.0f + std::sin(a) * 8.0f, 5.0f, Shade(p.C(0), 0.15f));
    }
    p.canvas.Disc(16.0f, 16.0f, 5.0f, p.C(1));
}

} // namespace

void AddNaturePainters(PainterTable& t) {
    t.Add("grass_top", GrassTop, 2);
    t.Add("grass_side", GrassSide, 3);
    t.Add("dirt", Dirt, 2);
    t.Add("gravel", Gravel, 3);
    t.Add("water", Water, 2);
    t.Add("lava", Lava, 3);
    t.Add("ice", Ice, 2);
    t.Add("cloud", Cloud, 2);
    t.Add("leaves", Leaves, 2);
    t.Add("snow", Snow, 2);
    t.Add("sand", Sand, 1);
    t.Add("stars", Stars, 3);
    t.Add("gradient", Gradient, 2);
    t.Add("glow_cracks", GlowCracks, 2);
    t.Add("sponge", Sponge, 1);
    t.Add("cream", Cream, 1);
    t.Add("chocolate", Chocolate, 1);
    t.Add("dots", Dots, 3);
    t.Add("spots", Spots, 2);
    t.Add("holes", Holes, 1);
    t.Add("bands", Bands, 2);
    t.Add("fibres", Fibres, 2);
    t.Add("gills", Gills, 2);
    t.Add("feathers", Feathers, 2);
    t.Add("cactus", Cactus, 2);
    t.Add("flower", Flower, 2);
}

} // namespace tools
