/*
 * Checks a typed key-value store that reads a JSON file when constructed or reloaded, works in
 * memory, and writes back on Save through a temporary file beside the target. Most of the tests
 * concern files that are damaged or cannot be read. The rule behind them is that Save may replace
 * a file once its content was understood or copied aside; otherwise it throws and leaves the file
 * alone. Each test works in its own temporary folder, and warnings and errors are read from a
 * LogCapture that must exist before the step that logs them.
 */
#include "engine/core/Preferences.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/DataPath.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::LogLevel;
using engine::Preferences;

namespace {

// One entry of each type. A value is wrapped in an object whose single key names its type, so 1
// stored as an int stays distinct from 1 stored as a float.
const char* VALID = R"({"sound": {"int": 1}, "volume": {"float": 0.25}, "name": {"string": "cat"}})";

} // namespace

TEST(PreferencesStore, ValuesSurviveSaveAndReload) {
    tests::TempFolder folder("prefs");
    const auto file = folder / "preferences.json";
    {
        // The scope ends this store before the second one is built, so the values compared below
        // can only have come from the file.
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("sound")); // no file yet: empty
        prefs.SetInt("sound", 0);
        prefs.SetInt("last_rated_level", -42);
        prefs.SetFloat("volume", 0.1f);
        // JSON has no number for infinity, so the file has to carry this value in some other form
        // and still give it back.
        prefs.SetFloat("odd", std::numeric_limits<float>::infinity());
        prefs.SetString("consent_popup", "yes \"quoted\" ünï");
        prefs.Save();
    }
    Preferences again(file);
    // The default differs from the stored 0, so a lost entry would show up as 1.
    EXPECT_EQ(again.GetInt("sound", 1), 0);
    EXPECT_EQ(again.GetInt("last_rated_level"), -42);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f); // exact, not just close
    EXPECT_TRUE(std::isinf(again.GetFloat("odd")));
    EXPECT_EQ(again.GetString("consent_popup"), "yes \"quoted\" ünï");
}

TEST(PreferencesStore, TypesKeysAndDeletion) {
    tests::TempFolder folder("prefs");
    Preferences prefs(folder / "p.json");
    prefs.SetString("quality", "high");
    EXPECT_EQ(prefs.GetInt("quality", 1), 1); // stored as another type: the default
    EXPECT_EQ(prefs.GetString("quality"), "high");
    // A key holds one value of one type. After this the string is gone, and GetString falls back
    // to its default.
    prefs.SetInt("quality", 0); // a new type replaces the old value
    EXPECT_EQ(prefs.GetInt("quality", 1), 0);
    EXPECT_EQ(prefs.GetString("quality", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
    prefs.DeleteKey("quality");
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("quality"));
    prefs.SetInt("a", 1);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
}

TEST(PreferencesStore, ChangesAreNotOnDiskUntilSave) {
    tests::TempFolder folder("prefs");
    Preferences prefs(folder / "p.json");
    prefs.SetInt("music", 0);
    // A second store built on the same path sees just what is on disk, which makes it a probe for
    // whether Save has run.
    EXPECT_FALSE(Preferences(folder / "p.json").HasKey("music"));
    prefs.Save();
    EXPECT_TRUE(Preferences(folder / "p.json").HasKey("music"));
    prefs.SetInt("music", 1);
    // Reload throws away the unsaved 1 and brings back the saved 0.
    prefs.Reload(); // back to what is on disk
    EXPECT_EQ(prefs.GetInt("music", 1), 0);
}

TEST(PreferencesDamage, TornOrGarbageFileReadsAsEmptyWithAWarning) {
    const std::string valid = VALID;
    struct Case {
        const char* what;
        std::string content;
    };
    // The garbage begins with a zero byte, so its length of 10 is passed explicitly; without it
    // the string would end before its first character.
    const Case cases[] = {
        {"torn mid-way", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x00\xff\x13garbage", 10)},
        {"not an object", "[1, 2, 3]"},
    };
    for (const Case& c : cases) {
        tests::TempFolder folder("prefs");
        const auto file = folder.Write("p.json", c.content);
        tests::LogCapture log;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("sound")) << c.what;
        EXPECT_FALSE(prefs.HasKey("name")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::WARNING, "damaged")) << c.what;
        // The damaged bytes are kept aside, and the store can be written again.
        EXPECT_EQ(folder.Read("p.json.damaged"), c.content) << c.what;
        // Writing is allowed again because the damaged bytes were copied aside first.
        prefs.SetInt("sound", 1);
        prefs.Save();
        EXPECT_EQ(Preferences(file).GetInt("sound"), 1) << c.what;
    }
}

