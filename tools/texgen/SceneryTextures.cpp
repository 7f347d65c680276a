#include "tools/texgen/SceneryTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/texgen/Canvas.h"
#include "tools/texgen/Noise.h"
#include "tools/texgen/PngFile.h"

namespace tools {

namespace {

constexpr float PI = 3.14159265358979f;

float Ramp(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Fills a canvas from a function of the pixel's place (0..1 across, 0..1 down).
Canvas Paint(int width, int height, const std::function<glm::vec4(float, float)>& colour) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::vec4 c = colour((static_cast<float>(x) + 0.5f) / width, (static_cast<float>(y) + 0.5f) / height);
            canvas.Set(x, y, glm::vec3(c), c.a);
        }
    }
    return canvas;
}

// Fractal noise that wraps at the picture's left and right edges, `period` lattice cells across its
// width and period / aspect down its height (an aspect of 2 for a 2:1 planet map never repeats down).
float Wrapped(const Noise& noise, float u, float v, int period, int octaves, int salt, float aspect = 1.0f) {
    return noise.Fractal(u * static_cast<float>(period), v * static_cast<float>(period) / aspect, period, octaves, salt);
}

// Craters scattered over the picture (clear of its top and bottom tenth): a dark bowl in a light
// rim, most of them small.
void Craters(Canvas& canvas, Noise& noise, int count, float smallest, float spread) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    for (int i = 0; i < count; ++i) {
        float cx = noise.Next() * w, cy = h * 0.1f + noise.Next() * h * 0.8f;
        float r = smallest + noise.Next() * noise.Next() * spread;
        canvas.Disc(cx, cy, r * 1.18f, Colour(0.86f, 0.86f, 0.85f), 0.55f);
        canvas.Disc(cx, cy, r, Colour(0.45f, 0.45f, 0.48f), 0.72f);
    }
}

Canvas Grass() {
    Noise noise(Noise::SeedOf("grass"));
    return Paint(256, 256, [&](float u, float v) {
        float patches = Wrapped(noise, u, v, 4, 4, 1);
        float blades = Wrapped(noise, u, v, 64, 2, 2);
        Colour c = Mix(Colour(0.36f, 0.62f, 0.24f), Colour(0.52f, 0.74f, 0.30f), patches);
        c = Shade(c, (blades - 0.5f) * 0.35f);
        if (noise.Hash(int(u * 256), int(v * 256), 7) > 0.995f) c = Colour(0.98f, 0.93f, 0.55f);  // flowers
        return glm::vec4(c, 1.0f);
    });
}

Canvas MoonDust() {
    Noise noise(Noise::SeedOf("moon_dust"));
    Canvas canvas = Paint(256, 256, [&](float u, float v) {
        float tone = Wrapped(noise, u, v, 8, 5, 1);
        Colour c = Mix(Colour(0.55f, 0.55f, 0.57f), Colour(0.74f, 0.74f, 0.76f), tone);
        return glm::vec4(Shade(c, (Wrapped(noise, u, v, 64, 1, 2) - 0.5f) * 0.2f), 1.0f);
    });
    Craters(canvas, noise, 40, 2.0f, 7.0f);
    return canvas;
}

Canvas Rock() {
    Noise noise(Noise::SeedOf("rock"));
    return Paint(128, 128, [&](float u, float v) {
        float tone = Wrapped(noise, u, v, 6, 5, 1);
        Colour c = Mix(Colour(0.30f, 0.27f, 0.25f), Colour(0.58f, 0.53f, 0.48f), tone);
        return glm::vec4(Shade(c, (Wrapped(noise, u, v, 32, 1, 3) - 0.5f) * 0.3f), 1.0f);
    });
}

// A planet's colour at longitude u (0..1 round) and latitude v (0 north pole .. 1 south pole).
Canvas Earth() {
    Noise noise(Noise::SeedOf("earth"));
    return Paint(1024, 512, [&](float u, float v) {
        float land = Wrapped(noise, u, v, 6, 6, 1, 2.0f);
        float latitude = std::abs(v - 0.5f) * 2.0f;  // 0 at the equator, 1 at the poles
        float wet = Wrapped(noise, u, v, 12, 4, 2, 2.0f);
        Colour ocean = Mix(Colour(0.04f, 0.18f, 0.45f), Colour(0.10f, 0.38f, 0.66f), Ramp(0.25f, 0.52f, land));
        Colour ground = Mix(Colour(0.70f, 0.60f, 0.38f), Colour(0.20f, 0.46f, 0.17f), Ramp(0.22f, 0.45f, wet));
        ground = Mix(ground, Colour(0.42f, 0.38f, 0.30f), Ramp(0.72f, 0.85f, land));  // mountains
        Colour c = land > 0.54f ? Mix(Colour(0.80f, 0.74f, 0.52f), ground, Ramp(0.54f, 0.58f, land)) : ocean;
        c = Mix(c, Colour(0.93f, 0.96f, 0.98f), Ramp(0.80f, 0.90f, latitude + 0.05f * land));  // ice
        return glm::vec4(c, 1.0f);
    });
}

