#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "tools/meshgen/ModelSource.h"

namespace tools {

// One rigid part of a character: its boxes (in the model's sixteenths), the point it turns about
// and the part it hangs from ("" for the character itself).
struct RigPart {
    std::string name;
    std::string parent;
    glm::vec3 pivot{0.0f};
    ModelDefinition model;
};

// A character kind made of parts, with its looping clips.
struct Rig {
    std::string kind;
    std::vector<RigPart> parts;
    nlohmann::ordered_json clips;
};

// Reads the character rigs (assets/art/rigs.json): kind -> {"grid", "tiles", "parts": [{"name",
// "parent", "pivot": [x, y, z] in sixteenths, "boxes"}], "clips": {name: {"length", "tracks"}}}.
// A parent must be named before its children, every clip track must name a part and every clip
// must read as the engine reads it; errors name the file, the kind and the part or clip.
std::vector<Rig> ReadRigSource(const std::filesystem::path& path);

// Writes a rig's resources: each part about its pivot as "Models/Characters/Parts/<kind>/<part>",
// the whole figure as "Models/Characters/<kind>", and "Models/Characters/Rigs/<kind>" (JSON), which
// lists the parts with their meshes and places (in cells, from the parent's pivot) and the clips.
void WriteRig(const Rig& rig, const std::filesystem::path& resources);

} // namespace tools