TEST(PreferencesDamage, AnEntryThatCannotBeReadIsDroppedAloneAndReported) {
    struct Case {
        const char* what;
        const char* entry;
    };
    // The 64-bit case is 2^64 - 1. Read as a signed 64-bit number it becomes -1, which would pass
    // a 32-bit range check made after the conversion. The number 1e300 is valid JSON but far above
    // the largest float, about 3.4e38.
    const Case cases[] = {
        {"untyped", "1"},
        {"int as text", R"({"int": "one"})"},
        {"int above 32 bits", R"({"int": 99999999999})"},
        {"int below 32 bits", R"({"int": -99999999999})"},
        {"int that wraps in 64 bits", R"({"int": 18446744073709551615})"},
        {"float as other text", R"({"float": "abc"})"},
        {"float beyond a float", R"({"float": 1e300})"},
        {"two types", R"({"int": 1, "float": 2})"},
    };
    for (const Case& c : cases) {
        tests::TempFolder folder("prefs");
        // The bad entry sits between two good ones, so a reader that stops at the first problem
        // would lose the name.
        const std::string content =
            std::string(R"({"sound": {"int": 0}, "bad": )") + c.entry + R"(, "name": {"string": "cat"}})";
        const auto file = folder.Write("p.json", content);
        tests::LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("sound", 1), 0) << c.what;
        EXPECT_EQ(prefs.GetString("name"), "cat") << c.what;
        EXPECT_FALSE(prefs.HasKey("bad")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::WARNING, "'bad'")) << c.what;
        // The copy holds the whole file, not just the dropped entry. With that copy made, there is
        // no reason to keep the original from being replaced, so KeptFileReason is empty.
        EXPECT_EQ(folder.Read("p.json.damaged"), content) << c.what;
        EXPECT_EQ(prefs.KeptFileReason(), "") << c.what;
    }
}

TEST(PreferencesDamage, EachDamagedFileKeepsACopyOfItsOwn) {
    tests::TempFolder folder("prefs");
    const auto file = folder.Write("p.json", "first damage {");
    // The constructor meets the first damage and each Reload one more. Earlier copies keep their
    // names, and the numbering of later ones starts at 2.
    Preferences prefs(file);
    folder.Write("p.json", "second damage [");
    prefs.Reload();
    folder.Write("p.json", "third damage (");
    prefs.Reload();
    EXPECT_EQ(folder.Read("p.json.damaged"), "first damage {");
    EXPECT_EQ(folder.Read("p.json.damaged.2"), "second damage [");
    EXPECT_EQ(folder.Read("p.json.damaged.3"), "third damage (");
}

TEST(PreferencesDamage, AFileThatCannotBeReadIsKeptAndNeverReplaced) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    // None of these can be read as a file. Opening a pipe that has no writer blocks by default, so
    // a plain read would hang here, and the link leads back to itself and never resolves.
    const Case cases[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a pipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to itself",
         [](const auto& path) { std::filesystem::create_symlink(path.filename(), path); }},
    };
    for (const Case& c : cases) {
        tests::TempFolder folder("prefs");
        const auto file = folder / "p.json";
        c.make(file);
        tests::LogCapture log;
        // An optional lets the construction happen inside the assertion while the store lives on
        // for the checks after it.
        std::optional<Preferences> prefs;
        ASSERT_NO_THROW(prefs.emplace(file)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::ERROR, file.string())) << c.what;
        EXPECT_NE(prefs->KeptFileReason(), "") << c.what;
        prefs->SetInt("sound", 0);  // the run goes on with what it sets
        EXPECT_EQ(prefs->GetInt("sound", 1), 0) << c.what;
        EXPECT_THROW(prefs->Save(), engine::FileError) << c.what;
        // Looks at the entry itself without following a link. A Save that renamed its temporary
        // file over the path would have left a regular file here.
        const auto status = std::filesystem::symlink_status(file);
        EXPECT_NE(status.type(), std::filesystem::file_type::regular) << c.what << ": replaced";
        EXPECT_FALSE(std::filesystem::exists(folder / "p.json.damaged")) << c.what;
    }
}

TEST(PreferencesDamage, ADamagedFileWithoutRoomForACopyIsKept) {
    tests::TempFolder folder("prefs");
    const auto file = folder.Write("p.json", R"({"sound": {"int": 0}, "bad": 1})");
    // Every name a copy could take is already used: overwriting one would lose an earlier copy.
    folder.Write("p.json.damaged", "older");
    // With the unnumbered name this uses up 99 names, the last of them ending in 99.
    for (int copy = 2; copy <= 99; ++copy) folder.Write("p.json.damaged." + std::to_string(copy), "older");
    tests::LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("sound", 1), 0);  // the readable entries are still used
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "no copy"));
    // Saving now would lose the unreadable entry for good, as no copy of it exists, so Save
    // refuses and the original stays byte for byte.
    EXPECT_THROW(prefs.Save(), engine::FileError);
    EXPECT_EQ(folder.Read("p.json"), R"({"sound": {"int": 0}, "bad": 1})");
    EXPECT_EQ(folder.Read("p.json.damaged"), "older");
}

