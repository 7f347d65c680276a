/*
 * Checks the phrases that LocalizationHelper assembles from a language table: plural forms,
 * placeholder filling, word order and grammatical cases. The Phrases fixture loads a table of
 * marker words for a chosen language and publishes it through the static Controller::localization,
 * since the helper's phrase calls take no table. An expected text such as "l3 21 f3 do CASE5"
 * therefore shows which entry was picked and where it went. The last test runs the same calls over
 * the shipped tables. Static state has to be reset after each test that sets it.
 */
#include "game/foundation/LocalizationHelper.h"

#include <gtest/gtest.h>

#include "game/foundation/Controller.h"
#include "tests/game/foundation/GameDataFixture.h"

namespace game {
namespace {

using Lang = Localization::Lang;
using Json = nlohmann::ordered_json;

TEST(PluralClass, RulesPerLanguage) {
    struct Case {
        Lang lang;
        std::vector<int> counts;
        int expect;
    };
    // The class is an index into a plural array. Russian looks at the last digits: 21 ends in 1
    // and gives 0, 22 gives 1, but 11, 12 and 111 give 2. Polish gives 0 for 1 but 2 for 21.
    // French puts 0, 1 and -3 in class 0, whereas English puts 0 and -1 with the plural.
    const Case cases[] = {
        {Lang::RUSSIAN, {1, 21, 101}, 0},
        {Lang::RUSSIAN, {2, 3, 4, 22, 104}, 1},
        {Lang::RUSSIAN, {0, 5, 11, 12, 14, 25, 111, 112, -1}, 2},
        {Lang::UKRAINIAN, {21}, 0},
        {Lang::UKRAINIAN, {2}, 1},
        {Lang::UKRAINIAN, {11}, 2},
        {Lang::POLISH, {1}, 0},
        {Lang::POLISH, {2, 4, 22}, 1},
        {Lang::POLISH, {0, 5, 12, 21, 25}, 2},
        {Lang::FRENCH, {0, 1, -3}, 0},
        {Lang::FRENCH, {2, 100}, 1},
        {Lang::ENGLISH, {1}, 0},
        {Lang::ENGLISH, {0, 2, -1}, 1},
        {Lang::SPANISH, {0, 2}, 1},
        {Lang::ITALIAN, {1}, 0},
        {Lang::PORTUGESE, {5}, 1},
    };
    for (const Case& c : cases) {
        for (int n : c.counts) {
            EXPECT_EQ(LocalizationHelper::PluralClass(c.lang, n), c.expect)
                << Localization::LangName(c.lang) << " " << n;
        }
    }
}

TEST(Format, NeverFailsOnPlaceholders) {
    struct Case {
        const char* format;
        const char* expect;
    };
    std::vector<std::string> args{"A", "B"};
    // A placeholder with no matching argument, a name in place of a number, an unclosed brace or
    // an index too large for 32 bits stays in the text as written. Doubled braces stand for
    // literal ones, so "{{0}}" gives "{0}" without being filled.
    const Case cases[] = {
        {"{0} and {1}", "A and B"},
        {"{1}{0}{1}", "BAB"},
        {"{2} left", "{2} left"},
        {"{0", "{0"},
        {"x}", "x}"},
        {"{{0}} {0}", "{0} A"},
        {"{a} {}", "{a} {}"},
        {"{99999999999}", "{99999999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationHelper::Format(c.format, args), c.expect) << c.format;
    EXPECT_EQ(LocalizationHelper::Format("{0} {1}", {}), "{0} {1}");
}

// Builders over a tiny table whose words are short markers, so word order shows plainly.
class Phrases : public ::testing::Test {
protected:
    // Call this before any phrase is built. LoadTable is the one call here that receives the
    // language, so the helper's choice of rules depends on it.
    void Use(Lang lang) {
        Json table = {{"ui", GameDataFixture::Words()}};
        table["ui"]["floor"] = "F";
        table["ui"]["built"] = "B";
        table["ui"]["is_now"] = "IS";
        table["ui"]["level"] = "LV";
        for (const char* key :
             {"left_until", "do", "also", "left", "left_small", "en", "reached", "reached_plural", "effect",
              "speed", "gem_drop_chance", "coins_drop_chance"}) {
            table["ui"][key] = key;
        }
        table["ui"]["floors_until"] = floorsUntil;
        // Three forms match plural classes 0 to 2. In nlohmann's braced lists, a list made up of
        // pairs that start with a string becomes an object, while a plain list of strings becomes
        // an array.
        table["plurals"] = {
            {"floor", {"f1", "f2", "f3"}}, {"left", {"l1", "l2", "l3"}}, {"left_until", {"u1", "u2", "u3"}}};
        table["cases"] = {{"milestones", {{"5", "CASE5"}}},
                          {"earth", {{"brick", "CASE_BRICK"}}},
                          {"types", {{"2", "CASE_T2"}}},
                          {"reached_milestones", {{"5", "RM5"}}},
                          {"reached", {{"5", "R5"}}}};
        table["milestone_name"] = {{"4", "Four"}, {"5", "Five"}, {"1", "One"}};
        table["tiers"] = {{"earth", {{"brick", "BRICK"}}}};
        table["layouts"] = {{"loft", "LOFT"}};
        table["types"] = {"T0", "T1", "T2"};
        localization.LoadTable(lang, table);
        Controller::localization = &localization;
    }
    // The static pointer refers to a member of the fixture, so it must be cleared before the
    // fixture is destroyed. The language is static too and would carry over into later tests.
    void TearDown() override {
        Controller::localization = nullptr;
        LocalizationHelper::language = Lang::ENGLISH;
    }

    // Use copies this into the table, so a test that wants another format must assign it before
    // calling Use.
    std::string floorsUntil = "{0}|{1}|{2}|{3}";
    Localization localization;
};

TEST_F(Phrases, FloorBuiltWordOrder) {
    struct Case {
        Lang lang;
        const char* expect;
    };
    // The Spanish text opens with an inverted exclamation mark in UTF-8. Its literal is split
    // because F is a hex digit, and "\xA1F" would be read as one longer escape.
    for (Case c :
         {Case{Lang::ENGLISH, "F 7 B!"},
          Case{Lang::SPANISH,
               "\xC2\xA1"
               "F 7 B!"},
          Case{Lang::POLISH, "B F 7!"}, Case{Lang::INDONESIAN, "7 F B!"}, Case{Lang::RUSSIAN, "F 7 B!"}}) {
        Use(c.lang);
        EXPECT_EQ(LocalizationHelper::GetFloorIsBuiltPhrase(7), c.expect) << Localization::LangName(c.lang);
    }
}

TEST_F(Phrases, FloorsLeftUntilAMilestone) {
    struct Case {
        Lang lang;
        int floors;
        const char* expect;
    };
    // Polish 21 has class 2, hence l3 and f3, with the "left" form placed first. Italian also
    // inflects left_until, giving u2 for 2 floors. Indonesian takes the plain ui word F instead of
    // a plural form. Indonesian and English use the milestone's plain name, the other languages
    // its entry under cases.
    const Case cases[] = {
        {Lang::RUSSIAN, 21, "21 f1 left_until CASE5"},  {Lang::RUSSIAN, 11, "11 f3 left_until CASE5"},
        {Lang::RUSSIAN, 22, "22 f2 left_until CASE5"},  {Lang::POLISH, 21, "l3 21 f3 do CASE5"},
        {Lang::SPANISH, 1, "l1 1 f1 left_until CASE5"}, {Lang::FRENCH, 0, "0 f1 left_until CASE5"},
        {Lang::INDONESIAN, 3, "3 F left_until Five"},   {Lang::ITALIAN, 2, "2 f2 u2 CASE5"},
        {Lang::ENGLISH, 2, "2 f2 left_until Five"},
    };
    for (const Case& c : cases) {
        Use(c.lang);
        EXPECT_EQ(LocalizationHelper::GetMilestoneFloorsLeftText(c.floors, 5), c.expect)
            << Localization::LangName(c.lang);
    }
}

TEST_F(Phrases, ShortCountsAndLandmarks) {
    // Indonesian has no plural lookup here, while Polish 5 has class 2 and takes f3. For landmarks
    // the word and its side of the number both change: Polish puts left_small first, Spanish puts
    // also last.
    Use(Lang::INDONESIAN);
    EXPECT_EQ(LocalizationHelper::GetFloorsCountText(5), "5 F");
    Use(Lang::POLISH);
    EXPECT_EQ(LocalizationHelper::GetFloorsCountText(5), "5 f3");
    EXPECT_EQ(LocalizationHelper::GetLandmarkFloorsLeftText(4), "left_small 4");
    Use(Lang::SPANISH);
    EXPECT_EQ(LocalizationHelper::GetLandmarkFloorsLeftText(4), "4 also");
    Use(Lang::ENGLISH);
    EXPECT_EQ(LocalizationHelper::GetLandmarkFloorsLeftText(4), "4 left");
}

TEST_F(Phrases, TierPhrasesUseCasesWhereTheLanguageNeedsThem) {
    struct Case {
        Lang lang;
        const char* floorTier;
        const char* typeTier;
    };
    // English puts the tier before the layout name; the others put it after, joined by a
    // preposition or, in Russian, by the case form alone. The lower-case "en" in the French text
    // is the ui entry's marker.
    const Case cases[] = {
        {Lang::ENGLISH, "BRICK LOFT!", "IS BRICK"},
        {Lang::RUSSIAN, "LOFT CASE_BRICK!", "IS CASE_BRICK"},
        {Lang::SPANISH, "\xC2\xA1LOFT DE BRICK!", "IS BRICK"},
        {Lang::FRENCH, "LOFT en BRICK!", "IS BRICK"},
        {Lang::ITALIAN, "LOFT IN BRICK!", "IS BRICK"},
        {Lang::PORTUGESE, "LOFT DE BRICK!", "IS BRICK"},
    };
    for (const Case& c : cases) {
        Use(c.lang);
        EXPECT_EQ(LocalizationHelper::GetFloorTierPhrase("brick", "earth", "loft"), c.floorTier)
            << Localization::LangName(c.lang);
        EXPECT_EQ(LocalizationHelper::GetTypeTierPhrase("brick", "earth"), c.typeTier);
    }
    // The loop ended on Portuguese, which uses the plain type name, while French below takes the
    // case form. The returned text leaves the color tag open.
    EXPECT_EQ(LocalizationHelper::GetTypeNameBeforeIsNowPhrase(2, "#CD49FF"), "<color=#CD49FF>T2");
    Use(Lang::FRENCH);
    EXPECT_EQ(LocalizationHelper::GetTypeNameBeforeIsNowPhrase(2, "#CD49FF"), "<color=#CD49FF>CASE_T2");
}

TEST_F(Phrases, MilestoneReached) {
    // Spanish picks the plural verb by milestone: 5 and 1 take reached_plural, 4 takes reached.
    // French and Italian take the whole phrase from their own case tables, RM5 and R5, and Polish
    // inflects just the name.
    Use(Lang::SPANISH);
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(5),
              "\xC2\xA1"
              "Five reached_plural!");
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(1), "\xC2\xA1One reached_plural!");
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(4),
              "\xC2\xA1"
              "Four reached!");
    Use(Lang::FRENCH);
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(5), "RM5!");
    Use(Lang::ITALIAN);
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(5), "R5!");
    Use(Lang::POLISH);
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(5), "reached CASE5!");
    Use(Lang::ENGLISH);
    EXPECT_EQ(LocalizationHelper::GetMilestoneReachedPhrase(5), "Five reached!");
    // The table has no name for milestone 9.
    EXPECT_THROW(LocalizationHelper::GetMilestoneReachedPhrase(9), LocalizationError);
}

