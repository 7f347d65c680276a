// Painters of furniture parts: fronts of appliances and cupboards, screens, doors, chests, the
// portal frame and other small pictures that furniture meshes stretch over one face.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Painters.h"

namespace tools {

namespace {

// Quilted mattress: soft squares stitched in a grid.
void Quilt(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float puff = std::sin(float(x % 8) * 0.39f) * std::sin(float(y % 8) * 0.39f);
            p.canvas.Set(x, y, Shade(p.C(0), puff * 0.12f - 0.08f + (p.noise.Hash(x, y, 1) - 0.5f) * 0.03f));
            if (x % 8 == 0 && y % 8 == 0) p.canvas.Set(x, y, Shade(p.C(0), -0.3f));
        }
}

// A plump cushion: brighter in the middle, darker at its seams.
void Soft(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float dx = (float(x) - 15.5f) / 16.0f, dy = (float(y) - 15.5f) / 16.0f;
            p.canvas.Set(x, y, Shade(p.C(0), 0.08f - (dx * dx + dy * dy) * 0.25f + (p.noise.Hash(x, y, 1) - 0.5f) * 0.04f));
        }
    p.canvas.Frame(0, 0, p.W(), p.H(), Shade(p.C(0), -0.25f));
}

// A row of book spines of many colours and heights on a dark back.
void Books(Paint& p) {
    p.canvas.Fill(0, 0, p.W(), p.H(), Shade(p.C(0), -0.5f));
    for (int x = 0; x < p.W();) {
        const int width = 2 + int(p.noise.Next() * 3.0f);
        const int top = 2 + int(p.noise.Next() * 8.0f);
        const Colour c = p.C(1 + std::size_t(p.noise.Next() * float(p.colours.size() - 1)) % (p.colours.size() - 1));
        for (int i = x; i < std::min(x + width, p.W()); ++i)
            for (int y = top; y < p.H(); ++y) {
                Colour b = Shade(c, i == x ? 0.2f : (i == x + width - 1 ? -0.25f : 0.0f));
                if (y == top + 3 || y == p.H() - 5) b = Mix(b, Colour(0.9f, 0.8f, 0.4f), 0.6f);
                p.canvas.Set(i, y, b);
            }
        x += width;
    }
}

// A screen: a frame of colour 1 round a picture that fades from colour 0, with a glare.
void Screen(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            Colour c = Mix(p.C(0), Shade(p.C(0), -0.4f), float(y) / float(p.H()));
            if (x + y < 20 && x + y > 12) c = Shade(c, 0.15f);
            p.canvas.Set(x, y, c);
        }
    p.canvas.Frame(0, 0, p.W(), p.H(), p.C(1), 2);
}

// A desktop: windows and icons on colour 0.
void Desktop(Paint& p) {
    Screen(p);
    p.canvas.Fill(6, 6, 22, 18, Colour(0.92f));
    p.canvas.Fill(6, 6, 22, 8, p.C(2));
    for (int i = 0; i < 3; ++i) p.canvas.Fill(24, 6 + i * 6, 28, 10 + i * 6, Shade(p.C(2), 0.3f));
    p.canvas.Fill(2, 27, 30, 30, Shade(p.C(1), 0.2f));
}

// A keyboard: rows of keys.
void Keyboard(Paint& p) {
    p.canvas.Fill(0, 0, p.W(), p.H(), p.C(1));
    for (int y = 2; y < 30; y += 6)
        for (int x = 2; x < 30; x += 4) {
            p.canvas.Fill(x, y, x + 3, y + 4, p.C(0));
            p.canvas.Bevel(x, y, x + 3, y + 4, 0.3f, 0.3f);
        }
}

// Ruled paper.
void Paper(Paint& p) {
    p.Grainy(p.C(0), 0.03f, 16);
    for (int y = 6; y < p.H(); y += 4)
        for (int x = 3; x < p.W() - 3; ++x) p.canvas.Blend(x, y, p.C(1), 0.5f);
}

