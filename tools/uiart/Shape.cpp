/*
 * Computes signed distances from a point to the shapes of a sprite, and builds the outlines of
 * stars and gears. Distance takes the point back through the shape's placement and hands it to
 * LocalDistance, which picks a formula by kind. Combined kinds call Distance on their parts, so
 * each part's placement applies inside that of its parent.
 */
#include "tools/uiart/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace uiart {
namespace {

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 pa = p - a, ba = b - a;
    // Clamping makes the nearest point stay between the ends; a segment of no length is treated as
    // the point a.
    float along = glm::dot(ba, ba) > 0.0f ? std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * along);
}

// Exact distance to a closed polygon, signed by the even-odd rule.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    if (v.size() < 3) return std::numeric_limits<float>::max();
    // Distances stay squared through the loop, leaving one square root for the end.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // One end of the edge counts as on the row of p and the other does not, so a corner level
        // with p is not counted twice and a horizontal edge never flips the sign.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// Angle of a direction in degrees clockwise from straight up, 0 to 360 (y grows downwards).
float Bearing(glm::vec2 d) {
    float degrees = std::atan2(d.x, -d.y) * 180.0f / glm::pi<float>();
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// With y down, positive degrees turn clockwise: (0, -1) by 90 becomes (1, 0).
glm::vec2 Turn(glm::vec2 p, float degrees) {
    float r = degrees * glm::pi<float>() / 180.0f, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The reverse of Bearing: 0 is straight above the centre, 90 to its right.
glm::vec2 OnCircle(glm::vec2 centre, float radius, float bearing) {
    float r = bearing * glm::pi<float>() / 180.0f;
    return centre + glm::vec2(std::sin(r), -std::cos(r)) * radius;
}

}  // namespace

float Shape::Distance(glm::vec2 p) const {
    // Undoes the placement in reverse order: move, turn, scale. Local lengths are then multiplied
    // by scale to give pixels again: at scale 2, a point 30 from a circle of radius 10 is 15 away
    // locally, so 5 outside, returned as 10.
    glm::vec2 local = Turn(p - offset, -angle) / scale;
    return LocalDistance(local) * scale;
}

float Shape::LocalDistance(glm::vec2 p) const {
    switch (kind) {
        case Kind::CIRCLE:
            return glm::length(p - centre) - radius;
        case Kind::ELLIPSE: {
            float shorter = std::min(size.x, size.y);
            // An approximation, exact on the edge itself. With radii 20 and 10, a point at (40, 0)
            // from the centre gets 10, though the edge is 20 away.
            return (glm::length((p - centre) / size) - 1.0f) * shorter;
        }
        case Kind::ROUND_RECT: {
            // The corner radius is capped at the shorter half side, so the inner box size - r
            // never turns negative.
            float r = std::min(radius, std::min(size.x, size.y));
            glm::vec2 q = glm::abs(p - centre) - (size - r);
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
        }
        case Kind::RING:
            return std::abs(glm::length(p - centre) - radius) - width * 0.5f;
        case Kind::CAPSULE:
            return Segment(p, centre, end) - radius;
        case Kind::POLYGON:
            return Polygon(p, points);
        case Kind::ARC: {
            float ring = std::abs(glm::length(p - centre) - radius) - width * 0.5f;
            float bearing = Bearing(p - centre);
            // Bearing returns 0 to 360, so from and to must lie in that range, with from no
            // greater than to.
            if (bearing >= from && bearing <= to) return ring;
            // Outside the sweep: the distance to the nearer round end cap.
            float caps = std::min(glm::length(p - OnCircle(centre, radius, from)),
                                  glm::length(p - OnCircle(centre, radius, to))) - width * 0.5f;
            return std::max(ring, caps);
        }
        case Kind::UNION: {
            float d = std::numeric_limits<float>::max();
            for (const Shape& part : parts) d = std::min(d, part.Distance(p));
            return d;
        }
        case Kind::INTERSECT: {
            float d = std::numeric_limits<float>::lowest();
            for (const Shape& part : parts) d = std::max(d, part.Distance(p));
            // An overlap of no parts would otherwise keep the lowest value and count as inside
            // everywhere.
            return parts.empty() ? std::numeric_limits<float>::max() : d;
        }
        case Kind::CUT: {
            if (parts.empty()) return std::numeric_limits<float>::max();
            float d = parts[0].Distance(p);
            // Negating a distance swaps inside and outside, so the maximum keeps what lies in the
            // first part and out of the others.
            for (size_t i = 1; i < parts.size(); ++i) d = std::max(d, -parts[i].Distance(p));
            return d;
        }
    }
    return std::numeric_limits<float>::max();
}

// Uses the current angle, so set that first; each call adds its shift to offset. For pivot (10, 0)
// and angle 90, the turn gives (0, 10) and the shift (10, -10) brings it back to (10, 0).
void Shape::TurnAbout(glm::vec2 pivot) {
    offset += pivot - Turn(pivot, angle);
}

// Outer and inner points alternate: a count of 5 gives ten points, 36 degrees apart.
Shape Shape::Star(glm::vec2 centre, float outer, float inner, int count, float turn) {
    Shape star;
    star.kind = Kind::POLYGON;
    for (int i = 0; i < count * 2; ++i)
        star.points.push_back(OnCircle(centre, i % 2 ? inner : outer, turn + 180.0f * float(i) / float(count)));
    return star;
}

Shape Shape::Gear(glm::vec2 centre, float radius, float depth, int teeth) {
    Shape gear;
    gear.kind = Kind::POLYGON;
    // Ten teeth give a step of 36: the first has its base at -10.8 and 10.8 degrees and its top
    // from -6.48 to 6.48. The next base starts at 25.2, so the points keep running clockwise.
    float step = 360.0f / float(teeth);
    for (int i = 0; i < teeth; ++i) {
        float a = step * float(i);
        gear.points.push_back(OnCircle(centre, radius, a - step * 0.30f));
        gear.points.push_back(OnCircle(centre, radius + depth, a - step * 0.18f));
        gear.points.push_back(OnCircle(centre, radius + depth, a + step * 0.18f));
        gear.points.push_back(OnCircle(centre, radius, a + step * 0.30f));
    }
    return gear;
}

}  // namespace uiart
