/*
 * Tests the data that goes into drawing: meshes that are refilled in place, and images that are
 * written, read back and flipped. A mesh keeps its id through new contents while its revision
 * rises, and refused contents leave it as it was. The PNG tests write to the temporary folder or
 * build the bytes by hand, then check the pixels or the text of the error. Files written there are
 * removed by the test that made them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Four corners and six indices: the triangles 0-2-1 and 2-3-1 share the edge from 1 to 2. The quad
// starts at the origin, so its greatest corner is (size, size, 0), which the bounds checks rely
// on.
MeshData Quad(float size) {
    MeshData data;
    data.positions = {{0, 0, 0}, {size, 0, 0}, {0, size, 0}, {size, size, 0}};
    data.indices = {0, 2, 1, 2, 3, 1};
    return data;
}

TEST(MeshTest, RefillingKeepsTheIdentityAndMovesTheRevision) {
    Mesh mesh(Quad(1), "MeshChunk0");
    uint64_t id = mesh.Id(), revision = mesh.Revision();
    mesh.SetData(Quad(3));
    EXPECT_EQ(mesh.Id(), id);
    EXPECT_GT(mesh.Revision(), revision);
    EXPECT_EQ(mesh.Data().bounds.Max(), glm::vec3(3, 3, 0)) << "bounds follow the new contents";
    mesh.Clear();
    EXPECT_EQ(mesh.Data().VertexCount(), 0u);
    EXPECT_NE(Mesh(Quad(1)).Id(), id);
}

TEST(MeshTest, InconsistentDataIsRefusedAndTheOldContentsStay) {
    Mesh mesh(Quad(1), "Stairs");
    MeshData broken = Quad(2);
    // Three indices are added so that the count stays a multiple of three, from 6 to 9. The one
    // fault left is index 9, as the quad has just vertices 0 to 3.
    broken.indices.push_back(9);
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    try {
        mesh.SetData(broken);
        FAIL() << "an index past the vertices was taken";
    } catch (const MeshError& error) {
        EXPECT_NE(std::string(error.what()).find("Stairs"), std::string::npos) << error.what();
    }
    // Still the first quad, with 6 indices and bounds up to 1: the data was refused before
    // anything was replaced.
    EXPECT_EQ(mesh.Data().indices.size(), 6u);
    EXPECT_EQ(mesh.Data().bounds.Max(), glm::vec3(1, 1, 0));
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
    // Width and height differ so that swapping them would show, and one pixel is half transparent
    // to check that alpha survives.
    Image image(3, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 1, {10, 20, 30, 128});
    std::string path = (std::filesystem::temp_directory_path() / "bs_render_roundtrip.png").string();
    image.WritePng(path);
    Image back = Image::LoadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(ImageTest, APictureThatCannotBeWrittenSaysWhy) {
    try {
        Image(2, 2).WritePng("/nonexistent/shot.png");
        FAIL() << "written into a missing folder";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("/nonexistent/shot.png"), std::string::npos) << message;
        // The message has to carry the system's own reason besides the path.
        EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    }
}

TEST(ImageTest, AnEmptyDataChunkIsReadAsThePngRulesAllow) {
    Image image(2, 1);
    image.Set(1, 0, {9, 8, 7, 255});
    const std::string path = (std::filesystem::temp_directory_path() / "bs_render_empty_idat.png").string();
    image.WritePng(path);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // After the signature (8 bytes) and IHDR (25): a data chunk of no bytes, then the real one.
    const uint8_t empty[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    // Offset 33 is 8 + 25, where IHDR takes 4 bytes of length, 4 of type, 13 of data and 4 of
    // checksum. The empty chunk has the same frame around no data, so it is 12 bytes long.
    png.insert(png.begin() + 33, std::begin(empty), std::end(empty));
    EXPECT_EQ(Image::DecodePng(png.data(), png.size(), "empty IDAT").pixels, image.pixels);
}

TEST(ImageTest, SizesAPngClaimsBeyondItsBytesAreRefusedBeforeAnyRoomIsMade) {
    // The signature, then a header and, in the second case, a data chunk that claims 2 GB.
    auto png = [](uint8_t sizeHigh, std::vector<uint8_t> after) {
        // PNG numbers are big-endian, so sizeHigh counts in steps of 256: 0x20 gives a side of
        // 8192 and 0x01 gives 256. The header states 8 bits per channel and colour type 6, which
        // is RGBA.
        std::vector<uint8_t> bytes = {0x89,     'P', 'N', 'G', '\r', '\n', 0x1A, '\n',     0, 0, 0,
                                      13,       'I', 'H', 'D', 'R',  0,    0,    sizeHigh, 0, 0, 0,
                                      sizeHigh, 0,   8,   6,   0,    0,    0,    0,        0, 0, 0};
        bytes.insert(bytes.end(), after.begin(), after.end());
        return bytes;
    };
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The first case breaks the side limit of 4096. The second passes it with 256x256 and fails at
    // the next step, where the length 0x7FFFFF00 is 2147483392 bytes but two follow.
    const Case cases[] = {
        {png(0x20, {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0}),
         "huge: 8192x8192 is larger than 4096 pixels a side"},
        {png(0x01, {0x7F, 0xFF, 0xFF, 0x00, 'I', 'D', 'A', 'T', 0x78, 0x9C}),
         "huge: the chunk at byte 33 says it holds 2147483392 bytes, more than the file has left"},
    };
    for (const Case& c : cases) {
        try {
            Image::DecodePng(c.bytes.data(), c.bytes.size(), "huge");
            ADD_FAILURE() << c.message << ": read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ImageTest, FlippingSwapsRowsTopToBottom) {
    Image image(1, 3);
    image.Set(0, 0, {1, 0, 0, 255});
    image.Set(0, 2, {3, 0, 0, 255});
    image.FlipVertically();
    EXPECT_EQ(image.At(0, 0).r, 3);
    // With three rows the middle one trades places with itself and must stay untouched.
    EXPECT_EQ(image.At(0, 1).r, 0);
    EXPECT_EQ(image.At(0, 2).r, 1);
}

TEST(ImageTest, UnreadablePicturesAreReportedWithTheirPath) {
    std::string missing = "/nonexistent/Textures/atlas.png";
    std::string garbage = (std::filesystem::temp_directory_path() / "bs_render_garbage.png").string();
    std::ofstream(garbage) << "not a picture";
    // One path cannot be opened, the other opens but holds no PNG; both errors must name the path.
    for (const std::string& path : {missing, garbage}) {
        try {
            Texture::FromPng(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove(garbage);
    // An image without pixels cannot become a texture.
    EXPECT_THROW(Texture{Image{}}, std::invalid_argument);
}

}  // namespace
}  // namespace engine