TEST(PreferencesDamage, AValueOfAnotherTypeIsReportedOncePerKey) {
    tests::TempFolder folder("prefs");
    Preferences prefs(folder.Write("p.json", R"({"quality": {"string": "high"}, "sound": {"float": 1}})"));
    // Created after the store was loaded, so the count below covers the lookups alone.
    tests::LogCapture log;
    EXPECT_EQ(prefs.GetInt("quality", 1), 1);
    EXPECT_EQ(prefs.GetInt("quality", 1), 1);
    EXPECT_EQ(prefs.GetInt("sound", 0), 0);
    int warnings = 0;
    for (const auto& entry : log.Entries()) warnings += entry.level == LogLevel::WARNING;
    // Three lookups give two warnings, one for quality despite its two reads and one for sound.
    // The default is still returned on each call.
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "'quality'"));
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "'sound'"));
}

TEST(PreferencesDamage, APlantedLinkAtTheTemporaryNameIsNotFollowed) {
    tests::TempFolder folder("prefs");
    const auto victim = folder.Write("victim", "must stay");
    const auto file = folder / "p.json";
    // Opening the temporary name for writing in the ordinary way would follow the link and
    // overwrite the victim. Save has to get rid of the link and create a file of its own.
    std::filesystem::create_symlink(victim, engine::AtomicFile::TempPath(file));
    Preferences prefs(file);
    prefs.SetInt("sound", 1);
    prefs.Save();
    EXPECT_EQ(folder.Read("victim"), "must stay");
    EXPECT_EQ(Preferences(file).GetInt("sound"), 1);
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(engine::AtomicFile::TempPath(file))));
}

TEST(PreferencesDamage, LeftoverTempFileIsIgnored) {
    tests::TempFolder folder("prefs");
    const auto file = folder.Write("p.json", VALID);
    folder.Write("p.json.tmp", R"({"sound": {"int": 5}, "extra": {"int)"); // a write cut short
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("sound"), 1);
    EXPECT_FALSE(prefs.HasKey("extra"));
    prefs.Save(); // the stale temporary is simply overwritten
    EXPECT_EQ(Preferences(file).GetString("name"), "cat");
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPath(file)));

    tests::TempFolder onlyTemp("prefs");
    // Even a complete temporary file is not taken as a substitute when the real one is missing.
    onlyTemp.Write("p.json.tmp", VALID);
    EXPECT_FALSE(Preferences(onlyTemp / "p.json").HasKey("sound"));
}

TEST(PreferencesDamage, SaveFailureIsAnErrorNamingTheFile) {
    tests::TempFolder folder("prefs");
    // Constructing the store succeeds, since a missing file simply means no preferences. The fault
    // appears when Save creates its temporary file, which is why the message names the .tmp path.
    Preferences prefs(folder / "no-such-folder" / "p.json");
    prefs.SetInt("sound", 1);
    try {
        prefs.Save();
        FAIL() << "saved into a missing folder";
    } catch (const engine::FileError& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-folder/p.json.tmp"), std::string::npos) << error.what();
    }
    EXPECT_EQ(prefs.GetInt("sound"), 1); // nothing lost in memory
}

TEST(PreferencesDevice, FollowsTheDataFolderAndLeavesTheOldOneAlone) {
    tests::TempFolder first("device-a"), second("device-b");
    engine::DataPath::SetOverride(first.Path());
    // Device hands out the same object each time, so this reference stays valid while the store
    // behind it moves to another folder. The test calls Device again after each change of folder
    // before it looks at any values.
    Preferences& device = Preferences::Device();
    device.SetInt("sound", 0);
    device.Save();

    engine::DataPath::SetOverride(second.Path());
    EXPECT_EQ(&Preferences::Device(), &device) << "whoever holds the store keeps a valid one";
    EXPECT_EQ(device.File(), second / "preferences.json");
    EXPECT_FALSE(device.HasKey("sound")) << "the new folder has no preferences yet";
    device.SetInt("sound", 1);
    device.Save();

    engine::DataPath::SetOverride(first.Path());
    // The first folder saved 0 and the second 1, and the default is -1, so each way of going wrong
    // gives a different number.
    EXPECT_EQ(Preferences::Device().GetInt("sound", -1), 0) << "the first folder's file was not written over";
    // The override is shared by the whole process, so it is cleared for the tests that follow.
    engine::DataPath::SetOverride({});
}
