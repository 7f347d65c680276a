// layoutsheet: draws every floor layout seen from above into one PNG, in a fixed grid, and writes
// an index text file beside it (one line per layout: index, name, group, size).
//   layoutsheet LAYOUT_DIR DATA_DIR OUT.png [COLUMNS]
// LAYOUT_DIR holds layout sources (*.json) or binary layouts; DATA_DIR is the game-data folder
// (layouts, bonus floors, palettes) that orders the sheet and names the blocks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/layoutsheet/LayoutTopView.h"
#include "tools/layoutsheet/SheetEntries.h"

namespace {

constexpr int CELL = 8;
constexpr int LABEL = 14;
constexpr int GAP = 6;
constexpr int TILE = 30 * CELL;

void DrawLegend(tools::SheetImage& image, int y) {
    int x = GAP;
    for (const tools::ViewKey& key : tools::ViewKeys()) {
        image.Fill(x, y, 12, 12, key.colour);
        image.Text(x + 16, y + 2, key.label, {230, 230, 230});
        x += 16 + static_cast<int>(std::string(key.label).size()) * 6 + 14;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: layoutsheet LAYOUT_DIR DATA_DIR OUT.png [COLUMNS]\n");
        return 2;
    }
    const int COLUMNS = argc == 5 ? std::max(1, std::atoi(argv[4])) : 8;
    try {
        std::vector<tools::SheetEntry> entries = tools::ReadSheetEntries(argv[1], argv[2]);
        int rows = (static_cast<int>(entries.size()) + COLUMNS - 1) / COLUMNS;
        int pitchX = TILE + GAP, pitchY = TILE + LABEL + GAP;
        tools::SheetImage image(COLUMNS * pitchX + GAP, rows * pitchY + GAP + 24, {24, 26, 30});
        std::string indexPath = std::string(argv[3]).substr(0, std::string(argv[3]).rfind('.')) + ".txt";
        std::ofstream index(indexPath);
        for (size_t i = 0; i < entries.size(); ++i) {
            const tools::SheetEntry& e = entries[i];
            int x = GAP + static_cast<int>(i % COLUMNS) * pitchX, y = GAP + static_cast<int>(i / COLUMNS) * pitchY;
            std::string size = std::to_string(e.floor.size.x) + "x" + std::to_string(e.floor.size.y) + "x" +
                               std::to_string(e.floor.size.z);
            image.Text(x, y + 2, std::to_string(i) + " " + e.name + " (" + e.group + ") " + size, {235, 235, 235});
            tools::DrawTopView(image, x, y + LABEL, CELL, e.floor, e.palette);
            index << i << '\t' << e.name << '\t' << e.group << '\t' << size << '\n';
        }
        DrawLegend(image, rows * pitchY + GAP + 4);
        if (!image.SavePng(argv[3]) || !index) {
            std::fprintf(stderr, "layoutsheet: cannot write %s or %s\n", argv[3], indexPath.c_str());
            return 1;
        }
        std::printf("layoutsheet: %zu layouts in %s, index in %s\n", entries.size(), argv[3], indexPath.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layoutsheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
