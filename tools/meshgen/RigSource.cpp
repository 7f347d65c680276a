/*
 * Reads character rigs from JSON, checks that their parts and clips fit together, and writes the
 * meshes and the rig description. ReadRigSource reads the parts in order through ReadPart, which
 * knows the names seen so far, and then checks the clips against the full set. WriteRig builds the
 * boxes twice: part by part about each pivot, and together in place as one figure.
 */
#include "tools/meshgen/RigSource.h"

#include <set>
#include <stdexcept>

#include "engine/core/AnimationClip.h"
#include "engine/core/MeshFile.h"
#include "tools/artcommon/SourceFile.h"
#include "tools/meshgen/BoxModel.h"

namespace tools {

namespace {

using Json = nlohmann::ordered_json;
constexpr float SIXTEENTHS = 16.0f;

glm::vec3 ReadPivot(const Json& part, const std::string& where) {
    // A missing pivot becomes null here and fails the array test, so there is no silent default.
    const Json pivot = part.value("pivot", Json());
    if (!pivot.is_array() || pivot.size() != 3 || !pivot[0].is_number() || !pivot[1].is_number() ||
        !pivot[2].is_number())
        throw std::runtime_error(where + ": \"pivot\" must be three numbers");
    return {pivot[0].get<float>(), pivot[1].get<float>(), pivot[2].get<float>()};
}

RigPart ReadPart(const std::string& file, const std::string& kind, const Json& rig, const Json& part,
                 const std::set<std::string>& earlier) {
    if (!part.is_object() || !part.contains("name") || !part["name"].is_string())
        throw std::runtime_error(file + ": rig \"" + kind + "\": a part needs a \"name\"");
    RigPart read;
    read.name = part["name"].get<std::string>();
    const std::string where = file + ": rig \"" + kind + "\" part \"" + read.name + "\"";
    if (earlier.count(read.name)) throw std::runtime_error(where + ": named twice");
    read.parent = part.value("parent", std::string());
    // Asking for an earlier name rules out cycles. A part that names itself as parent fails as
    // well, because its name joins the set only after it has been read.
    if (!read.parent.empty() && !earlier.count(read.parent))
        throw std::runtime_error(where + ": parent \"" + read.parent + "\" is not an earlier part");
    read.pivot = ReadPivot(part, where);
    // Each part becomes a textured model on the rig's shared grid and tiles. Missing fields turn
    // into null, which ReadTexturedModel reports with the kind and part name.
    const Json model{{"grid", rig.value("grid", Json())}, {"tiles", rig.value("tiles", Json())},
                     {"boxes", part.value("boxes", Json())}};
    read.model = ReadTexturedModel(file, kind + "/" + read.name, model);
    return read;
}

void CheckClips(const std::string& where, const Json& clips, const std::set<std::string>& parts) {
    for (const engine::AnimationClip& clip : engine::AnimationClip::ReadAll(clips, where)) {
        for (const engine::AnimationTrack& track : clip.tracks) {
            if (!parts.count(track.part))
                throw std::runtime_error(where + ": clip '" + clip.name + "' moves no part '" + track.part + "'");
        }
    }
}

// Works on a copy, since WriteRig still needs the boxes in place for the whole figure.
std::vector<Box> Moved(std::vector<Box> boxes, const glm::vec3& by) {
    for (Box& box : boxes) {
        box.from += by;
        box.to += by;
    }
    return boxes;
}

} // namespace

std::vector<Rig> ReadRigSource(const std::filesystem::path& path) {
    const Json json = ReadJson(path);
    const std::string file = path.string();
    if (!json.is_object()) throw std::runtime_error(file + ": must be an object of rigs");
    std::vector<Rig> rigs;
    for (const auto& [kind, rig] : json.items()) {
        const std::string where = file + ": rig \"" + kind + "\"";
        if (!rig.is_object() || !rig.contains("parts") || !rig["parts"].is_array() || rig["parts"].empty())
            throw std::runtime_error(where + " needs \"parts\"");
        Rig read{kind, {}, rig.value("clips", Json::object())};
        std::set<std::string> names;
        for (const Json& part : rig["parts"]) {
            read.parts.push_back(ReadPart(file, kind, rig, part, names));
            names.insert(read.parts.back().name);
        }
        CheckClips(where, read.clips, names);
        rigs.push_back(std::move(read));
    }
    return rigs;
}

void WriteRig(const Rig& rig, const std::filesystem::path& resources) {
    const std::string folder = "Models/Characters/";
    std::vector<Box> whole;
    Json parts = Json::array();
    for (const RigPart& part : rig.parts) {
        const std::string mesh = folder + "Parts/" + rig.kind + "/" + part.name;
        // Subtracting the pivot puts it at the mesh's origin, so a rotation of the mesh turns the
        // part about its pivot.
        const engine::MeshData data = BuildBoxMesh(Moved(part.model.boxes, -part.pivot), mesh, part.model.grid);
        WriteBytes(resources / (mesh + ".mesh"), engine::MeshFile::Encode(data));
        whole.insert(whole.end(), part.model.boxes.begin(), part.model.boxes.end());
        glm::vec3 from(0.0f);
        for (const RigPart& other : rig.parts) {
            if (other.name == part.parent) from = other.pivot;
        }
        // Without a parent, from stays zero and the place counts from the figure's origin. A pivot
        // at y = 20 under a parent pivot at y = 12 gives (20 - 12) / 16 = 0.5 cells.
        const glm::vec3 place = (part.pivot - from) / SIXTEENTHS;
        parts.push_back(Json{{"name", part.name}, {"parent", part.parent}, {"position", {place.x, place.y, place.z}},
                             {"mesh", mesh}});
    }
    // ReadPart gives all parts the rig's grid, so the first one speaks for the whole. front()
    // needs at least one part, which ReadRigSource ensures.
    const int grid = rig.parts.front().model.grid;
    WriteBytes(resources / (folder + rig.kind + ".mesh"),
               engine::MeshFile::Encode(BuildBoxMesh(whole, folder + rig.kind, grid)));
    WriteText(resources / (folder + "Rigs/" + rig.kind + ".json"), Json{{"parts", parts}, {"clips", rig.clips}}.dump(1));
}

} // namespace tools
