// texgen: paints every texture of the game from the sources in the art folder.
//   texgen ART_DIR RESOURCE_DIR PREVIEW_DIR
// writes into RESOURCE_DIR:
//   Textures/Blocks/atlas          the block atlas (tiles.json, tilestyles.json)
//   Textures/Paintings/atlas       the painting atlas, 8 x 8 pictures, the frame in the last tile
//   Textures/Chests/<name>         chest textures (chests.json)
//   Textures/Skins/[cat/|cow/]<name> character skins (skins.json)
//   Textures/Characters/<name>     character pictures (characters in skins.json)
//   Textures/Scenery/<name>        ground, rock, planets, clouds and glow (SceneryTextures.h)
// and into PREVIEW_DIR enlarged previews for looking at (never loaded by the game).
#include <filesystem>
#include <iostream>

#include "tools/artcommon/TileTable.h"
#include "tools/artcommon/ToolMain.h"
#include "tools/texgen/BlockAtlas.h"
#include "tools/texgen/CharacterArt.h"
#include "tools/texgen/ChestTextures.h"
#include "tools/texgen/PaintingAtlas.h"
#include "tools/texgen/PngFile.h"
#include "tools/texgen/SceneryTextures.h"

namespace tools {

namespace fs = std::filesystem;

// The atlas in bands of eight tile rows, three times enlarged, so each can be looked at.
void WriteAtlasPreviews(const Canvas& atlas, const fs::path& previews) {
    WritePng(previews / "atlas_preview.png", atlas.Scaled(2));
    constexpr int BAND = 8 * 32;
    for (int band = 0; band < 3; ++band) {
        Canvas part(atlas.Width() / 2, BAND);
        for (int half = 0; half < 2; ++half) {
            for (int y = 0; y < BAND; ++y)
                for (int x = 0; x < part.Width(); ++x) {
                    const glm::vec4 p = atlas.Get(x + half * part.Width(), atlas.Height() - (band + 1) * BAND + y);
                    part.Set(x, y, glm::vec3(p), p.a);
                }
            WritePng(previews / ("atlas_rows_" + std::to_string(band * 8) + "_" + std::to_string(half) + ".png"),
                     part.Scaled(3));
        }
    }
}

int Run(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: texgen ART_DIR RESOURCE_DIR PREVIEW_DIR\n";
        return 2;
    }
    const fs::path art = argv[1], resources = argv[2], previews = argv[3];
    const Canvas atlas = PaintBlockAtlas(TileTable::Load(art / "tiles.json"), art / "tilestyles.json");
    WritePng(resources / "Textures/Blocks/atlas.png", atlas);
    WriteAtlasPreviews(atlas, previews);

    const Canvas paintings = PaintPaintingAtlas();
    WritePng(resources / "Textures/Paintings/atlas.png", paintings);
    WritePng(previews / "paintings_preview.png", paintings.Scaled(2));

    WriteChestTextures(art / "chests.json", resources / "Textures/Chests", previews);
    WriteCharacterArt(art / "skins.json", resources / "Textures", previews);
    WriteSceneryTextures(resources / "Textures", previews);
    return 0;
}

} // namespace tools

int main(int argc, char** argv) { return tools::RunTool("texgen", argc, argv, tools::Run); }
