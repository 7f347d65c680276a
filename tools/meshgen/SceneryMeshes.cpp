/*
 * Generates scenery meshes from formulas and writes them as mesh files. EarthGround, Island,
 * MoonGround and Crater each pass a height function and ring radii to Disc, while Asteroid shapes
 * a sphere of its own. Except for Crater, the shapes use Fractal, which sums layers of ValueNoise,
 * which in turn blends values from Hash. The seeds are fixed, so repeated runs give the same
 * shapes.
 */
#include "tools/meshgen/SceneryMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "engine/core/MeshFile.h"
#include "tools/artcommon/SourceFile.h"

namespace tools {

namespace {

constexpr float PI = 3.14159265358979f;

// Integer-hashed value noise: the same on every platform.
float Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, also for negative x and y. The 24 bits kept fit a
    // float exactly, so the result is at least 0 and below 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffffu) / 16777216.0f;
}

// Has no slope at t = 0 and t = 1, so neighbouring noise cells and ramps join without a crease. t
// must lie from 0 to 1.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float ValueNoise(float x, float y, uint32_t seed) {
    // floor keeps the fraction from 0 to 1 for negative positions, where a plain cast would not:
    // -0.25 gives cell -1 and fraction 0.75.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    float a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed), c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Several octaves from -1 to 1.
float Fractal(float x, float y, int octaves, uint32_t seed) {
    // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the range whatever the
    // count; octaves must be at least 1.
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += (ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u) * 2.0f - 1.0f) * amplitude;
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

// A disc of rings about the origin, the rings `radii` apart outward, heights from `height`; the
// top faces up, uv is the plane position divided by `uvScale`.
engine::MeshData Disc(const std::vector<float>& radii, int segments, const std::function<float(float, float)>& height,
                      float uvScale) {
    engine::MeshData mesh;
    for (float r : radii) {
        // The last point of a ring repeats the first, so a row has segments + 1 vertices. A radius
        // of 0 collapses its ring to the centre, where one triangle of each quad has no area.
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            float x = r * std::cos(a), z = r * std::sin(a);
            mesh.positions.emplace_back(x, height(x, z), z);
            mesh.uv0.emplace_back(x / uvScale, z / uvScale);
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring + 1 < radii.size(); ++ring) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = ring * row + s, b = a + 1, c = a + row, d = c + 1;
            // Seen from above the outer ring runs clockwise from a: a, c, b then b, c, d.
            for (uint32_t i : {a, c, b, b, c, d}) mesh.indices.push_back(i);
        }
    }
    // Keep every triangle facing up.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 p0 = mesh.positions[mesh.indices[t]], p1 = mesh.positions[mesh.indices[t + 1]],
                  p2 = mesh.positions[mesh.indices[t + 2]];
        // This test settles the final order. With a, c and b at (1, 0), (2, 0) and (0, 1) in x and
        // z, the cross product's y is -1, so a, c, b becomes a, b, c.
        if (glm::cross(p1 - p0, p2 - p0).y < 0.0f) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

std::vector<float> Radii(std::initializer_list<std::pair<float, float>> bands) {
    // Each band: (up to radius, step).
    std::vector<float> radii{0.0f};
    // Each band goes on from the radius last reached, not from the previous limit. In EarthGround,
    // steps of 8 from 70 stop at 158, because 166 passes 160, and steps of 80 from there end at
    // 1198. The margin absorbs rounding; steps must be positive or the loop never ends.
    for (auto [to, step] : bands) {
        while (radii.back() + step <= to + 1e-3f) radii.push_back(radii.back() + step);
    }
    return radii;
}

// Goes from 0 at edge0 to 1 at edge1 and stays flat outside: Ramp(24, 60, 42) is 0.5. The edges
// must differ.
float Ramp(float edge0, float edge1, float x) { return Smooth(std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f)); }

engine::MeshData EarthGround() {
    constexpr uint32_t SEED = 11u;
    auto height = [](float x, float z) {
        float r = std::sqrt(x * x + z * z);
        float angle = std::atan2(z, x);
        // The coast wanders in and out around the plateau.
        float coast = 30.0f + 9.0f * Fractal(std::cos(angle) * 1.6f + 5.0f, std::sin(angle) * 1.6f + 5.0f, 3, SEED);
        float land = 1.05f + 0.6f * Ramp(coast - 14.0f, coast - 4.0f, r) * (0.5f + 0.5f * Fractal(x * 0.08f, z * 0.08f, 3, SEED + 7));
        float shelf = -2.5f - 1.5f * Fractal(x * 0.02f, z * 0.02f, 2, SEED + 3);
        float deep = -9.0f;
        // Land gives way to shelf by coast + 10, at most 49; only from 90 outward does the height
        // sink further, reaching -9 at 260.
        float h = land + (shelf - land) * Ramp(coast - 2.0f, coast + 10.0f, r);
        h = h + (deep - h) * Ramp(90.0f, 260.0f, r);
        // The building's own footprint stays level.
        return r < 24.0f ? 1.05f : h;
    };
    return Disc(Radii({{30.0f, 1.5f}, {70.0f, 2.5f}, {160.0f, 8.0f}, {1200.0f, 80.0f}}), 96, height, 6.0f);
}