TEST_F(Phrases, PhrasesAreIndependentTexts) {
    Use(Lang::ENGLISH);
    std::string first = LocalizationHelper::GetFloorIsBuiltPhrase(1);
    std::string second = LocalizationHelper::GetFloorIsBuiltPhrase(2);
    EXPECT_EQ(first, "F 1 B!");
    std::string sb = "Now: ";
    // The phrase is appended to the caller's string and that same string is returned, so existing
    // text stays in front and must be cleared for a fresh phrase.
    EXPECT_EQ(&LocalizationHelper::GetBonusFloorPhrase(sb, "loft"), &sb);
    EXPECT_EQ(sb, "Now: LOFT F");
    Use(Lang::POLISH);
    sb.clear();
    EXPECT_EQ(LocalizationHelper::GetBonusFloorPhrase(sb, "loft"), "F LOFT");
}

TEST_F(Phrases, ReminderTextLowerCasesAndFillsTheFormat) {
    // Cyrillic words come back lower-cased; a placeholder without an argument stays.
    Json table = {{"ui", GameDataFixture::Words()}};
    table["ui"]["floors_until"] = "{0} {1} {2} {3}";
    table["plurals"] = {{"floor", {"ЭТАЖ", "ЭТАЖА", "ЭТАЖЕЙ"}}};
    table["cases"] = {{"milestones", {{"5", "ДО ЛУНЫ"}}}};
    localization.LoadTable(Lang::RUSSIAN, table);
    Controller::localization = &localization;
    // Russian passes three arguments: the count, the floor form and the milestone, so {3} has
    // nothing to fill it. 22 has class 1 and picks the second form.
    EXPECT_EQ(LocalizationHelper::GetLeftUntilMilestonePhrase(22, 5), "22 этажа до луны {3}");
    floorsUntil = "{0}-{1}-{2}-{3}";
    Use(Lang::POLISH);
    // Polish passes four arguments, starting with the "left" form. The text is lower-cased and
    // then its first letter raised, so l2 gives L2 and CASE5 gives case5.
    EXPECT_EQ(LocalizationHelper::GetLeftUntilMilestonePhrase(2, 5), "L2-2-f2-case5");
}

