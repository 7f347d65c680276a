// savetool on real files: a save decoded to JSON and encoded again gives the same bytes, an older
// format is written back as the current one, a save grown to a height repeats its floors in order,
// and bad input is refused naming the field or file.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "game/core/OldSaveFormats.h"
#include "game/core/PersistentManager.h"
#include "tests/support/TempFolder.h"

namespace {

// The result of one savetool run, with both output streams captured as text.
struct ToolRun {
    int status;
    std::string out, errors;
};

// Runs the tool through the shell, which splits the arguments at their spaces, and sends its two
// streams to files in the folder. The next run overwrites those files, so their text is read into
// the result straight away.
ToolRun Savetool(const tests::TempFolder& folder, const std::string& arguments) {
    std::string command = std::string(BS_BIN_DIR) + "/savetool " + arguments + " > " + (folder / "out").string() +
                          " 2> " + (folder / "err").string();
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as
    // 256, and WEXITSTATUS turns it back into 1. A run ended by a signal gives -1, which matches
    // neither the 0 nor the 1 the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("out"), folder.Read("err")};
}

// A save with two locations that differ only in their index, each with one floor. The tests depend
// on these values: the summary line counts them, and the bad-input cases search the decoded JSON
// for the tier 1, the pump 3 and the 33.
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
        // Far beyond 32 bits, so the way through JSON and back must keep a 64-bit whole number.
        location.lastTimestamp = 638396640000000000;
        location.milestones = {1, 200};
        location.characters = {{"cat", 2}};
        settings.locations.push_back(location);
    }
    // Place 1 and not 0, so that growing without naming a location shows that this field is really
    // used.
    settings.lastLocation = 1;
    return settings;
}

// The library writes the first save, and the tool then turns it into JSON and back. Comparing
// whole files also catches a field lost on the way that no single check would name.
TEST(Savetool, DecodeThenEncodeGivesTheSameSave) {
    tests::TempFolder folder("savetool");
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(Sample());
    // A std::string can hold zero bytes, so the binary save passes through it unchanged when built
    // from a range.
    folder.Write("saving", std::string(bytes.begin(), bytes.end()));
    ToolRun decoded = Savetool(folder, "decode " + (folder / "saving").string());
    ASSERT_EQ(decoded.status, 0) << decoded.errors;
    folder.Write("save.json", decoded.out);
    ToolRun encoded = Savetool(folder, "encode " + (folder / "save.json").string() + " " + (folder / "again").string());
    ASSERT_EQ(encoded.status, 0) << encoded.errors;
    EXPECT_EQ(folder.Read("again"), folder.Read("saving"));
    ToolRun checked = Savetool(folder, "check " + (folder / "again").string());
    EXPECT_EQ(checked.status, 0);
    // Two locations with one floor each give the 2 floors, and the hard value gives the 33 gems.
    EXPECT_NE(checked.out.find("2 location(s), 2 floor(s), 33 gem(s)"), std::string::npos) << checked.out;
}

TEST(Savetool, AnOlderSaveIsWrittenBackInTheCurrentFormat) {
    tests::TempFolder folder("savetool");
    // The older layout has one location's fields directly at the top level and no list of
    // locations.
    std::string json = R"({"points": 5, "resources": [1], "floorTypes": [{"tier": 0, "pump": 1, "isOpen": true}],
                           "floorsHistory": [], "hard": 4})";
    std::vector<uint8_t> old = game::OldSaveFormats::Encipher(std::vector<uint8_t>(json.begin(), json.end()));
    folder.Write("old", std::string(old.begin(), old.end()));
    folder.Write("out.json", Savetool(folder, "decode " + (folder / "old").string()).out);
    ASSERT_EQ(Savetool(folder, "encode " + (folder / "out.json").string() + " " + (folder / "new").string()).status, 0);
    std::string written = folder.Read("new");
    // Read back with the game's own decoder, which shows that the tool's output is a save the game
    // accepts.
    game::SettingsV2 read = game::PersistentManager::Decode(std::vector<uint8_t>(written.begin(), written.end()));
    EXPECT_EQ(read.hard, 4);
    // The top-level points must have moved into the first location. Using at(0) turns a missing
    // location into an exception instead of a read past the end.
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
    // Paired by place with the replacement array below: cases[i].change is the text taken out and
    // replacement[i] what goes in, so both must be kept in the same order.
    const Case cases[] = {
        {R"("tier": 1)", "locations[0].floorTypes[0].tier: not a whole number"},
        {R"("pump": 3)", "location 0: pump 99"},
        {R"("hard": 33)", "save.hardd: unknown field"},
    };
    // One value of the wrong type, one number out of range, and one extra field beside a "hard"
    // that stays valid.
    const std::string replacement[] = {R"("tier": "one")", R"("pump": 99)", R"("hard": 33, "hardd": 1)"};
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(Sample());
    folder.Write("saving", std::string(bytes.begin(), bytes.end()));
    std::string json = Savetool(folder, "decode " + (folder / "saving").string()).out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each case starts from the untouched JSON, so the faults do not pile up.
        std::string changed = json;
        std::string needle = cases[i].change;
        // find gives the first match, which is why the expected messages speak of location 0 and
        // floor type 0.
        std::size_t at = changed.find(needle);
        // The search depends on how decode spaces its JSON. Should that change, the test stops
        // here instead of encoding an unspoiled save.
        ASSERT_NE(at, std::string::npos) << needle;
        changed.replace(at, needle.size(), replacement[i]);
        folder.Write("bad.json", changed);
        ToolRun run = Savetool(folder, "encode " + (folder / "bad.json").string() + " " + (folder / "out").string());
        EXPECT_EQ(run.status, 1) << cases[i].expected;
        EXPECT_NE(run.errors.find(cases[i].expected), std::string::npos) << run.errors;
    }
}

