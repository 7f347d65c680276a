/*
 * Turns a mesh into the bytes of its file and back. Encode checks the mesh first, then appends
 * header, vertex arrays, submeshes and indices through Writer. Decode pulls the same fields in the
 * same order through Reader, whose cursor is the only reading state, so a change to the order on
 * one side needs the same change on the other. Every check that fails in Reader or Decode throws
 * MeshError, so no half-read mesh is returned. Load feeds Decode with the bytes of a resource.
 */
#include "engine/core/MeshFile.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Resources.h"

namespace engine {

namespace {

constexpr char MAGIC[4] = {'B', 'S', 'M', 'S'};
// Magic 4, version 2, flags 2, three counts 12 and six bounds floats 24 add up to 44.
constexpr std::size_t HEADER_SIZE = 44;
// Decode refuses bits outside this mask, so a new flag must be added here as well as in FlagsOf,
// Encode and Decode.
constexpr uint16_t KNOWN_FLAGS = MeshFile::HAS_NORMALS | MeshFile::HAS_UV0 | MeshFile::HAS_COLORS;

class Writer {
public:
    void U16(uint16_t v) { bytes.push_back(uint8_t(v)), bytes.push_back(uint8_t(v >> 8)); }
    void U32(uint32_t v) {
        // Shifting out the low byte first gives the same file whatever the byte order of the
        // machine.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(v >> shift));
    }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    // Writes no count of its own; the reader has to know it from the header.
    template <typename Vec> void Floats(const std::vector<Vec>& values) {
        for (const Vec& v : values)
            for (int i = 0; i < Vec::length(); ++i) F32(v[i]);
    }
    std::vector<uint8_t> bytes;
};

// Reads fields in order with bounds checks; every failure names the mesh.
class Reader {
public:
    // Keeps references only, so the bytes and the name must outlive the reader.
    Reader(const std::vector<uint8_t>& bytes, const std::string& name) : bytes_(bytes), name_(name) {}

