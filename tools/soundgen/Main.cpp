// soundgen: synthesises every sound effect and music track.
//   soundgen SOUNDS.txt MUSIC.txt RESOURCE_DIR
// writes RESOURCE_DIR/Sounds/<clip>.wav for every clip of the list, the list itself as
// RESOURCE_DIR/Sounds/sounds.txt (one clip name a line, the game's sound list) and
// RESOURCE_DIR/Music/<track>.wav for every track. All 44.1 kHz 16-bit mono.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/artcommon/SourceFile.h"
#include "tools/artcommon/ToolMain.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/WavFile.h"

namespace tools {

namespace fs = std::filesystem;

int Run(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: soundgen SOUNDS.txt MUSIC.txt RESOURCE_DIR\n";
        return 2;
    }
    const fs::path out = argv[3];
    std::string list;
    for (const std::string& clip : ReadNameList(argv[1])) {
        WriteBytes(out / "Sounds" / (clip + ".wav"), EncodeWav(MakeEffect(clip).Pcm16()));
        list += clip + "\n";
    }
    WriteText(out / "Sounds" / "sounds.txt", list);
    for (const std::string& track : ReadNameList(argv[2]))
        WriteBytes(out / "Music" / (track + ".wav"), EncodeWav(MakeMusic(track).Pcm16()));
    return 0;
}

} // namespace tools

int main(int argc, char** argv) { return tools::RunTool("soundgen", argc, argv, tools::Run); }
