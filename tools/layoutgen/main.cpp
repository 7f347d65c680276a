// layoutgen: writes every floor-layout source of the game into a folder (assets/layouts).
//   layoutgen OUT_DIR [NAME...]   write all layouts, or only the named ones
// Each source records the recipe and seed it came from, so running the tool again gives the same
// files; hand-tuned layouts are kept by naming only the others.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "tools/layoutgen/Catalogue.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: layoutgen OUT_DIR [NAME...]\n");
        return 2;
    }
    std::string outDir = argv[1];
    std::set<std::string> only(argv + 2, argv + argc);
    int written = 0;
    try {
        for (const tools::CatalogueEntry& entry : tools::Catalogue()) {
            if (!only.empty() && !only.count(entry.name)) continue;
            std::string path = outDir + "/" + entry.name + ".json";
            std::ofstream file(path, std::ios::binary);
            file << tools::ToJsonText(entry.generate());
            if (!file) {
                std::fprintf(stderr, "layoutgen: cannot write %s\n", path.c_str());
                return 1;
            }
            ++written;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layoutgen: %s\n", e.what());
        return 1;
    }
    if (written == 0) {
        std::fprintf(stderr, "layoutgen: no layout matched\n");
        return 1;
    }
    std::printf("layoutgen: wrote %d layouts to %s\n", written, outDir.c_str());
    return 0;
}