// A pleated lamp shade, lit from inside: brighter towards the bottom.
void Shade_(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            p.canvas.Set(x, y, Shade(p.C(0), std::sin(float(x) * 0.785f) * 0.06f + float(y) / float(p.H()) * 0.15f));
    for (int x = 0; x < p.W(); ++x) p.canvas.Set(x, 0, Shade(p.C(0), -0.3f)), p.canvas.Set(x, p.H() - 1, Shade(p.C(0), -0.3f));
}

// A glowing bulb: bright centre fading to colour 1.
void Bulb(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f) / 22.0f;
            p.canvas.Set(x, y, Mix(p.C(0), p.C(1), std::min(d, 1.0f)));
        }
}

// A terracotta pot: clay with a rim band at the top.
void Pot(Paint& p) {
    p.Grainy(p.C(0), 0.08f, 16);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < p.W(); ++x) p.canvas.Tint(x, y, y == 5 ? -0.3f : 0.08f);
}

// A rug's woven field: diamonds outlined in colour 1, each with a heart of colour 2, on colour 0.
// It runs on over the tile's edges, so rug cells laid side by side read as one carpet.
void Rug(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            // Distance from the nearest diamond's centre: the centres lie 16 texels apart on a
            // grid and halfway between, so every texel belongs to one diamond.
            const int a = std::abs(x % 16 - 8) + std::abs(y % 16 - 8), ring = std::min(a, 16 - a);
            Colour c = p.C(0);
            if (ring >= 7) c = p.C(1);
            else if (ring == 4) c = Mix(p.C(0), p.C(1), 0.35f);
            else if (ring <= 1) c = p.C(2);
            p.canvas.Set(x, y, Shade(c, ((x + y) % 2) ? 0.04f : -0.04f));
        }
}

// Door of an appliance or cupboard: colour 0 body, colour 1 the handles.
void Handle(Paint& p, int x0, int y0, int x1, int y1) {
    p.canvas.Fill(x0, y0, x1, y1, p.C(1));
    p.canvas.Bevel(x0, y0, x1, y1, 0.3f, 0.3f);
}

// Fridge: freezer above, fridge below, long handles.
void FridgeFront(Paint& p) {
    p.Grainy(p.C(0), 0.03f, 8);
    p.canvas.Bevel(0, 0, p.W(), 11, 0.2f, 0.25f);
    p.canvas.Bevel(0, 11, p.W(), p.H(), 0.2f, 0.25f);
    Handle(p, 25, 3, 27, 9);
    Handle(p, 25, 13, 27, 24);
}

// An oven front: window with a glow, knobs along the top.
void OvenFront(Paint& p) {
    p.Grainy(p.C(0), 0.04f, 8);
    p.canvas.Fill(0, 0, p.W(), 6, Shade(p.C(0), -0.3f));
    for (int i = 0; i < 4; ++i) p.canvas.Disc(5.0f + float(i) * 7.0f, 3.0f, 1.6f, p.C(1));
    p.canvas.Fill(4, 10, 28, 27, Shade(p.C(2), -0.5f));
    p.canvas.Fill(6, 12, 26, 25, p.C(2));
    p.canvas.Bevel(4, 10, 28, 27, -0.2f, -0.2f);
    Handle(p, 6, 7, 26, 9);
}

// A hob seen from above: four rings.
void Burners(Paint& p) {
    p.Grainy(p.C(0), 0.04f, 8);
    for (float cx : {9.0f, 23.0f})
        for (float cy : {9.0f, 23.0f}) {
            p.canvas.Disc(cx, cy, 6.0f, p.C(1));
            p.canvas.Disc(cx, cy, 4.5f, p.C(0));
            p.canvas.Disc(cx, cy, 3.0f, p.C(1));
            p.canvas.Disc(cx, cy, 1.2f, p.C(0));
        }
}

// A sink seen from above: a basin in the counter with a drain.
void Basin(Paint& p) {
    p.Grainy(p.C(0), 0.04f, 8);
    p.canvas.Fill(4, 4, 28, 28, Shade(p.C(1), -0.1f));
    p.canvas.Bevel(4, 4, 28, 28, -0.25f, -0.1f, 2);
    p.canvas.Disc(16.0f, 16.0f, 1.8f, Shade(p.C(1), -0.5f));
}

