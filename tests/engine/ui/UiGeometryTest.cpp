// Geometry of interface pictures: fills, slices and clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// Builds pictures with UiImage::Populate, or quads with UiMesh::AddQuad, and judges the mesh by
// its measures rather than by a full list of vertices. Area tells how much is covered, while
// Middle and Extent tell where. Area adds up half the absolute cross product of every triangle, so
// the winding does not matter, but triangles that overlap would count twice.
float Area(const UiMesh& mesh) {
    float area = 0.0f;
    for (const UiMesh::Piece& piece : mesh.Pieces()) {
        for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
            glm::vec2 a = piece.vertices[piece.indices[i]].position,
                      b = piece.vertices[piece.indices[i + 1]].position,
                      c = piece.vertices[piece.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

// The average of the vertices: enough to tell which side of the picture a fill covers.
glm::vec2 Middle(const UiMesh& mesh) {
    glm::vec2 sum(0.0f);
    int count = 0;
    for (const UiMesh::Piece& piece : mesh.Pieces()) {
        for (const SpriteVertex& v : piece.vertices) sum += v.position, ++count;
    }
    // An empty mesh gives the zero vector instead of a division by zero.
    return count ? sum / float(count) : sum;
}

// Starts from a real vertex, so the origin never slips into the result. An empty mesh makes at()
// throw, which fails the test.
glm::vec2 Extent(const UiMesh& mesh, bool high) {
    glm::vec2 out = mesh.Pieces().at(0).vertices.at(0).position;
    for (const UiMesh::Piece& piece : mesh.Pieces()) {
        for (const SpriteVertex& v : piece.vertices)
            out = high ? glm::max(out, v.position) : glm::min(out, v.position);
    }
    return out;
}

// Given as lowest corner and size, so it spans -50 to 50 both ways. With its centre at zero, the
// sign of a coordinate tells the side.
const UiRect SQUARE{{-50, -50}, {100, 100}};

std::shared_ptr<Sprite> SpriteOf(int width, int height, glm::vec4 border = glm::vec4(0.0f)) {
    auto sprite = Sprite::Whole(std::make_shared<Texture>(Image(width, height)));
    sprite->border = border;
    return sprite;
}

TEST(UiGeometryTest, LinearFillsCoverTheirShareFromTheOrigin) {
    struct FillCase {
        FillMethod method;
        FillOrigin origin;
        glm::vec2 low, high;  // expected box of the quarter fill
    };
    // A quarter of 100 is 25, so the fill from the left ends at x = -25 and the one from the right
    // starts at x = 25.
    const FillCase cases[] = {
        {FillMethod::HORIZONTAL, FillOrigin::LEFT, {-50, -50}, {-25, 50}},
        {FillMethod::HORIZONTAL, FillOrigin::RIGHT, {25, -50}, {50, 50}},
        {FillMethod::VERTICAL, FillOrigin::BOTTOM, {-50, -50}, {50, -25}},
        {FillMethod::VERTICAL, FillOrigin::TOP, {-50, 25}, {50, 50}},
    };
    for (const FillCase& c : cases) {
        UiImage image;
        image.sprite = SpriteOf(8, 8);
        image.type = ImageType::FILLED;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(0.25f);
        UiMesh mesh;
        image.Populate(mesh, SQUARE, 1.0f);
        EXPECT_EQ(Extent(mesh, false), c.low);
        EXPECT_EQ(Extent(mesh, true), c.high);
        // Texture coordinates follow the cut, so the picture is cropped rather than squeezed.
        const SpriteVertex& v = mesh.Pieces()[0].vertices[0];
        // Each vertex must show the point of the texture that the full picture would have there: x
        // = 25 gives (25 + 50) / 100 = 0.75.
        EXPECT_EQ(v.uv, (v.position - SQUARE.min) / SQUARE.size);
    }
}

TEST(UiGeometryTest, RadialFillSweepsItsShareOfTheRectangleClockwiseFromTheOrigin) {
    UiImage image;
    image.type = ImageType::FILLED;
    image.fillMethod = FillMethod::RADIAL_360;
    image.fillOrigin = FillOrigin::BOTTOM;
    // An eighth is the triangle from the middle of an edge to its corner, 50 * 50 / 2 = 1250.
    // Amounts between the eighths would not do here: 0.1 turns 36 degrees and covers about 908,
    // not 1000.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f}) {
        image.SetFillAmount(amount);
        UiMesh mesh;
        image.Populate(mesh, SQUARE, 1.0f);
        // On a square the sweep passes corners at every eighth, so the area grows in step.
        EXPECT_NEAR(Area(mesh), amount * 10000.0f, 0.5f) << amount;
    }
    image.SetFillAmount(0.25f);
    UiMesh clockwise;
    // A quarter turn from the bottom covers the lower-left quadrant, so both coordinates of the
    // average are negative.
    image.Populate(clockwise, SQUARE, 1.0f);
    EXPECT_LT(Middle(clockwise).x, 0.0f) << "clockwise from the bottom turns to the left first";
    EXPECT_LT(Middle(clockwise).y, 0.0f);
    image.fillClockwise = false;
    image.fillOrigin = FillOrigin::TOP;
    UiMesh anticlockwise;
    image.Populate(anticlockwise, SQUARE, 1.0f);
    EXPECT_LT(Middle(anticlockwise).x, 0.0f) << "anticlockwise from the top turns to the left first";
    EXPECT_GT(Middle(anticlockwise).y, 0.0f);
    // Amounts above 1 are cut to 1 when set.
    image.SetFillAmount(7.0f);
    EXPECT_EQ(image.fillAmount, 1.0f);
}

TEST(UiGeometryTest, SlicedPicturesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    UiImage image;
    // A border of 10 on a texture of 40 ends at a quarter of it, hence the texture coordinate 0.25
    // below.
    image.sprite = SpriteOf(40, 40, {10, 10, 10, 10});
    image.type = ImageType::SLICED;
    UiMesh mesh;
    image.Populate(mesh, SQUARE, 1.0f);
    ASSERT_EQ(mesh.Pieces().size(), 1u);
    const auto& vertices = mesh.Pieces()[0].vertices;
    // The nine cells share no vertices; each brings its own four.
    ASSERT_EQ(vertices.size(), 9u * 4u);
    // The bottom-left cell is the border's 10 x 10 at the corner, showing the texture's corner.
    EXPECT_EQ(vertices[0].position, glm::vec2(-50, -50));
    EXPECT_EQ(vertices[2].position, glm::vec2(-40, -40));
    EXPECT_EQ(vertices[2].uv, glm::vec2(0.25f, 0.25f));
    EXPECT_NEAR(Area(mesh), 10000.0f, 0.01f);

    image.fillCenter = false;
    UiMesh hollow;
    image.Populate(hollow, SQUARE, 1.0f);
    // The centre is 100 - 2 * 10 = 80 on each side, so 3600 is left for the frame.
    EXPECT_NEAR(Area(hollow), 10000.0f - 80 * 80, 0.01f);

    UiMesh narrow;
    // Two borders of 10 need 20 but the width is 10, so they shrink to 5 each. The height has room
    // and keeps 10, which puts the corner cell's far vertex at (5, 10).
    image.Populate(narrow, {{0, 0}, {10, 100}}, 1.0f);
    EXPECT_NEAR(Area(narrow), 10 * 100, 0.01f) << "the middle column closes up, the sides meet";
    EXPECT_EQ(narrow.Pieces()[0].vertices[2].position, glm::vec2(5, 10));
}

TEST(UiGeometryTest, PreservedAspectFitsThePictureInTheMiddle) {
    UiImage image;
    // A picture twice as wide as high fills the width of 100 and gets a height of 50, leaving 25
    // free above and below.
    image.sprite = SpriteOf(20, 10);
    image.preserveAspect = true;
    UiMesh mesh;
    image.Populate(mesh, SQUARE, 1.0f);
    EXPECT_EQ(Extent(mesh, false), glm::vec2(-50, -25));
    EXPECT_EQ(Extent(mesh, true), glm::vec2(50, 25));
}

TEST(UiGeometryTest, ClippingCutsTrianglesAtTheRectangleAndDropsWhatLiesOutside) {
    BatchKey key;
    UiMesh mesh;
    mesh.AddQuad(key, {0, 0}, {100, 100}, {0, 0}, {1, 1}, glm::vec4(1.0f));
    // The rectangle is corner and size, so it reaches from (50, -20) to (150, 50) and shares 50 x
    // 50 with the quad.
    mesh.Clip({{50, -20}, {100, 70}});
    EXPECT_NEAR(Area(mesh), 50 * 50, 0.01f);
    EXPECT_EQ(Extent(mesh, false), glm::vec2(50, 0));
    EXPECT_EQ(Extent(mesh, true), glm::vec2(100, 50));
    // Vertices made by the cut need texture coordinates worked out for their new place, or the
    // picture would be squeezed into the part that is left.
    for (const SpriteVertex& v : mesh.Pieces()[0].vertices) EXPECT_EQ(v.uv, v.position / 100.0f);

    UiMesh outside;
    outside.AddQuad(key, {0, 0}, {10, 10}, {0, 0}, {1, 1}, glm::vec4(1.0f));
    // With nothing in common the piece itself goes, rather than staying behind without triangles.
    outside.Clip({{20, 20}, {10, 10}});
    EXPECT_TRUE(outside.Pieces().empty());
}

}  // namespace
}  // namespace engine
