#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace uiart {

// A filled region of a picture as a signed distance: negative inside, positive outside, in pixels,
// so its edge can be drawn smooth and grown into outlines and shadows. Coordinates are pixels of
// the sprite, y down. A shape carries its own placement (moved, scaled, turned) and may be made of
// others: the union of its parts, their overlap, or its first part with the rest cut out.
struct Shape {
    enum class Kind { CIRCLE, ELLIPSE, ROUND_RECT, RING, CAPSULE, POLYGON, ARC, UNION, INTERSECT, CUT };

    Kind kind = Kind::CIRCLE;
    glm::vec2 centre{0.0f};  // circle, ellipse, ring, arc; round rect: its middle
    glm::vec2 size{0.0f};    // round rect: half width and half height; ellipse: radii
    glm::vec2 end{0.0f};     // capsule: the two ends are `centre` and `end`
    float radius = 0.0f;     // circle, ring, arc, capsule; round rect: corner radius
    float width = 0.0f;      // ring and arc: thickness
    float from = 0.0f, to = 0.0f;  // arc: degrees, clockwise from 12 o'clock
    std::vector<glm::vec2> points;  // polygon, in order
    std::vector<Shape> parts;       // union, intersect, cut

    glm::vec2 offset{0.0f};  // the placement: turned by `angle` degrees, scaled, then moved
    float scale = 1.0f;
    float angle = 0.0f;

    float Distance(glm::vec2 p) const;
    // Turns the shape about a point of its own, in place of about its origin.
    void TurnAbout(glm::vec2 pivot);

    // A regular star of `count` points between two radii, the first point up.
    static Shape Star(glm::vec2 centre, float outer, float inner, int count, float turn);
    // A cog: `teeth` flat-topped teeth on a disc of `radius`, `depth` deep.
    static Shape Gear(glm::vec2 centre, float radius, float depth, int teeth);

private:
    float LocalDistance(glm::vec2 p) const;
};

}  // namespace uiart
