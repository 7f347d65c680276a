#include "engine/core/Preferences.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::LogLevel;
using engine::Preferences;

namespace {

const char* VALID = R"({"sound": {"int": 1}, "volume": {"float": 0.25}, "name": {"string": "cat"}})";

} // namespace

TEST(PreferencesStore, ValuesSurviveSaveAndReload) {
    tests::TempFolder folder("prefs");
    const auto file = folder / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("sound")); // no file yet: empty
        prefs.SetInt("sound", 0);
        prefs.SetInt("last_rated_level", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("odd", std::numeric_limits<float>::infinity());
        prefs.SetString("consent_popup", "yes \"quoted\" ünï");
        prefs.Save();
    }
    Preferences again(file);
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
    EXPECT_FALSE(Preferences(folder / "p.json").HasKey("music"));
    prefs.Save();
    EXPECT_TRUE(Preferences(folder / "p.json").HasKey("music"));
    prefs.SetInt("music", 1);
    prefs.Reload(); // back to what is on disk
    EXPECT_EQ(prefs.GetInt("music", 1), 0);
}

TEST(PreferencesDamage, TornOrGarbageFileReadsAsEmptyWithAWarning) {
    const std::string valid = VALID;
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"torn mid-way", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x00\xff\x13garbage", 10)},
        {"not an object", "[1, 2, 3]"},
        {"untyped entry", R"({"sound": 1})"},
        {"wrong value type", R"({"sound": {"int": "one"}})"},
        {"int too large", R"({"sound": {"int": 99999999999}})"},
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
        prefs.SetInt("sound", 1);
        prefs.Save();
        EXPECT_EQ(Preferences(file).GetInt("sound"), 1) << c.what;
    }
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
    onlyTemp.Write("p.json.tmp", VALID);
    EXPECT_FALSE(Preferences(onlyTemp / "p.json").HasKey("sound"));
}

TEST(PreferencesDamage, SaveFailureIsAnErrorNamingTheFile) {
    tests::TempFolder folder("prefs");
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