// Two cupboard doors with knobs.
void Cabinet(Paint& p) {
    p.Wood(0, 0, p.W(), p.H(), p.C(0), true);
    p.canvas.Bevel(1, 1, 16, 31, 0.15f, 0.25f, 2);
    p.canvas.Bevel(16, 1, 31, 31, 0.15f, 0.25f, 2);
    p.canvas.Disc(13.0f, 16.0f, 1.3f, p.C(1));
    p.canvas.Disc(19.0f, 16.0f, 1.3f, p.C(1));
}

// Three drawers with handles.
void Drawers(Paint& p) {
    p.Wood(0, 0, p.W(), p.H(), p.C(0));
    for (int i = 0; i < 3; ++i) {
        const int y0 = 1 + i * 10;
        p.canvas.Bevel(1, y0, 31, y0 + 10, 0.15f, 0.28f, 2);
        Handle(p, 12, y0 + 4, 20, y0 + 6);
    }
}

// A wardrobe: two tall doors, a mirror strip and handles.
void Wardrobe(Paint& p) {
    Cabinet(p);
    p.canvas.Fill(4, 4, 12, 28, Mix(p.C(2), Colour(1.0f), 0.2f));
    p.canvas.Bevel(4, 4, 12, 28, 0.3f, 0.2f);
}

// A television: black glass with a faint picture and a thin frame.
void Tv(Paint& p) {
    Screen(p);
    p.canvas.Fill(p.W() / 2 - 2, p.H() - 3, p.W() / 2 + 2, p.H() - 2, Colour(0.9f, 0.2f, 0.2f));
}

// Granite counter: dark speckled stone.
void Granite(Paint& p) {
    p.Grainy(p.C(0), 0.1f, 16);
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const float h = p.noise.Hash(x, y, 4);
            if (h > 0.85f) p.canvas.Set(x, y, p.C(1));
            else if (h < 0.1f) p.canvas.Set(x, y, p.C(2));
        }
}

// A whiteboard with marker scribbles.
void Whiteboard(Paint& p) {
    p.Grainy(p.C(0), 0.02f, 8);
    for (int x = 4; x < 28; ++x) {
        p.canvas.Set(x, 8 + int(std::sin(float(x) * 0.6f) * 2.0f), p.C(1));
        if (x < 20) p.canvas.Set(x, 15, p.C(2));
        if (x > 8 && x < 24) p.canvas.Set(x, 21 + int(std::sin(float(x) * 0.9f) * 1.5f), p.C(1));
    }
    p.canvas.Frame(0, 0, p.W(), p.H(), Colour(0.7f), 2);
}

// Piano keys in rows, white with black keys (keys run along the picture's height).
void Piano(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            Colour c = p.C(0);
            if (y % 4 == 3) c = Shade(p.C(0), -0.35f);
            const int key = (y / 4) % 7;
            if (x < 18 && y % 4 >= 2 && key != 2 && key != 6) c = p.C(1);
            p.canvas.Set(x, y, c);
        }
}

// A panelled door (lower half): two panels and a knob.
void Door(Paint& p) {
    p.Wood(0, 0, p.W(), p.H(), p.C(0), true);
    p.canvas.Bevel(4, 3, 28, 29, -0.2f, -0.15f, 2);
    p.canvas.Disc(6.0f, 6.0f, 1.8f, p.C(1));
    p.canvas.Frame(0, 0, p.W(), p.H(), Shade(p.C(0), -0.3f));
}

// The upper half of a panelled door: a tall panel or, with colour 2, a small window.
void DoorTop(Paint& p) {
    p.Wood(0, 0, p.W(), p.H(), p.C(0), true);
    p.canvas.Fill(7, 6, 25, 22, p.C(1), 0.55f);
    p.canvas.Fill(15, 6, 17, 22, Shade(p.C(0), -0.2f));
    p.canvas.Fill(7, 13, 25, 15, Shade(p.C(0), -0.2f));
    p.canvas.Bevel(6, 5, 26, 23, -0.2f, -0.15f);
    p.canvas.Frame(0, 0, p.W(), p.H(), Shade(p.C(0), -0.3f));
}

