/*
 * Turns an image's settings into textured shapes in a UiMesh. Populate works out the tint, the
 * texture coordinates and the area, then by type adds one quad, a grid of up to nine, or the
 * filled part of the picture. Each shape is added under Key, which selects the texture. Positions
 * are y up, so a rectangle's minimum is its bottom-left corner.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The largest rectangle of the sprite's shape centred in `rect`.
UiRect FitAspect(const UiRect& rect, float aspect) {
    // An empty rectangle or a shape without an aspect is returned as it is, which keeps the
    // divisions below from meeting zero.
    if (aspect <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    glm::vec2 size = rect.size;
    // A 200 x 100 rectangle is too wide for aspect 1, so the height stays and the width becomes
    // 100, leaving 50 free on each side.
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {rect.Center() - size * 0.5f, size};
}

// Radians counterclockwise from the right, the convention of the atan2 call in Filled.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::RIGHT:
            return 0.0f;
        case FillOrigin::TOP:
            return glm::half_pi<float>();
        case FillOrigin::LEFT:
            return glm::pi<float>();
        case FillOrigin::BOTTOM:
            break;
    }
    return -glm::half_pi<float>();
}

// Where a ray from the rectangle's centre at an angle leaves the rectangle.
glm::vec2 EdgePoint(const UiRect& rect, float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle)), half = rect.size * 0.5f;
    // Distance along the ray to the left or right side; the nearer of tx and ty is where it
    // leaves. A ray almost parallel to a pair of sides never meets them, hence the huge value in
    // place of a division by nearly zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : std::numeric_limits<float>::max();
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : std::numeric_limits<float>::max();
    return rect.Center() + d * std::min(tx, ty);
}

}  // namespace

void UiImage::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetNativeSize() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (sprite)
        rect->SetSize({sprite->Width(), sprite->Height()});
    else if (texture)
        rect->SetSize({float(texture->Width()), float(texture->Height())});
}

BatchKey UiImage::Key() const {
    BatchKey key;
    // A sprite takes precedence even when it has no texture: `texture` is then ignored and the
    // render texture is used.
    key.texture = sprite ? sprite->texture : texture;
    if (!key.texture) key.renderTexture = renderTexture;
    key.grayscale = grayscale;
    return key;
}

void UiImage::Populate(UiMesh& mesh, const UiRect& rect, float) {
    glm::vec4 colour = color.ToVec4();
    colour.a *= alpha;
    glm::vec2 uvMin = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    glm::vec2 uvMax = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    UiRect area = rect;
    // Sliced images always fill the whole rectangle, since their borders are what keeps the
    // corners in shape.
    if (preserveAspect && sprite && type != ImageType::SLICED)
        area = FitAspect(rect, sprite->Width() / sprite->Height());
    switch (type) {
        case ImageType::SIMPLE:
            mesh.AddQuad(Key(), area.min, area.Max(), uvMin, uvMax, colour);
            break;
        case ImageType::SLICED:
            Sliced(mesh, rect, colour);
            break;
        case ImageType::FILLED:
            Filled(mesh, area, uvMin, uvMax, colour);
            break;
    }
}

void UiImage::Sliced(UiMesh& mesh, const UiRect& rect, glm::vec4 colour) const {
    glm::vec2 uvMin = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    glm::vec2 uvMax = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    glm::vec4 border = sprite ? sprite->border : glm::vec4(0.0f);
    // Borders wider than the rectangle shrink together so the corners still meet.
    glm::vec2 low(border.x, border.y), high(border.z, border.w);
    glm::vec2 span = low + high;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 30 and 30 in a width of 40 are both scaled by 2/3 to 20 and 20. Each axis
        // shrinks on its own.
        if (span[axis] > rect.size[axis] && span[axis] > 0) {
            float shrink = rect.size[axis] / span[axis];
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    glm::vec2 texels = sprite && sprite->texture
                           ? glm::vec2(sprite->texture->Width(), sprite->texture->Height())
                           : glm::vec2(1.0f);
    // Uses the full border, not the shrunk one, so a tight rectangle squeezes the corner art
    // instead of cropping it. A border of 16 on a texture 256 wide is 0.0625.
    glm::vec2 uvLow = sprite ? glm::vec2(border.x, border.y) / texels : glm::vec2(0.0f);
    glm::vec2 uvHigh = sprite ? glm::vec2(border.z, border.w) / texels : glm::vec2(0.0f);
    // Four cuts on each axis bound three columns and three rows; the texture cuts below match them
    // index for index.
    const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
    const float us[4] = {uvMin.x, uvMin.x + uvLow.x, uvMax.x - uvHigh.x, uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + uvLow.y, uvMax.y - uvHigh.y, uvMax.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // A zero border makes its cells empty. Without any borders only the centre cell is
            // left, and with fillCenter off nothing is drawn.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            mesh.AddQuad(Key(), {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]}, colour);
        }
    }
}

void UiImage::Filled(UiMesh& mesh, const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                     glm::vec4 colour) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Gives a point the texture coordinate it has in the full picture, so a partial fill uncovers
    // the image rather than squeezing it.
    const auto uvAt = [&](glm::vec2 p) { return uvMin + (p - rect.min) / rect.size * (uvMax - uvMin); };
    // A full radial fill is the whole rectangle, so it takes the simpler quad as well.
    if (fillMethod != FillMethod::RADIAL_360 || amount >= 1.0f) {
        glm::vec2 low = rect.min, high = rect.Max();
        int axis = fillMethod == FillMethod::VERTICAL ? 1 : 0;
        // An origin that does not belong to the axis counts as the near side: a horizontal fill
        // from TOP starts at the left.
        bool fromFar = fillOrigin == (axis == 0 ? FillOrigin::RIGHT : FillOrigin::TOP);
        // Filling a quarter of a width of 200 from the right leaves the stretch from 150 to 200.
        if (fromFar)
            low[axis] = high[axis] - rect.size[axis] * amount;
        else
            high[axis] = low[axis] + rect.size[axis] * amount;
        mesh.AddQuad(Key(), low, high, uvAt(low), uvAt(high), colour);
        return;
    }
    // A sweep from the middle of the origin edge around the centre: the centre, the edge point
    // where it starts, the corners it passes, and the edge point where it stops.
    float start = StartAngle(fillOrigin), direction = fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * glm::two_pi<float>();
    std::vector<std::pair<float, glm::vec2>> passed;
    glm::vec2 centre = rect.Center();
    for (glm::vec2 corner :
         {rect.min, glm::vec2(rect.min.x, rect.Max().y), rect.Max(), glm::vec2(rect.Max().x, rect.min.y)}) {
        float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // How far the sweep has turned on reaching the corner, from 0 up to a full turn. Two turns
        // are added because the difference can be as low as minus one turn and fmod keeps the
        // sign. Clockwise from TOP in a square, the top-right corner comes at an eighth of a turn.
        float along = std::fmod(direction * (angle - start) + 2 * glm::two_pi<float>(), glm::two_pi<float>());
        // A corner exactly at the start or the stop is left out, as EdgePoint already supplies
        // that point.
        if (along > 0 && along < sweep) passed.emplace_back(along, corner);
    }
    // The corners were visited in the rectangle's order, but the outline needs them in the order
    // the sweep meets them.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // For a quarter fill clockwise from TOP in a square, the points are the centre, the top
    // middle, the top-right corner and the right middle.
    std::vector<glm::vec2> points = {centre, EdgePoint(rect, start)};
    for (const auto& [along, corner] : passed) points.push_back(corner);
    points.push_back(EdgePoint(rect, start + direction * sweep));
    std::vector<SpriteVertex> corners;
    for (glm::vec2 p : points) corners.push_back({p, uvAt(p), colour});
    mesh.AddConvex(Key(), corners);
}

}  // namespace engine