    uint16_t U16() {
        Need(2);
        const uint16_t v = uint16_t(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return v;
    }
    uint32_t U32() {
        Need(4);
        uint32_t v = 0;
        // The cast comes before the shift because a byte of 0x80 or more, shifted by 24 as a
        // signed int, would run into the sign bit.
        for (int i = 0; i < 4; ++i) v |= uint32_t(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        return v;
    }
    float F32() {
        const float v = std::bit_cast<float>(U32());
        // U32 has already moved the cursor, so the number began 4 bytes back.
        if (!std::isfinite(v)) Fail("holds a number that is not finite at byte " + std::to_string(at_ - 4));
        return v;
    }
    template <typename Vec> void Floats(std::vector<Vec>& out, uint32_t count) {
        // Checked for the whole array before resize, so a huge count in a short file fails without
        // a huge allocation. The count is widened first: in 32 bits, 2^30 vertices of 12 bytes
        // would wrap to 0 and pass.
        Need(std::size_t(count) * Vec::length() * 4);
        out.resize(count);
        for (Vec& v : out)
            for (int i = 0; i < Vec::length(); ++i) v[i] = F32();
    }
    // Fails unless `size` more bytes are there; sizes are checked before anything is allocated.
    void Need(std::size_t size) const {
        // at_ moves only after a Need that passed, so it never exceeds the size and the
        // subtraction cannot wrap.
        if (size > bytes_.size() - at_) Fail("is cut short at byte " + std::to_string(at_));
    }
    std::size_t Left() const { return bytes_.size() - at_; }
    [[noreturn]] void Fail(const std::string& what) const { throw MeshError("mesh \"" + name_ + "\" " + what); }

private:
    const std::vector<uint8_t>& bytes_;
    const std::string& name_;
    std::size_t at_ = 0;
};

// Presence is read from the arrays themselves: normals and colors without uv0 give 1 | 4 = 5.
uint16_t FlagsOf(const MeshData& mesh) {
    uint16_t flags = 0;
    if (!mesh.normals.empty()) flags |= MeshFile::HAS_NORMALS;
    if (!mesh.uv0.empty()) flags |= MeshFile::HAS_UV0;
    if (!mesh.colors.empty()) flags |= MeshFile::HAS_COLORS;
    return flags;
}

} // namespace

std::vector<uint8_t> MeshFile::Encode(const MeshData& mesh) {
    mesh.Validate();
    Writer out;
    out.bytes.insert(out.bytes.end(), MAGIC, MAGIC + 4);
    out.U16(VERSION);
    out.U16(FlagsOf(mesh));
    out.U32(uint32_t(mesh.VertexCount()));
    out.U32(uint32_t(mesh.indices.size()));
    out.U32(uint32_t(mesh.submeshes.size()));
    for (int i = 0; i < 3; ++i) out.F32(mesh.bounds.center[i]);
    for (int i = 0; i < 3; ++i) out.F32(mesh.bounds.extents[i]);
    // Empty arrays write nothing, which matches the flag bits left at 0 above.
    out.Floats(mesh.positions);
    out.Floats(mesh.normals);
    out.Floats(mesh.uv0);
    out.Floats(mesh.colors);
    for (const SubMesh& s : mesh.submeshes) out.U32(s.indexStart), out.U32(s.indexCount);
    for (uint32_t index : mesh.indices) out.U32(index);
    return out.bytes;
}

MeshData MeshFile::Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    Reader in(bytes, name);
    // Must come before memcmp, which reads four bytes without asking the reader.
    in.Need(HEADER_SIZE);
    if (std::memcmp(bytes.data(), MAGIC, 4) != 0) in.Fail("does not start with \"BSMS\"");
    in.U32();  // the magic, checked above
    const uint16_t version = in.U16();
    if (version != VERSION) in.Fail("has version " + std::to_string(version) + ", expected 1");
    const uint16_t flags = in.U16();
    // An unknown flag could announce data of unknown size, and everything after it would be read
    // from the wrong place.
    if (flags & ~KNOWN_FLAGS) in.Fail("has unknown flags " + std::to_string(flags));
    const uint32_t vertices = in.U32(), indices = in.U32(), submeshes = in.U32();
    if (indices % 3 != 0) in.Fail("has " + std::to_string(indices) + " indices, not a multiple of 3");

    MeshData mesh;
    glm::vec3 center, extents;
    for (int i = 0; i < 3; ++i) center[i] = in.F32();
    for (int i = 0; i < 3; ++i) extents[i] = in.F32();
    mesh.bounds = {center, extents};
    in.Floats(mesh.positions, vertices);
    if (flags & HAS_NORMALS) in.Floats(mesh.normals, vertices);
    if (flags & HAS_UV0) in.Floats(mesh.uv0, vertices);
    if (flags & HAS_COLORS) in.Floats(mesh.colors, vertices);

    in.Need(std::size_t(submeshes) * 8);
    mesh.submeshes.resize(submeshes);
    for (SubMesh& s : mesh.submeshes) {
        s.indexStart = in.U32();
        s.indexCount = in.U32();
        // Comparing with what remains avoids a sum that could wrap. With 36 indices, start 30 and
        // count 12 fail because 12 > 6, while start 36 and count 0 pass.
        if (s.indexStart > indices || s.indexCount > indices - s.indexStart)
            in.Fail("has a submesh past its " + std::to_string(indices) + " indices");
        if (s.indexCount % 3 != 0)
            in.Fail("has a submesh of " + std::to_string(s.indexCount) + " indices, not whole triangles");
    }
    in.Need(std::size_t(indices) * 4);
    mesh.indices.resize(indices);
    for (uint32_t& index : mesh.indices) {
        index = in.U32();
        if (index >= vertices)
            in.Fail("has index " + std::to_string(index) + " for " + std::to_string(vertices) + " vertices");
    }
    // Leftover bytes mean that the counts in the header do not describe the content.
    if (in.Left() != 0) in.Fail("has " + std::to_string(in.Left()) + " bytes after its indices");
    return mesh;
}

MeshData MeshFile::Load(std::string_view resourceName) {
    return Decode(Resources::LoadBytes(resourceName), std::string(resourceName));
}

} // namespace engine