engine::MeshData Island() {
    constexpr uint32_t SEED = 23u;
    auto height = [](float x, float z) {
        float r = std::sqrt(x * x + z * z);
        float angle = std::atan2(z, x);
        float edge = 14.0f + 4.0f * Fractal(std::cos(angle) * 1.3f, std::sin(angle) * 1.3f, 3, SEED);
        // The max is needed because r passes edge inside the disc, and pow of a negative base with
        // exponent 1.4 is NaN.
        float hill = 9.0f * std::pow(std::max(0.0f, 1.0f - r / edge), 1.4f) * (0.75f + 0.25f * Fractal(x * 0.15f, z * 0.15f, 2, SEED + 1));
        return hill - 1.0f * Ramp(edge * 0.7f, edge * 1.3f, r) + 3.0f;
    };
    return Disc(Radii({{24.0f, 1.0f}}), 48, height, 6.0f);
}

engine::MeshData MoonGround() {
    constexpr uint32_t SEED = 41u;
    auto height = [](float x, float z) {
        float r = std::sqrt(x * x + z * z);
        float swell = 1.2f * Fractal(x * 0.015f, z * 0.015f, 4, SEED);
        // The first ramp is 0 at radius 24, so the swell starts without a step at the level
        // middle.
        return r < 24.0f ? 0.0f : swell * Ramp(24.0f, 60.0f, r) - 2.0f * Ramp(200.0f, 900.0f, r);
    };
    return Disc(Radii({{30.0f, 2.0f}, {120.0f, 4.0f}, {400.0f, 20.0f}, {1200.0f, 100.0f}}), 72, height, 8.0f);
}

engine::MeshData Crater() {
    auto height = [](float x, float z) {
        float r = std::sqrt(x * x + z * z);
        // A raised rim at radius 6 round a bowl 1.2 deep, falling back to the plain outside.
        float rim = 0.9f * std::exp(-(r - 6.0f) * (r - 6.0f) / 2.5f);
        // The centre lies at about -1.2. At radius 6 the bowl has reached 0 and the rim adds 0.9;
        // at the mesh's edge, radius 12, both are practically 0.
        float bowl = -1.2f * (1.0f - Ramp(0.0f, 6.0f, r));
        return rim + bowl;
    };
    return Disc(Radii({{12.0f, 0.5f}}), 40, height, 4.0f);
}

engine::MeshData Asteroid(uint32_t seed) {
    // A sphere whose radius wanders with direction: a lumpy rock about one unit across.
    engine::MeshData mesh;
    constexpr int RINGS = 10, SEGMENTS = 14;
    for (int ring = 0; ring <= RINGS; ++ring) {
        float v = static_cast<float>(ring) / RINGS;
        float latitude = (v - 0.5f) * PI;
        for (int s = 0; s <= SEGMENTS; ++s) {
            // The modulo puts the last column at longitude 0, exactly on the first, so the seam
            // stays shut while its texture coordinate still runs on to 1.
            float u = static_cast<float>(s % SEGMENTS) / SEGMENTS;
            float longitude = u * 2.0f * PI;
            glm::vec3 n(std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude));
            float lump = 1.0f + 0.28f * Fractal(n.x * 1.7f + n.y * 0.6f + 3.0f, n.z * 1.7f - n.y * 0.8f + 3.0f, 3, seed);
            mesh.positions.push_back(n * lump * glm::vec3(0.55f, 0.45f, 0.5f));
            mesh.uv0.emplace_back(static_cast<float>(s) / SEGMENTS, v);
        }
    }
    for (int ring = 0; ring < RINGS; ++ring) {
        for (int s = 0; s < SEGMENTS; ++s) {
            uint32_t a = static_cast<uint32_t>(ring * (SEGMENTS + 1) + s), b = a + 1, c = a + SEGMENTS + 1, d = c + 1;
            for (std::array<uint32_t, 3> t : {std::array<uint32_t, 3>{a, b, c}, std::array<uint32_t, 3>{b, d, c}}) {
                glm::vec3 p0 = mesh.positions[t[0]], p1 = mesh.positions[t[1]], p2 = mesh.positions[t[2]];
                // The sum of the corners points outward from the origin, which lies inside the
                // rock, so a negative dot product means the triangle faces inward.
                if (glm::dot(glm::cross(p1 - p0, p2 - p0), p0 + p1 + p2) < 0.0f) std::swap(t[1], t[2]);
                mesh.indices.insert(mesh.indices.end(), t.begin(), t.end());
            }
        }
    }
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

void Write(const std::filesystem::path& resources, const std::string& name, const engine::MeshData& mesh) {
    mesh.Validate();
    WriteBytes(resources / ("Models/Scenery/" + name + ".mesh"), engine::MeshFile::Encode(mesh));
}

} // namespace

void WriteSceneryMeshes(const std::filesystem::path& resources) {
    Write(resources, "earth_ground", EarthGround());
    Write(resources, "island", Island());
    Write(resources, "moon_ground", MoonGround());
    Write(resources, "crater", Crater());
    for (uint32_t i = 1; i <= 3; ++i) Write(resources, "asteroid" + std::to_string(i), Asteroid(100u + i));
}

} // namespace tools
