// meshgen: builds the block meshes from their box compositions.
//   meshgen MODELS.json TILES.json MODELS.txt PREFABS.txt RESOURCE_DIR [RIGS.json]
// writes RESOURCE_DIR/Models/Blocks/<name>.mesh for every model and prefab, the textured models
// (the chest template) under their own paths, and with RIGS.json the characters: their parts,
// whole figures and rigs with clips, and the scenery meshes (SceneryMeshes.h). The two lists are the names other data refers to; a model
// missing from its list, or a listed name without a model, is an error.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MeshFile.h"
#include "tools/artcommon/SourceFile.h"
#include "tools/artcommon/ToolMain.h"
#include "tools/artcommon/TileTable.h"
#include "tools/meshgen/ModelSource.h"
#include "tools/meshgen/RigSource.h"
#include "tools/meshgen/SceneryMeshes.h"

namespace tools {

namespace fs = std::filesystem;

void CheckListed(const std::vector<ModelDefinition>& models, ModelDefinition::Kind kind, const fs::path& list) {
    const std::vector<std::string> names = ReadNameList(list);
    const std::set<std::string> listed(names.begin(), names.end());
    std::set<std::string> defined;
    for (const ModelDefinition& m : models)
        if (m.kind == kind) defined.insert(m.name);
    for (const std::string& name : listed)
        if (!defined.count(name)) throw std::runtime_error(list.string() + ": \"" + name + "\" has no model");
    for (const std::string& name : defined)
        if (!listed.count(name)) throw std::runtime_error(list.string() + ": model \"" + name + "\" is not listed");
}

int Run(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: meshgen MODELS.json TILES.json MODELS.txt PREFABS.txt RESOURCE_DIR [RIGS.json]\n";
        return 2;
    }
    const TileTable tiles = TileTable::Load(argv[2]);
    const std::vector<ModelDefinition> models = ReadModelSource(argv[1], tiles);
    CheckListed(models, ModelDefinition::Kind::MODEL, argv[3]);
    CheckListed(models, ModelDefinition::Kind::PREFAB, argv[4]);
    for (const ModelDefinition& model : models) {
        const engine::MeshData mesh = BuildBoxMesh(model.boxes, model.name, model.grid);
        WriteBytes(fs::path(argv[5]) / (model.Path() + ".mesh"), engine::MeshFile::Encode(mesh));
    }
    if (argc == 7) {
        for (const Rig& rig : ReadRigSource(argv[6])) WriteRig(rig, argv[5]);
    }
    WriteSceneryMeshes(argv[5]);
    return 0;
}

} // namespace tools

int main(int argc, char** argv) { return tools::RunTool("meshgen", argc, argv, tools::Run); }
