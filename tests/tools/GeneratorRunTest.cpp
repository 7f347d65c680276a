// Running the generators: the same sources give the same bytes as the build's resources, and bad
// sources stop the tool with a message naming the file, the model or tile, and the fault.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/tools/ArtFiles.h"

namespace {

using namespace art_test;
namespace fs = std::filesystem;

using GeneratorOutput = Scratch;
using MeshgenErrors = Scratch;

// Both tools write into the fixture's scratch folder, and every file they leave there is compared
// with the file at the same relative path in the build's resources. The walk starts from the new
// output, so the match is checked in that direction only.
TEST_F(GeneratorOutput, MeshgenAndTexgenRepeatTheBuildsBytesExactly) {
    const fs::path art = ArtDir();
    ASSERT_EQ(RunTool("meshgen", (art / "models.json").string() + " " + (art / "tiles.json").string() + " " +
                                     (art / "models.txt").string() + " " + (art / "prefabs.txt").string() + " " + dir.string() + " " +
                                     (art / "rigs.json").string(),
                      dir).status, 0);
    // texgen writes beside meshgen's output, so the one walk below covers both tools.
    ASSERT_EQ(RunTool("texgen", art.string() + " " + dir.string() + " " + (dir / "previews").string(), dir).status, 0);
    std::size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), dir);
        // rel.begin() is the first component of the path, so anything under previews is skipped at
        // whatever depth it lies.
        if (rel.begin()->string() == "previews" || rel.extension() == ".err") continue;
        ASSERT_EQ(ReadBytes(entry.path()), ReadBytes(ResourceDir() / rel)) << rel;
        ++compared;
    }
    // A walk that met no files would pass the loop without comparing anything, so at least 101
    // comparisons are required.
    EXPECT_GT(compared, 100u);
}

// The two tiles occupy different cells inside the atlas, so a case using them fails for its own
// fault and not for the tiles.
const char* const TILES = R"({"wood": {"u": 0, "v": 0}, "cloth": {"u": 1, "v": 0}})";
// The box measures 16 x 8 x 16 and its tile is in TILES, so it adds no fault to the cases that
// embed it.
const char* const GOOD_BOX = R"({"from": [-8, 0, -8], "to": [8, 8, 8], "tile": "wood"})";

TEST_F(MeshgenErrors, ABadSourceStopsTheToolNamingWhatIsWrong) {
    struct Case {
        const char* what;
        std::string models;    // models.json
        std::string listed;    // models.txt
        std::string tiles;     // tiles.json
        // A fragment looked for anywhere in the error output, so the tool may print more around
        // it.
        const char* message;
    };
    // A std::string is needed for the + in the table: two plain C strings cannot be joined that
    // way.
    const std::string box = GOOD_BOX;
    const Case cases[] = {
        {"unknown tile", R"({"models": {"bed": {"boxes": [{"from": [0,0,0], "to": [1,1,1], "tile": "nope"}]}}, "prefabs": {}})",
         "bed\n", TILES, "model \"bed\", box 1: unknown tile \"nope\""},
        {"flat box", R"({"models": {"bed": {"boxes": [{"from": [0,0,0], "to": [4,0,4], "tile": "wood"}]}}, "prefabs": {}})",
         "bed\n", TILES, "model \"bed\": box 1 has no volume"},
        {"listed without a model", R"({"models": {"bed": {"boxes": [)" + box + "]}}, \"prefabs\": {}}", "bed\nghost\n", TILES,
         "\"ghost\" has no model"},
        {"model not listed", R"({"models": {"bed": {"boxes": [)" + box + "]}}, \"prefabs\": {}}", "", TILES,
         "model \"bed\" is not listed"},
        {"slot left empty", R"({"shapes": {"s": [{"from": [0,0,0], "to": [1,1,1], "tile": "$cloth"}]},
            "models": {"bed": {"shape": "s", "slots": {"frame": "wood"}}}, "prefabs": {}})",
         "bed\n", TILES, "slot \"$cloth\" is not filled"},
        {"tile outside the atlas", R"({"models": {"bed": {"boxes": [)" + box + "]}}, \"prefabs\": {}}", "bed\n",
         R"({"wood": {"u": 32, "v": 0}})", "tile \"wood\" lies outside the 32 x 32 atlas"},
        {"two tiles in one place", R"({"models": {"bed": {"boxes": [)" + box + "]}}, \"prefabs\": {}}", "bed\n",
         R"({"wood": {"u": 3, "v": 4}, "oak": {"u": 3, "v": 4}})", "shares its place with"},
    };
    // All four sources are rewritten for each case, so nothing carries over from the one before.
    // The checks are EXPECTs, so one failing case does not hide the rest.
    for (const Case& c : cases) {
        Write("models.json", c.models);
        Write("models.txt", c.listed);
        // The prefab list is empty to agree with the empty "prefabs" object in the models.
        Write("prefabs.txt", "");
        Write("tiles.json", c.tiles);
        const ToolRun run = RunTool("meshgen", (dir / "models.json").string() + " " + (dir / "tiles.json").string() + " " +
                                               (dir / "models.txt").string() + " " + (dir / "prefabs.txt").string() + " " +
                                               (dir / "out").string(), dir);
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ": " << run.errors;
        // The test itself never creates this folder, so finding it means the tool wrote before it
        // had finished checking. It is not removed between cases, so one early write fails the
        // later cases too.
        EXPECT_FALSE(fs::exists(dir / "out")) << c.what << ": wrote output from a bad source";
    }
}

} // namespace