TEST_F(Phrases, CharacterLines) {
    Use(Lang::ENGLISH);
    struct Case {
        CharacterBoost bonus;
        int floor;
        int level;
        const char* expect;
    };
    // Speed grows by 10% a level and money by 100%, so level 3 gives +30% and +300%. The gem
    // chance is +5% at level 2 and +10% at level 3, and the coin chance at level 1 shows no
    // number. The icon index is the character's floor, and -1 leaves the icon out.
    const Case cases[] = {
        {CharacterBoost::SPEED_BOOST, 3, 3, "effect <sprite=\"floors_icons\" index=3>+30%<sprite=6> speed"},
        {CharacterBoost::MONEY_BOOST, 2, 3, "effect <sprite=\"floors_icons\" index=2>+300%<sprite=5>"},
        {CharacterBoost::SPEED_BOOST, -1, 1, "effect +10%<sprite=6> speed"},
        {CharacterBoost::HARD_CURRENCY, -1, 3, "effect <sprite=8> gem_drop_chance +10%"},
        {CharacterBoost::SOFT_CURRENCY, -1, 1, "effect <sprite=7> coins_drop_chance"},
        {CharacterBoost::GLOBAL_SPEED_BOOST, -1, 0, "effect <sprite=9>+1000%, <sprite=10> +100%</size>"},
        {CharacterBoost::MONEY_BOOST, 4, 0, "effect ?"},
        // A character of every floor type has no type's icon.
        {CharacterBoost::MONEY_BOOST, -1, 2, "effect +200%<sprite=5>"},
    };
    for (const Case& c : cases) {
        CharacterInfo info;
        info.bonus = c.bonus;
        info.floor = c.floor;
        EXPECT_EQ(LocalizationHelper::GetCharacterBonusPhrase(info, c.level), c.expect);
    }
    CharacterInfo god;
    god.name = "god";
    god.description = "Mighty.";
    god.floor = -1;
    god.bonus = CharacterBoost::HARD_CURRENCY;
    EXPECT_EQ(LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(god, 2),
              "Mighty.\n<size=50><color=#2FB2CC>LV 2</color>\neffect <sprite=8> gem_drop_chance +5%</size>");
    // At level 0 the coloured level line disappears and the gem bonus loses its percentage.
    EXPECT_EQ(LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(god, 0),
              "Mighty.\n<size=50>effect <sprite=8> gem_drop_chance</size>");
    god.name = "cat";
    god.floor = 1;
    EXPECT_EQ(LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(god, 0),
              "Mighty.\n<size=50>\neffect ?");
    EXPECT_EQ(LocalizationHelper::GetCharacterLevelPhrase(4), "LV 4");
    EXPECT_EQ(LocalizationHelper::GetCharacterShortLevelPhrase(4), "lvl 4");
}

