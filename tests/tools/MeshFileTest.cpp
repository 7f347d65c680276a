// The block-mesh file: what the writer puts at each offset, round trips and rejected input.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/MeshFile.h"
#include "engine/core/Resources.h"

namespace {

using engine::MeshData;
using engine::MeshError;
using engine::MeshFile;

// The smallest valid mesh, with no optional channel and no submesh, so its file is just header,
// positions and indices. The bounds are stored in the header, so they must be computed before
// encoding.
MeshData Triangle() {
    MeshData m;
    m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.indices = {0, 1, 2};
    m.RecalculateBounds();
    return m;
}

// A quad that fills every optional channel and splits its six indices into two submeshes, each
// given as first index and count. It covers the parts of the format that Triangle leaves empty.
MeshData Full() {
    MeshData m;
    m.positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}};
    m.normals.assign(4, {0, 0, -1});
    m.uv0 = {{0, 0}, {0.03125f, 0}, {0, 0.03125f}, {0.03125f, 0.03125f}};
    m.colors = {{1, 0, 0, 1}, {0.5f, 0, 0, 1}, {0.3f, 0, 0, 1}, {1, 1, 1, 0.25f}};
    m.indices = {0, 2, 1, 2, 3, 1};
    m.submeshes = {{0, 3}, {3, 3}};
    m.RecalculateBounds();
    return m;
}

// Builds the number from its bytes, lowest first, so the result does not depend on the machine's
// byte order. Each byte is widened before shifting, because a shift by 24 could otherwise run into
// the sign bit of an int.
uint32_t U32At(const std::vector<uint8_t>& b, std::size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The inverse of U32At, overwriting four bytes in place. The vector must already reach at + 4, as
// nothing is resized here.
void PutU32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

TEST(MeshFileLayout, HeaderAndArraysSitAtTheDocumentedOffsets) {
    const std::vector<uint8_t> bytes = MeshFile::Encode(Triangle());
    // 44 header bytes, 36 for three positions and 12 for three indices make 92.
    ASSERT_EQ(bytes.size(), 44u + 3 * 12 + 3 * 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "BSMS");
    EXPECT_EQ(bytes[4] | bytes[5] << 8, 1);       // version
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 0);       // no optional channels
    EXPECT_EQ(U32At(bytes, 8), 3u);               // vertices
    EXPECT_EQ(U32At(bytes, 12), 3u);              // indices
    EXPECT_EQ(U32At(bytes, 16), 0u);              // submeshes
    // The four bytes are copied into a float with memcpy, since reading an integer through a float
    // pointer is undefined. The triangle spans x from 0 to 1, so its half width is 0.5.
    float extentX;
    const uint32_t raw = U32At(bytes, 32);
    std::memcpy(&extentX, &raw, 4);
    EXPECT_FLOAT_EQ(extentX, 0.5f);               // bounds extents start at 32
    float secondY;
    // Offset 60 skips the header, the whole first position and the second one's x, and lands on
    // the 1 in {0, 1, 0}.
    const uint32_t rawY = U32At(bytes, 44 + 12 + 4);
    std::memcpy(&secondY, &rawY, 4);
    EXPECT_FLOAT_EQ(secondY, 1.0f);               // positions from 44, three floats each
    // Offset 80 is where the indices start, so 84 holds the second of them.
    EXPECT_EQ(U32At(bytes, 44 + 36 + 4), 1u);     // indices follow the positions
}

TEST(MeshFileLayout, OptionalChannelsSetTheirFlags) {
    const std::vector<uint8_t> bytes = MeshFile::Encode(Full());
    EXPECT_EQ(bytes[6], MeshFile::HAS_NORMALS | MeshFile::HAS_UV0 | MeshFile::HAS_COLORS);
    // Each vertex takes 48 bytes with all channels present: 44 + 192 + 16 for the submeshes + 24
    // for the indices = 276.
    EXPECT_EQ(bytes.size(), 44u + 4 * (12 + 12 + 8 + 16) + 2 * 8 + 6 * 4);
}

