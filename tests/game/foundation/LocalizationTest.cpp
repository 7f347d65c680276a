/*
 * Checks how Localization picks a language, loads its table and looks up names in it. The system
 * language goes through LanguageName to a reported name, through LanguageFor to a table, and Init
 * then loads that table and publishes it in static state. Most lookup tests use a small table
 * loaded by the LocalizationTest fixture, and failures must surface as LocalizationError with the
 * key or file named. Tests that change the static hooks or pointers put them back themselves.
 */
#include "game/foundation/Localization.h"

#include <gtest/gtest.h>

#include "game/foundation/Controller.h"
#include "game/foundation/LocalizationHelper.h"
#include "tests/game/foundation/GameDataFixture.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// A table with the cached words, eight type names and tier names for both locations.
Json SmallTable() {
    Json table = {{"ui", GameDataFixture::Words()}};
    table["types"] = {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"};
    table["types_short"] = {"t0", "t1"};
    table["descriptions"] = {"D0"};
    // The moon lacks "wood", and neither location has "stone", so both fallback and error paths
    // can be reached.
    table["tiers"] = {{"earth", {{"brick", "BRICK"}, {"wood", "WOOD"}}},
                      {"moon", {{"brick", "LUNAR BRICK"}}}};
    table["milestone_name"] = {{"1", "Clouds"}, {"200", "Tower"}};
    table["milestone_description"] = {{"200", "Tall."}};
    table["layouts"] = {{"hall", "LOBBY"}};
    return table;
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Supplies the tier order behind GetTierName's index: 0 is brick, 1 is wood, 2 is stone.
        localization.tierSource = [] { return std::vector<std::string>{"brick", "wood", "stone"}; };
        localization.LoadTable(Localization::Lang::ENGLISH, SmallTable());
    }
    Localization localization;
};

TEST(LocalizationLanguage, SystemLanguageChoosesTheTable) {
    struct Case {
        const char* system;
        Localization::Lang lang;
        const char* reported;
    };
    const Case cases[] = {
        {"Belarusian", Localization::Lang::RUSSIAN, "Belarusian"},
        {"be", Localization::Lang::RUSSIAN, "Belarusian"},
        {"German", Localization::Lang::ENGLISH, "German"},
        {"de", Localization::Lang::ENGLISH, "de"},
        {"pt", Localization::Lang::PORTUGESE, "Portuguese"},
        {"id", Localization::Lang::INDONESIAN, "Indonesian"},
        {"in", Localization::Lang::INDONESIAN, "Indonesian"},  // the older code some devices give
        {"Ukrainian", Localization::Lang::UKRAINIAN, "Ukrainian"},
        {"", Localization::Lang::ENGLISH, ""},
    };
    // The reported name and the table are separate results: "be" is reported as Belarusian but
    // reads the Russian table. A code without a known name, such as "de", is reported as it came
    // and falls back to English.
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::LanguageName(c.system), c.reported) << c.system;
        EXPECT_EQ(Localization::LanguageFor(Localization::LanguageName(c.system)), c.lang) << c.system;
    }
    // This spelling is part of the resource path, so it has to match the table's file name.
    EXPECT_STREQ(Localization::FileName(Localization::Lang::PORTUGESE), "portugese");
}

TEST(LocalizationInit, ReadsTheChosenTableOnceAndReportsIt) {
    GameDataFixture data;
    Json russian = SmallTable();
    russian["ui"]["floor"] = "Этаж";
    data.Write("Localizations/russian", russian.dump());
    FakeAnalytics analytics;
    // The hook is static and replaces the device's language until it is set back to nullptr below.
    Localization::systemLanguage = [] { return std::string("be"); };
    Localization localization;
    localization.Init();
    // The second call must add no analytics event, which the single expected entry checks.
    localization.Init();
    Localization::systemLanguage = nullptr;
    EXPECT_EQ(analytics.events, std::vector<std::string>({"language: Belarusian, RUSSIAN"}));
    EXPECT_EQ(localization.language, Localization::Lang::RUSSIAN);
    // Init has to keep the helper's static language in step with the table, because plural and
    // word-order rules are chosen by it.
    EXPECT_EQ(LocalizationHelper::language, Localization::Lang::RUSSIAN);
    EXPECT_EQ(localization.FLOOR, "Этаж");
    EXPECT_EQ(Controller::localization, &localization);
    Controller::localization = nullptr;
}