// The cloud cover before any threshold, wrapping both ways: the shader cuts it into clouds, and
// tiles it finer when the planet is seen close.
Canvas EarthClouds() {
    Noise noise(Noise::SeedOf("earth_clouds"));
    return Paint(1024, 512, [&](float u, float v) {
        float cover = Wrapped(noise, u + 0.03f * std::sin(v * 2.0f * PI * 2.0f), v, 8, 6, 1);
        float bands = 0.5f + 0.5f * std::cos((v - 0.5f) * PI * 6.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(cover + 0.08f * bands, 0.0f, 1.0f));
    });
}

Canvas Moon() {
    Noise noise(Noise::SeedOf("moon"));
    Canvas canvas = Paint(512, 256, [&](float u, float v) {
        float maria = Wrapped(noise, u, v, 5, 5, 1, 2.0f);
        Colour c = Mix(Colour(0.78f, 0.78f, 0.76f), Colour(0.42f, 0.43f, 0.46f), Ramp(0.52f, 0.62f, maria));
        return glm::vec4(Shade(c, (Wrapped(noise, u, v, 40, 2, 2, 2.0f) - 0.5f) * 0.25f), 1.0f);
    });
    Craters(canvas, noise, 90, 1.5f, 12.0f);
    return canvas;
}

Canvas Mars() {
    Noise noise(Noise::SeedOf("mars"));
    return Paint(512, 256, [&](float u, float v) {
        float dark = Wrapped(noise, u, v, 5, 6, 1, 2.0f);
        float latitude = std::abs(v - 0.5f) * 2.0f;
        Colour c = Mix(Colour(0.80f, 0.42f, 0.22f), Colour(0.45f, 0.20f, 0.12f), Ramp(0.5f, 0.7f, dark));
        c = Shade(c, (Wrapped(noise, u, v, 32, 2, 2, 2.0f) - 0.5f) * 0.25f);
        c = Mix(c, Colour(0.95f, 0.92f, 0.88f), Ramp(0.86f, 0.93f, latitude));
        return glm::vec4(c, 1.0f);
    });
}

Canvas PlanetDetail() {
    Noise noise(Noise::SeedOf("planet_detail"));
    return Paint(256, 256, [&](float u, float v) {
        float tone = Wrapped(noise, u, v, 8, 5, 1);
        return glm::vec4(glm::vec3(0.75f + 0.5f * (tone - 0.5f)), 1.0f);
    });
}

Canvas Haze() {
    return Paint(256, 256, [](float u, float v) {
        float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f;
        // A veil: strongest at the middle, never hiding what lies behind it.
        return glm::vec4(1.0f, 1.0f, 1.0f, 0.28f * std::pow(std::max(0.0f, 1.0f - r), 1.8f));
    });
}

} // namespace

void WriteSceneryTextures(const std::filesystem::path& textures, const std::filesystem::path& previews) {
    const std::filesystem::path folder = textures / "Scenery";
    WritePng(folder / "grass.png", Grass());
    WritePng(folder / "moon_dust.png", MoonDust());
    WritePng(folder / "rock.png", Rock());
    const Canvas earth = Earth();
    WritePng(folder / "earth.png", earth);
    WritePng(previews / "scenery_earth.png", earth);
    WritePng(folder / "earth_clouds.png", EarthClouds());
    const Canvas moon = Moon(), mars = Mars();
    WritePng(folder / "moon.png", moon);
    WritePng(folder / "mars.png", mars);
    WritePng(previews / "scenery_moon.png", moon);
    WritePng(previews / "scenery_mars.png", mars);
    WritePng(folder / "planet_detail.png", PlanetDetail());
    WritePng(folder / "haze.png", Haze());
}

} // namespace tools
