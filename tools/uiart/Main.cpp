// uiart: paints the interface's sprites from the shapes in the interface art folder.
//   uiart ART_DIR RESOURCE_DIR PREVIEW_DIR
// writes into RESOURCE_DIR:
//   Sprites/<page>.png         the sprites of each page packed together ("interface", "menus", "bonus")
//   Sprites/<atlas>.json       one sprite atlas per list ("ui", "default", "coin_icon",
//                              "resources_icons", "floors_icons", "floors", ...)
// and into PREVIEW_DIR each page over a checkerboard, for looking at.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/artcommon/ToolMain.h"
#include "tools/uiart/ArtSource.h"
#include "tools/uiart/Page.h"

namespace {

int Run(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: uiart ART_DIR RESOURCE_DIR PREVIEW_DIR\n";
        return 2;
    }
    const uiart::ArtSource source = uiart::ArtSource::Load(argv[1]);
    for (const std::string& name : source.Pages()) {
        const std::vector<uiart::PaintedSprite> sprites = source.SpritesOf(name);
        const uiart::Page page(name, sprites);
        page.Write(source.Atlases(), argv[2], argv[3]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("uiart", argc, argv, Run);
}