TEST(LocalizationInit, AMissingTableOrWordStopsIt) {
    GameDataFixture data;
    Localization::systemLanguage = [] { return std::string("French"); };
    Localization noTable;
    // The fixture's data holds no French table, and Init must throw rather than fall back to
    // another language.
    EXPECT_THROW(noTable.Init(), LocalizationError);
    Localization::systemLanguage = nullptr;
    Json table = SmallTable();
    // "activate" is one of the words cached at load time, so its absence shows up in LoadTable and
    // not at first use.
    table["ui"].erase("activate");
    Localization noWord;
    try {
        noWord.LoadTable(Localization::Lang::ENGLISH, table);
        ADD_FAILURE() << "a table without \"activate\" was read";
    } catch (const LocalizationError& error) {
        EXPECT_NE(std::string(error.what()).find("ui key 'activate'"), std::string::npos) << error.what();
    }
    // Both Localization objects are locals, so the static pointer must not be left referring to
    // either.
    Controller::localization = nullptr;
}

TEST_F(LocalizationTest, NamesPastTheEndGetANumber) {
    // Past the end, the last name is reused with the number index - last index + 1: with eight
    // types, 8 gives 8 - 7 + 1 = 2, hence "T7 2". The short list has two names, so index 3 gives
    // "t1 3". Descriptions get no such number and throw.
    EXPECT_EQ(localization.GetTypeName(7), "T7");
    EXPECT_EQ(localization.GetTypeName(8), "T7 2");
    EXPECT_EQ(localization.GetTypeName(9), "T7 3");
    EXPECT_EQ(localization.GetTypeName(3, true), "t1 3");
    EXPECT_EQ(localization.GetTierName(4), "stone 3");
    EXPECT_THROW(localization.GetDescription(1), LocalizationError);
}

TEST_F(LocalizationTest, TierNamesFollowTheLocation) {
    EXPECT_EQ(localization.GetTierName(0), "BRICK");
    EXPECT_EQ(localization.GetTierName(2), "stone") << "a tier the table lacks keeps its game-data name";
    localization.SetLocation("moon");
    EXPECT_EQ(localization.GetTierName(0), "LUNAR BRICK");
    // Lookup by index falls back to the game-data name when the location lacks the tier, whereas
    // GetTier with the same name throws. An unknown location is refused outright.
    EXPECT_EQ(localization.GetTierName(1), "wood");
    EXPECT_EQ(localization.GetTier("brick"), "LUNAR BRICK");
    EXPECT_THROW(localization.GetTier("wood"), LocalizationError);
    EXPECT_THROW(localization.SetLocation("mars"), LocalizationError);
}

TEST_F(LocalizationTest, MissingKeysAreErrorsExceptCharacters) {
    EXPECT_EQ(localization["ok"], "ok");
    EXPECT_THROW(localization["nothing_here"], LocalizationError);
    EXPECT_EQ(localization.GetMilestoneName(200), "Tower");
    EXPECT_EQ(localization.GetMilestoneDescription(200), "Tall.");
    EXPECT_THROW(localization.GetMilestoneName(2), LocalizationError);
    EXPECT_THROW(localization.GetLayout("attic"), LocalizationError);
    // An unknown character gives an empty text instead of an error, so callers cannot rely on an
    // exception to notice a missing name.
    EXPECT_EQ(localization.GetCharacterDisplayedName("nobody"), "");
    EXPECT_EQ(localization.GetCharacterDescription("nobody"), "");
}

TEST(LocalizationTable, BadEntriesNameTheFile) {
    Json table = SmallTable();
    // JSON object keys are strings, so milestone ids have to be parsed as numbers during loading,
    // and "first" cannot be.
    table["milestone_name"]["first"] = "x";
    Localization localization;
    try {
        localization.LoadTable(Localization::Lang::POLISH, table);
        ADD_FAILURE() << "a non-numeric milestone id was read";
    } catch (const LocalizationError& error) {
        EXPECT_NE(std::string(error.what()).find("Localizations/polish: milestone_name.first"),
                  std::string::npos)
            << error.what();
    }
    Controller::localization = nullptr;
}

// The shipped tables all read, with every cached word present.
TEST(ShippedTables, EveryLanguageReads) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    // A language added after PORTUGESE would need this bound moved to be covered.
    for (int i = 0; i <= static_cast<int>(Localization::Lang::PORTUGESE); ++i) {
        auto lang = static_cast<Localization::Lang>(i);
        std::string resource = std::string("Localizations/") + Localization::FileName(lang);
        if (!engine::Resources::Exists(resource)) continue;  // presence is the table lint's concern
        Localization localization;
        EXPECT_NO_THROW(localization.LoadTable(lang, engine::Resources::LoadJson(resource))) << resource;
    }
    engine::Resources::SetRoot({});
    LocalizationHelper::language = Localization::Lang::ENGLISH;
}

}  // namespace
}  // namespace game