// A glazed door: a metal frame round see-through glass.
void DoorGlass(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) p.canvas.Set(x, y, Shade(p.C(1), (x + y) % 13 == 0 ? 0.5f : 0.0f), 0.35f);
    p.canvas.Frame(0, 0, p.W(), p.H(), p.C(0), 3);
}

// Metal bars with see-through gaps.
void Bars(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            const bool bar = x % 8 < 2 || y < 2 || y >= p.H() - 2;
            p.canvas.Set(x, y, Shade(p.C(0), bar && x % 8 == 0 ? 0.25f : 0.0f), bar ? 1.0f : 0.0f);
        }
}

// Chest faces: planks of colour 0 bound by bands of colour 1, a lock plate on the front.
void ChestBands(Paint& p) {
    for (int y = 0; y < p.H(); y += 8) p.Wood(0, y, p.W(), y + 8, Shade(p.C(0), (p.noise.Hash(y, 0, 3) - 0.5f) * 0.15f));
    for (int y = 7; y < p.H(); y += 8)
        for (int x = 0; x < p.W(); ++x) p.canvas.Tint(x, y, -0.35f);
    p.canvas.Frame(0, 0, p.W(), p.H(), p.C(1), 3);
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.3f, 0.3f);
}
void ChestFront(Paint& p) {
    ChestBands(p);
    p.canvas.Fill(12, 0, 20, 12, p.C(1));
    p.canvas.Bevel(12, 0, 20, 12, 0.35f, 0.3f);
    p.canvas.Fill(15, 5, 17, 9, Shade(p.C(1), -0.6f));
}
void ChestTop(Paint& p) {
    ChestBands(p);
    for (int y = 0; y < p.H(); ++y) p.canvas.Fill(12, y, 20, y + 1, p.C(1));
    p.canvas.Bevel(12, 0, 20, p.H(), 0.3f, 0.3f);
}

// Bubbling brew seen from above.
void Liquid(Paint& p) {
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) p.canvas.Set(x, y, Mix(p.C(0), p.C(1), p.F(float(x), float(y), 4, 3)));
    for (int i = 0; i < 8; ++i) {
        const float x = p.noise.Next() * 32.0f, y = p.noise.Next() * 32.0f, r = 1.0f + p.noise.Next() * 2.0f;
        p.canvas.Disc(x, y, r, Shade(p.C(1), 0.3f), 0.8f);
        p.canvas.Disc(x - r * 0.3f, y - r * 0.3f, r * 0.35f, Colour(1.0f), 0.7f);
    }
}

// Portal frame top: pale stone with a dark socket for the eye.
void PortalTop(Paint& p) {
    p.Grainy(p.C(0), 0.12f, 8);
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.2f, 0.25f, 2);
    p.canvas.Disc(16.0f, 16.0f, 7.0f, p.C(1));
    p.canvas.Disc(16.0f, 16.0f, 5.0f, Shade(p.C(1), -0.4f));
}

// Portal frame side: banded stone with a glowing rune strip.
void PortalSide(Paint& p) {
    p.Grainy(p.C(0), 0.12f, 8);
    p.canvas.Fill(0, 0, p.W(), 5, p.C(1));
    for (int x = 2; x < p.W(); x += 5) p.canvas.Fill(x, 10, x + 3, 13, p.C(2));
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.15f, 0.25f);
}

// An eye: iris of colour 0, a dark pupil and a glint.
void Eye(Paint& p) {
    p.canvas.Fill(0, 0, p.W(), p.H(), p.C(1));
    p.canvas.Disc(16.0f, 16.0f, 12.0f, p.C(0));
    p.canvas.Disc(16.0f, 16.0f, 8.0f, Shade(p.C(0), -0.3f));
    p.canvas.Disc(16.0f, 16.0f, 4.0f, Colour(0.02f));
    p.canvas.Disc(12.5f, 12.5f, 2.0f, Colour(1.0f), 0.9f);
}

// A place marker: a bright ring with a dot, the rest see-through.
void Marker(Paint& p) {
    p.canvas.Disc(16.0f, 16.0f, 14.0f, p.C(0));
    p.canvas.Disc(16.0f, 16.0f, 10.0f, p.C(1));
    p.canvas.Disc(16.0f, 16.0f, 4.0f, p.C(0));
}

