// modelsheet: draws every generated mesh on one contact sheet, for looking at the models.
//   modelsheet RESOURCE_DIR MODELS.txt PREFABS.txt OUT.png
// Block models are drawn with the block atlas, prefabs with the atlas as well (their tile (0, 0)),
// then the chest template with its texture and the characters with one skin of each kind.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MeshFile.h"
#include "tools/artcommon/SourceFile.h"
#include "tools/artcommon/ToolMain.h"
#include "tools/modelsheet/Raster.h"

namespace tools {

namespace fs = std::filesystem;

int Run(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: modelsheet RESOURCE_DIR MODELS.txt PREFABS.txt OUT.png\n";
        return 2;
    }
    const fs::path res = argv[1];
    std::vector<std::pair<std::string, std::string>> entries;  // mesh, texture
    for (const char* list : {argv[2], argv[3]})
        for (const std::string& name : ReadNameList(list)) entries.push_back({"Models/Blocks/" + name, "Textures/Blocks/atlas"});
    entries.push_back({"Models/Chests/chest", "Textures/Chests/golden_chest"});
    entries.push_back({"Models/Characters/human", "Textures/Skins/farmer"});
    entries.push_back({"Models/Characters/human", "Textures/Skins/astronaut"});
    entries.push_back({"Models/Characters/cat", "Textures/Skins/cat/ginger_cat"});
    entries.push_back({"Models/Characters/cow", "Textures/Skins/cow/cow"});

    constexpr int COLUMNS = 12, CELL = 112;
    const int rows = int((entries.size() + COLUMNS - 1) / COLUMNS);
    Raster sheet(COLUMNS * CELL, rows * CELL, {0.78f, 0.84f, 0.9f});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::MeshData mesh = engine::MeshFile::Decode(
            [&] { const std::string t = ReadText(res / (entries[i].first + ".mesh")); return std::vector<uint8_t>(t.begin(), t.end()); }(),
            entries[i].first);
        const Picture texture = Picture::Load((res / (entries[i].second + ".png")).string());
        const float x = float(i % COLUMNS) * CELL + CELL / 2.0f, y = float(rows - 1 - int(i / COLUMNS)) * CELL + 24.0f;
        sheet.Draw(mesh, texture, x, y, 44.0f);
    }
    sheet.Write(argv[4]);
    return 0;
}

} // namespace tools

int main(int argc, char** argv) { return tools::RunTool("modelsheet", argc, argv, tools::Run); }