TEST_F(Phrases, ShortPluralArraysAreErrors) {
    Json table = {{"ui", GameDataFixture::Words()}};
    table["plurals"] = {{"floor", {"one", "few"}}};
    localization.LoadTable(Lang::RUSSIAN, table);
    Controller::localization = &localization;
    // A short array loads without complaint and fails at lookup: 3 has class 1 and finds "few",
    // but 5 has class 2 and runs past the end.
    EXPECT_EQ(LocalizationHelper::GetFloorsCountText(3), "3 few");
    EXPECT_THROW(LocalizationHelper::GetFloorsCountText(5), LocalizationError);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Every phrase builds in every shipped language: the code and the tables agree on their keys.
TEST(ShippedTables, EveryPhraseBuildsInEveryLanguage) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    Json palettes = engine::Resources::LoadJson("palettes");
    std::string tier = palettes["order"][0].get<std::string>();
    // The bound relies on PORTUGESE being the last enumerator and on the values running from 0
    // without gaps.
    for (int i = 0; i <= static_cast<int>(Lang::PORTUGESE); ++i) {
        auto lang = static_cast<Lang>(i);
        std::string resource = std::string("Localizations/") + Localization::FileName(lang);
        if (!engine::Resources::Exists(resource)) continue;  // presence is the table lint's concern
        Localization localization;
        localization.LoadTable(lang, engine::Resources::LoadJson(resource));
        // The table lives for one pass of the loop, so the pointer is set anew each time and
        // cleared after the loop.
        Controller::localization = &localization;
        CharacterInfo info;
        info.floor = 2;
        const char* name = Localization::LangName(lang);
        for (int milestone : {1, 5}) {
            // These counts reach all three Russian classes: 1 and 21 give 0, 2 and 22 give 1, 0
            // and 5 give 2.
            for (int floors : {0, 1, 2, 5, 21, 22}) {
                EXPECT_NO_THROW(LocalizationHelper::GetMilestoneFloorsLeftText(floors, milestone)) << name;
                EXPECT_NO_THROW(LocalizationHelper::GetLeftUntilMilestonePhrase(floors, milestone)) << name;
                EXPECT_NO_THROW(LocalizationHelper::GetFloorsCountText(floors)) << name;
                EXPECT_NO_THROW(LocalizationHelper::GetLandmarkFloorsLeftText(floors)) << name;
            }
            EXPECT_NO_THROW(LocalizationHelper::GetMilestoneReachedPhrase(milestone)) << name;
        }
        EXPECT_NO_THROW(LocalizationHelper::GetFloorIsBuiltPhrase(12)) << name;
        for (const char* location : {"earth", "moon"}) {
            EXPECT_NO_THROW(LocalizationHelper::GetFloorTierPhrase(tier, location, "hall"))
                << name << location;
            EXPECT_NO_THROW(LocalizationHelper::GetTypeTierPhrase(tier, location)) << name << location;
        }
        EXPECT_NO_THROW(LocalizationHelper::GetTypeNameBeforeIsNowPhrase(3, "#CD49FF")) << name;
        std::string sb;
        EXPECT_NO_THROW(LocalizationHelper::GetBonusFloorPhrase(sb, "viewpoint")) << name;
        for (auto bonus :
             {CharacterBoost::GLOBAL_SPEED_BOOST, CharacterBoost::SPEED_BOOST, CharacterBoost::MONEY_BOOST,
              CharacterBoost::HARD_CURRENCY, CharacterBoost::SOFT_CURRENCY}) {
            info.bonus = bonus;
            EXPECT_NO_THROW(LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(info, 3)) << name;
        }
    }
    Controller::localization = nullptr;
    LocalizationHelper::language = Lang::ENGLISH;
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace game