TEST(MeshFileRoundTrip, EveryChannelComesBackUnchanged) {
    // Triangle shows that absent channels come back empty, Full that present ones come back with
    // exactly equal values.
    for (const MeshData& mesh : {Triangle(), Full()}) {
        const MeshData back = MeshFile::Decode(MeshFile::Encode(mesh), "round trip");
        EXPECT_EQ(back.positions, mesh.positions);
        EXPECT_EQ(back.normals, mesh.normals);
        EXPECT_EQ(back.uv0, mesh.uv0);
        EXPECT_EQ(back.colors, mesh.colors);
        EXPECT_EQ(back.indices, mesh.indices);
        EXPECT_EQ(back.submeshes, mesh.submeshes);
        EXPECT_EQ(back.bounds, mesh.bounds);
    }
}

TEST(MeshFileRoundTrip, AnInconsistentMeshIsNotWritten) {
    MeshData m = Triangle();
    // Only vertices 0 to 2 exist, so index 7 must be caught while encoding, before a file could
    // hold it.
    m.indices = {0, 1, 7};
    EXPECT_THROW(MeshFile::Encode(m), MeshError);
}

struct BadBytes {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Each
    // edits a valid encoded Triangle in place.
    void (*spoil)(std::vector<uint8_t>&);
    const char* message;
};

// Some cases also fix how the checks behave. An index count of 4 would need more bytes than the
// file has, yet the multiple-of-3 message must win. A vertex count of 0x40000000 at 12 bytes each
// is 0x300000000, which wraps to 0 in 32 bits, so the size has to be worked out in a wider type to
// be reported as cut short.
TEST(MeshFileErrors, MalformedFilesAreRejectedWithTheMeshNamed) {
    const BadBytes cases[] = {
        {"cut inside the header", [](std::vector<uint8_t>& b) { b.resize(20); }, "cut short"},
        {"cut inside the indices", [](std::vector<uint8_t>& b) { b.resize(b.size() - 2); }, "cut short"},
        {"wrong magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "BSMS"},
        {"future version", [](std::vector<uint8_t>& b) { b[4] = 2; }, "version 2"},
        {"unknown flag", [](std::vector<uint8_t>& b) { b[6] = 8; }, "unknown flags"},
        {"index count not a multiple of 3", [](std::vector<uint8_t>& b) { PutU32(b, 12, 4); }, "multiple of 3"},
        {"index past the vertices", [](std::vector<uint8_t>& b) { PutU32(b, b.size() - 4, 9); }, "index 9"},
        {"bytes after the indices", [](std::vector<uint8_t>& b) { b.push_back(0); }, "after its indices"},
        {"vertex count far beyond the file", [](std::vector<uint8_t>& b) { PutU32(b, 8, 0x40000000); }, "cut short"},
        {"position not finite", [](std::vector<uint8_t>& b) { PutU32(b, 44, 0x7fc00000); }, "not finite"},
    };
    for (const BadBytes& c : cases) {
        // A fresh encoding for each case keeps every file down to a single fault.
        std::vector<uint8_t> bytes = MeshFile::Encode(Triangle());
        c.spoil(bytes);
        try {
            MeshFile::Decode(bytes, "Models/Blocks/sample");
            // Reached only when Decode returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const MeshError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Models/Blocks/sample"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(MeshFileErrors, ASubmeshPastTheIndicesIsRejected) {
    MeshData m = Full();
    std::vector<uint8_t> bytes = MeshFile::Encode(m);
    // The submeshes follow the vertex data, at 44 + 192 = 236. Each is a start and a count of four
    // bytes, so + 4 is the first one's count and + 8 + 4 the second one's.
    const std::size_t submeshAt = 44 + 4 * (12 + 12 + 8 + 16);
    PutU32(bytes, submeshAt + 8 + 4, 4);  // the second submesh would run to index 7 of 6
    EXPECT_THROW(MeshFile::Decode(bytes, "Models/Blocks/sample"), MeshError);
    // Encoded anew, because the first fault would otherwise still be there and cause the throw by
    // itself.
    bytes = MeshFile::Encode(m);
    PutU32(bytes, submeshAt + 4, 2);  // the first submesh would end inside a triangle
    EXPECT_THROW(MeshFile::Decode(bytes, "Models/Blocks/sample"), MeshError);
}

TEST(MeshFileResources, MeshesLoadByResourcePathWithoutExtension) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    EXPECT_EQ(MeshFile::Load("Models/Blocks/slab").VertexCount(), 24u);
    try {
        MeshFile::Load("Models/Blocks/no_such_model");
        ADD_FAILURE() << "a missing mesh loaded";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Models/Blocks/no_such_model"), std::string::npos) << e.what();
    }
}

} // namespace
