#pragma once

#include <string>
#include <vector>

#include "tools/texgen/Canvas.h"
#include "tools/texgen/Noise.h"

namespace tools {

// Everything a painter gets: the canvas of one tile (usually 32 x 32), its colours from the style
// table and a noise source seeded by the tile's name.
struct Paint {
    Canvas& canvas;
    const std::vector<Colour>& colours;
    Noise& noise;

    int W() const { return canvas.Width(); }
    int H() const { return canvas.Height(); }
    const Colour& C(std::size_t i) const { return colours[i]; }
    // Smooth noise over the tile with `cells` lattice cells across it; repeats at the tile's edges.
    float N(float x, float y, int cells, int salt = 0) const {
        return noise.Value(x * float(cells) / float(W()), y * float(cells) / float(W()), cells, salt);
    }
    float F(float x, float y, int cells, int octaves = 3, int salt = 0) const {
        return noise.Fractal(x * float(cells) / float(W()), y * float(cells) / float(W()), cells, octaves, salt);
    }
    // Fills the tile with colour c, each pixel brightened or darkened by up to `amount` of noise.
    void Grainy(const Colour& c, float amount, int cells = 16, int salt = 0);
    // Fills the rectangle with wood of colour c, its grain running across (or down when vertical).
    void Wood(int x0, int y0, int x1, int y1, const Colour& c, bool vertical = false);
};

using PainterFunction = void (*)(Paint&);

struct Painter {
    PainterFunction paint = nullptr;
    std::size_t colours = 0;  // how many colours the style must give
};

// Registers painters by pattern name; each painter file adds its own.
class PainterTable {
public:
    static PainterTable& Instance();
    void Add(const std::string& pattern, PainterFunction paint, std::size_t colours);
    // The painter of a pattern; throws std::runtime_error naming `user` when there is none.
    const Painter& Get(const std::string& pattern, const std::string& user) const;

private:
    std::vector<std::pair<std::string, Painter>> painters_;
};

// The registration functions of each painter file (called once before painting).
void AddMaterialPainters(PainterTable& table);
void AddNaturePainters(PainterTable& table);
void AddFurniturePainters(PainterTable& table);

} // namespace tools