// Reads a save with the game's decoder and not with savetool, so the checks on a grown save do not
// rest on the tool under test.
game::SettingsV2 ReadSave(const tests::TempFolder& folder, const std::string& name) {
    std::string bytes = folder.Read(name);
    return game::PersistentManager::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST(Savetool, GrowingASaveBuildsItsFloorsAgainInOrderAndKeepsTheRest) {
    tests::TempFolder folder("savetool");
    game::SettingsV2 sample = Sample();
    // The three floors all differ, so a wrong order or a repeat of only the last floor would show.
    sample.locations[1].floorsHistory = {game::FloorSettings("hall", "p0", 0, false, false, 0, 0),
                                         game::FloorSettings("loft", "p1", 90, true, false, 1, 0),
                                         game::FloorSettings("cafe", "p2", 180, false, true, 0, -1)};
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(sample);
    folder.Write("saving", std::string(bytes.begin(), bytes.end()));

    // The location last played by default: the Moon's here.
    ToolRun grown = Savetool(folder, "grow " + (folder / "saving").string() + " 7");
    ASSERT_EQ(grown.status, 0) << grown.errors;
    EXPECT_NE(grown.out.find("8 floors"), std::string::npos) << grown.out;
    game::SettingsV2 read = ReadSave(folder, "saving");
    const std::vector<game::FloorSettings>& moon = read.locations[1].floorsHistory;
    ASSERT_EQ(moon.size(), 7u);
    for (std::size_t i = 0; i < moon.size(); ++i) {
        // Seven floors from three must run 0, 1, 2, 0, 1, 2, 0. The first three are the originals,
        // the other four their copies.
        const game::FloorSettings& wanted = sample.locations[1].floorsHistory[i % 3];
        EXPECT_EQ(moon[i], wanted) << "floor " << i << ": " << moon[i].ToString();
    }
    // Growing one location must leave the rest alone: the other location's single floor, the gems
    // and the stored floor count.
    EXPECT_EQ(read.locations[0].floorsHistory.size(), 1u);
    EXPECT_EQ(read.hard, sample.hard);
    EXPECT_EQ(read.locations[1].lastFloorCount, sample.locations[1].lastFloorCount);

    // A location named by its place; its height already reached writes the save unchanged.
    ASSERT_EQ(Savetool(folder, "grow " + (folder / "saving").string() + " 4 0").status, 0);
    // The arguments after the file are the height and then the location. Location 0 had one floor,
    // which is now repeated up to four.
    EXPECT_EQ(ReadSave(folder, "saving").locations[0].floorsHistory.size(), 4u);
    std::string before = folder.Read("saving");
    ASSERT_EQ(Savetool(folder, "grow " + (folder / "saving").string() + " 4 0").status, 0);
    EXPECT_EQ(folder.Read("saving"), before);
}

TEST(Savetool, AGrowthItCannotMakeIsRefusedAndLeavesTheFileAlone) {
    tests::TempFolder folder("savetool");
    game::SettingsV2 sample = Sample();
    // Without any floor there is no pattern to repeat, which the "5 0" case needs. Location 1
    // keeps its floor and can still be grown.
    sample.locations[0].floorsHistory.clear();
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(sample);
    folder.Write("saving", std::string(bytes.begin(), bytes.end()));
    struct Case {
        const char* arguments;
        const char* expected;
    };
    // The refusals come in layers: first the text must be a whole number in range, then the
    // location must exist, then it must have floors. "5 2" passes the 0 to 255 range but fails
    // because the save only has places 0 and 1.
    const Case cases[] = {
        {"0", "FLOORS must be a whole number from 1 to 100000, got '0'"},
        {"ten", "FLOORS must be a whole number from 1 to 100000, got 'ten'"},
        {"100001", "got '100001'"},
        {"5 x", "LOCATION must be a whole number from 0 to 255, got 'x'"},
        {"5 2", "location 2 is not in the save (it holds 2)"},
        {"5 0", "location 0 has no floor to build again"},
    };
    // Location 1 raised to three floors, so that a lower height can be asked below.
    ASSERT_EQ(Savetool(folder, "grow " + (folder / "saving").string() + " 3 1").status, 0);
    // Taken after the successful growth to three floors, so the comparison at the end sees only
    // what the refused runs did.
    std::string before = folder.Read("saving");
    for (const Case& c : cases) {
        // Every case works on the same file without restoring it, so the single comparison at the
        // end covers them all.
        ToolRun run = Savetool(folder, "grow " + (folder / "saving").string() + " " + c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_NE(run.errors.find(c.expected), std::string::npos) << c.arguments << ": " << run.errors;
    }
    // Going from 3 floors to 2 would mean removing some, which is refused. Asking for the height
    // already reached is allowed, as the test before shows.
    ToolRun lower = Savetool(folder, "grow " + (folder / "saving").string() + " 2 1");
    EXPECT_EQ(lower.status, 1);
    EXPECT_NE(lower.errors.find("location 1 already holds 3 floors, more than 2"), std::string::npos) << lower.errors;
    EXPECT_EQ(folder.Read("saving"), before);
}

}  // namespace
