// savetool on real files: a save decoded to JSON and encoded again gives the same bytes, an older
// format is written back as the current one, and bad input is refused naming the field or file.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "game/core/OldSaveFormats.h"
#include "game/core/PersistentManager.h"
#include "tests/support/TempFolder.h"

namespace {

struct ToolRun {
    int status;
    std::string out, errors;
};

ToolRun Savetool(const tests::TempFolder& folder, const std::string& arguments) {
    std::string command = std::string(BS_BIN_DIR) + "/savetool " + arguments + " > " + (folder / "out").string() +
                          " 2> " + (folder / "err").string();
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("out"), folder.Read("err")};
}

game::SettingsV2 Sample() {
    game::SettingsV2 settings;
    settings.hard = 33;
    settings.boosters = std::vector<game::BoosterSettings>{{0, 120}};
    for (int index : {0, 1}) {
        game::LocationSettings location;
        location.index = index;
        location.points = 1234.5;
        location.resources = {1, 2, 3, 4, 5, 6, 7, 8};
        location.floorTypes.assign(8, {1, 3, true});
        location.floorsHistory = {game::FloorSettings("hall", "p0", 90, true, false, -2, 3)};
        location.nextFloors = {2, -1};
        location.lastTimestamp = 638396640000000000;
        location.milestones = {1, 200};
        location.characters = {{"cat", 2}};
        settings.locations.push_back(location);
    }
    settings.lastLocation = 1;
    return settings;
}

TEST(Savetool, DecodeThenEncodeGivesTheSameSave) {
    tests::TempFolder folder("savetool");
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(Sample());
    folder.Write("saving", std::string(bytes.begin(), bytes.end()));
    ToolRun decoded = Savetool(folder, "decode " + (folder / "saving").string());
    ASSERT_EQ(decoded.status, 0) << decoded.errors;
    folder.Write("save.json", decoded.out);
    ToolRun encoded = Savetool(folder, "encode " + (folder / "save.json").string() + " " + (folder / "again").string());
    ASSERT_EQ(encoded.status, 0) << encoded.errors;
    EXPECT_EQ(folder.Read("again"), folder.Read("saving"));
    ToolRun checked = Savetool(folder, "check " + (folder / "again").string());
    EXPECT_EQ(checked.status, 0);
    EXPECT_NE(checked.out.find("2 location(s), 2 floor(s), 33 gem(s)"), std::string::npos) << checked.out;
}

TEST(Savetool, AnOlderSaveIsWrittenBackInTheCurrentFormat) {
    tests::TempFolder folder("savetool");
    std::string json = R"({"points": 5, "resources": [1], "floorTypes": [{"tier": 0, "pump": 1, "isOpen": true}],
                           "floorsHistory": [], "hard": 4})";
    std::vector<uint8_t> old = game::OldSaveFormats::Encipher(std::vector<uint8_t>(json.begin(), json.end()));
    folder.Write("old", std::string(old.begin(), old.end()));
    folder.Write("out.json", Savetool(folder, "decode " + (folder / "old").string()).out);
    ASSERT_EQ(Savetool(folder, "encode " + (folder / "out.json").string() + " " + (folder / "new").string()).status, 0);
    std::string written = folder.Read("new");
    game::SettingsV2 read = game::PersistentManager::Decode(std::vector<uint8_t>(written.begin(), written.end()));
    EXPECT_EQ(read.hard, 4);
    EXPECT_EQ(read.locations.at(0).points, 5);
}

TEST(Savetool, BadInputIsRefusedByName) {
    tests::TempFolder folder("savetool");
    folder.Write("junk", std::string(64, 'x'));
    ToolRun junk = Savetool(folder, "check " + (folder / "junk").string());
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.errors.find("is no save the game reads"), std::string::npos) << junk.errors;
    struct Case {
        const char* change;
        const char* expected;
    };
    const Case cases[] = {
        {R"("tier": 1)", "locations[0].floorTypes[0].tier: not a whole number"},
        {R"("pump": 3)", "location 0: pump 99"},
        {R"("hard": 33)", "save.hardd: unknown field"},
    };
    const std::string replacement[] = {R"("tier": "one")", R"("pump": 99)", R"("hard": 33, "hardd": 1)"};
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(Sample());
    folder.Write("saving", std::string(bytes.begin(), bytes.end()));
    std::string json = Savetool(folder, "decode " + (folder / "saving").string()).out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string changed = json;
        std::string needle = cases[i].change;
        std::size_t at = changed.find(needle);
        ASSERT_NE(at, std::string::npos) << needle;
        changed.replace(at, needle.size(), replacement[i]);
        folder.Write("bad.json", changed);
        ToolRun run = Savetool(folder, "encode " + (folder / "bad.json").string() + " " + (folder / "out").string());
        EXPECT_EQ(run.status, 1) << cases[i].expected;
        EXPECT_NE(run.errors.find(cases[i].expected), std::string::npos) << run.errors;
    }
}

}  // namespace