// A microwave front: the window on the left, buttons on the right.
void Microwave(Paint& p) {
    p.Grainy(p.C(0), 0.04f, 8);
    p.canvas.Fill(3, 5, 21, 27, Shade(p.C(2), -0.4f));
    p.canvas.Fill(5, 7, 19, 25, p.C(2));
    p.canvas.Fill(23, 5, 29, 10, Colour(0.1f, 0.6f, 0.3f));
    for (int i = 0; i < 3; ++i) p.canvas.Fill(23, 13 + i * 4, 29, 15 + i * 4, p.C(1));
}

// A clock face: ring, twelve marks and two hands.
void Clock(Paint& p) {
    p.canvas.Fill(0, 0, p.W(), p.H(), p.C(1));
    p.canvas.Disc(16.0f, 16.0f, 14.0f, Shade(p.C(1), -0.3f));
    p.canvas.Disc(16.0f, 16.0f, 12.5f, p.C(0));
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 0.5236f;
        p.canvas.Disc(16.0f + std::cos(a) * 10.5f, 16.0f + std::sin(a) * 10.5f, i % 3 == 0 ? 1.0f : 0.6f, Colour(0.1f));
    }
    for (int i = 0; i < 9; ++i) p.canvas.Set(16, 16 - i, Colour(0.1f));
    for (int i = 0; i < 6; ++i) p.canvas.Set(16 + i, 16, Colour(0.1f));
}

// A wooden crate: a frame of boards and a diagonal brace.
void Crate(Paint& p) {
    p.Wood(0, 0, p.W(), p.H(), p.C(0));
    for (int i = 0; i < p.W(); ++i)
        for (int w = -2; w <= 2; ++w) p.canvas.Set(i, std::clamp(i + w, 0, p.H() - 1), Shade(p.C(0), w == 2 ? -0.3f : 0.12f));
    p.canvas.Frame(0, 0, p.W(), p.H(), Shade(p.C(0), 0.1f), 4);
    p.canvas.Bevel(0, 0, p.W(), p.H(), 0.15f, 0.35f);
    p.canvas.Bevel(4, 4, 28, 28, -0.25f, -0.1f);
}

} // namespace

void AddFurniturePainters(PainterTable& t) {
    t.Add("quilt", Quilt, 1);
    t.Add("soft", Soft, 1);
    t.Add("books", Books, 3);
    t.Add("screen", Screen, 2);
    t.Add("desktop", Desktop, 3);
    t.Add("keyboard", Keyboard, 2);
    t.Add("paper", Paper, 2);
    t.Add("lamp_shade", Shade_, 1);
    t.Add("bulb", Bulb, 2);
    t.Add("pot", Pot, 1);
    t.Add("rug", Rug, 3);
    t.Add("fridge_front", FridgeFront, 2);
    t.Add("oven_front", OvenFront, 3);
    t.Add("burners", Burners, 2);
    t.Add("basin", Basin, 2);
    t.Add("cabinet", Cabinet, 2);
    t.Add("drawers", Drawers, 2);
    t.Add("wardrobe", Wardrobe, 3);
    t.Add("tv", Tv, 2);
    t.Add("granite", Granite, 3);
    t.Add("whiteboard", Whiteboard, 3);
    t.Add("piano", Piano, 2);
    t.Add("door", Door, 2);
    t.Add("door_top", DoorTop, 2);
    t.Add("door_glass", DoorGlass, 2);
    t.Add("bars", Bars, 1);
    t.Add("chest_side", ChestBands, 2);
    t.Add("chest_front", ChestFront, 2);
    t.Add("chest_top", ChestTop, 2);
    t.Add("liquid", Liquid, 2);
    t.Add("portal_top", PortalTop, 2);
    t.Add("portal_side", PortalSide, 3);
    t.Add("eye", Eye, 2);
    t.Add("marker", Marker, 2);
    t.Add("microwave", Microwave, 3);
    t.Add("clock", Clock, 2);
    t.Add("crate", Crate, 1);
}

} // namespace tools
