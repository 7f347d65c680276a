// Lint of the nine localization tables: each parses, holds the same keys as the English table,
// gives every plural and case form its language's phrases read, keeps the English tags and
// placeholders, names everything the game data holds, and holds every key the game code asks for.
// A missing key is a run-time error in the game, so every fault found here is one a player would hit.
// Each test collects all faults it finds, naming the table and the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"

namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

// The folder above the tests, which holds both trees read here: `assets` for the tables and `game`
// for the source scan.
const std::string ROOT = std::string(BS_TEST_DIR) + "/..";

// What each language's phrase builders read beyond the keys every table shares.
struct Language {
    // Name of the table's file without ".json". It also starts the paths in the fault messages, as
    // in "russian.ui.floor".
    std::string file;
    size_t pluralForms;                  // forms per plural array; 0: the language has no plurals
    std::vector<std::string> caseTables;  // sub-tables of "cases" its phrases read
    std::set<int> floorsUntil;           // placeholders of its "floors_until" format
};

// The tier forms stand under two names for each location, "earth" and "tiers_earth" for example;
// the case table test checks that the two are equal.
const std::vector<std::string> TIER_CASES = {"milestones", "earth", "moon", "tiers_earth", "tiers_moon"};

// The order of this list matters. Tables() keeps the same order, so both can be read with one
// index; English() takes the first entry; and the phrase test casts the index to
// `Localization::Lang`, so the order must also be that of the enum. A new language has to be put
// at its enum position, not just added anywhere.
const std::vector<Language>& Languages() {
    static const std::vector<Language> all = {
        {"english", 2, {}, {0, 1, 2}},
        {"russian", 3, TIER_CASES, {0, 1, 2}},
        {"spanish", 2, {"milestones"}, {0, 1, 2, 3}},
        {"ukrainian", 3, TIER_CASES, {0, 1, 2}},
        {"polish", 3, TIER_CASES, {0, 1, 2, 3}},
        {"french", 2, {"milestones", "types", "reached_milestones"}, {0, 1, 2}},
        {"indonesian", 0, {}, {0, 1}},
        {"italian", 2, {"milestones", "reached"}, {0, 1, 2, 3}},
        {"portugese", 2, {"milestones"}, {0, 1, 2}},
    };
    return all;
}

// The game's fixed milestone and landmark tables.
const std::vector<int> MILESTONE_IDS = {1, 2, 3, 4, 5, 6};
// Landmarks need both a name and a description in the tables, milestones just a name.
const std::vector<int> LANDMARK_IDS = {200, 201, 202, 203, 204, 205, 206, 207, 208};

// The root fields of a table. The first test checks this list both ways, so a field added to the
// tables must be added here too, and to `arrays` in that test if it is a JSON array.
const std::vector<std::string> FIELDS = {"layouts", "tiers", "descriptions", "types", "types_short",
    "milestone_name", "milestone_description", "ranks", "characters_name", "characters_description", "ui",
    "plurals", "cases"};

// A file that cannot be opened gives an empty text. ParseFile then fails on it, since empty text
// is not valid JSON, so a missing table shows up as a parse error with its path.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// On failure returns a null value and sets `error` to the path and the parser's message. On
// success `error` is left as it was, so the caller must pass in an empty string to tell the two
// apart.
ordered_json ParseFile(const std::string& path, std::string& error) {
    try {
        return ordered_json::parse(ReadFile(path));
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return {};
    }
}

struct Table {
    std::string file;
    ordered_json json;
};

// Every table, parsed once; a table that fails to parse is kept as null and reported by its own test.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = [] {
        std::vector<Table> all;
        for (const Language& lang : Languages()) {
            std::string error;
            // An entry is added even when the parse fails, with null as its JSON. Leaving it out
            // would shift the later tables against Languages().
            all.push_back({lang.file, ParseFile(ROOT + "/assets/data/Localizations/" + lang.file + ".json", error)});
        }
        return all;
    }();
    return tables;
}

// Relies on English being first in Languages(). If that table failed to parse, this is null, and
// reading a field of it throws in the test that asks.
const ordered_json& English() { return Tables().front().json; }

// Reads a data file once and keeps it by name. The references returned stay good while more files
// are loaded, because a std::map does not move its entries. A file that fails to parse is kept as
// null, so the failure is recorded at the first request and not again.
const ordered_json& GameData(const std::string& name) {
    static std::map<std::string, ordered_json> loaded;
    auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    std::string error;
    ordered_json json = ParseFile(ROOT + "/assets/data/" + name + ".json", error);
    if (!error.empty()) ADD_FAILURE() << error;
    return loaded.emplace(name, std::move(json)).first->second;
}

// One indented line for each fault, beginning with a line break; nothing for an empty list.
std::string Join(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

// The keys of an object, or nothing for anything else.
std::set<std::string> Keys(const ordered_json& object) {
    std::set<std::string> keys;
    if (object.is_object())
        for (const auto& item : object.items()) keys.insert(item.key());
    return keys;
}

// Compares in both directions, so a key that is missing and a key that is too many are both
// reported. A renamed key therefore gives two faults, one for each name. If `mine` is null or not
// an object it counts as having no keys, and all the English ones are listed as missing.
void CompareKeys(const std::string& where, const ordered_json& mine, const ordered_json& english,
    std::vector<std::string>& faults) {
    const std::set<std::string> have = Keys(mine), want = Keys(english);
    for (const std::string& key : want)
        if (!have.count(key)) faults.push_back(where + ": \"" + key + "\" is missing");
    for (const std::string& key : have)
        if (!want.count(key)) faults.push_back(where + ": \"" + key + "\" is not in the English table");
}

// Escapes a key for a JSON pointer.
std::string PointerToken(const std::string& key) {
    // In a JSON pointer "/" parts the steps and "~" starts an escape, so a key "a/b~c" becomes
    // "a~1b~0c". Going character by character keeps the "~" of a new "~1" from being escaped a
    // second time.
    std::string token;
    for (char c : key) token += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return token;
}

// Calls visit(path, pointer, text) for every string below `json`: `path` names it for messages
// ("russian.ui.floor"), `pointer` is its JSON pointer below the table's root ("/ui/floor").
template <typename Visit>
void EachString(const ordered_json& json, const std::string& path, const std::string& pointer, Visit&& visit) {
    // Goes down through objects and arrays and lets both names grow together: for {"ui": {"a":
    // ["x"]}} the text "x" is visited with a path ending in ".ui.a[0]" and a pointer ending in
    // "/ui/a/0". Numbers, booleans and null are passed over, so a table that did not parse gives
    // no visits. `visit` is handed on by name and not forwarded, since it is called many times.
    if (json.is_string()) {
        visit(path, pointer, json.get<std::string>());
    } else if (json.is_object()) {
        for (const auto& item : json.items())
            EachString(item.value(), path + "." + item.key(), pointer + "/" + PointerToken(item.key()), visit);
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i)
            EachString(json[i], path + "[" + std::to_string(i) + "]", pointer + "/" + std::to_string(i), visit);
    }
}

// The tags are sorted because a translation may put its words, and so its tags, in another order.
// Repeats are kept: a text with "<b>" twice differs from one that has it once.
std::vector<std::string> Tags(const std::string& text) {
    static const std::regex tag("<[^<>]*>");
    std::vector<std::string> tags;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) tags.push_back(it->str());
    std::sort(tags.begin(), tags.end());
    return tags;
}

// Returns the numbers as a set, so a translation may repeat a placeholder or change the order:
// "{0} of {1}, {0}" gives 0 and 1. A form such as "{0:N}" does not match, and its braces are then
// found by the WithoutMarkup check.
std::set<int> Placeholders(const std::string& text) {
    static const std::regex placeholder("\\{([0-9]+)\\}");
    std::set<int> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(std::stoi((*it)[1].str()));
    return found;
}

// The text with its tags and placeholders taken out: any '<', '>', '{' or '}' left is broken markup.
std::string WithoutMarkup(const std::string& text) {
    // For "<b>{0}</b" the opening tag and the placeholder go and "</b" stays, which shows the
    // unclosed tag.
    static const std::regex markup("<[^<>]*>|\\{[0-9]+\\}");
    return std::regex_replace(text, markup, "");
}

// Writes a set for the messages: 0 and 2 become "{ 0 2 }", the empty set "{ }".
std::string Show(const std::set<int>& numbers) {
    std::string text = "{";
    for (int n : numbers) text += " " + std::to_string(n);
    return text + " }";
}

// Decodes UTF-8; false on a malformed sequence.
bool CodePoints(const std::string& text, std::vector<uint32_t>& out) {
    // Handles one sequence per turn and moves on by its length. On a false result `out` still
    // holds the characters decoded before the bad place, so the caller must not use it.
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 110 means 2 bytes, 1110 means 3, 11110
        // means 4. A byte that cannot start a sequence, such as a continuation byte, gives 0 and
        // is refused, as is a sequence cut off by the end of the text.
        const size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The mask drops the length bits of the first byte: 0x1F remains for 2 bytes, 0x0F for 3,
        // 0x07 for 4. The following bytes add 6 bits each. For C3 A9 the first byte gives 3, and 3
        // shifted by 6 with 0x29 added is E9, the letter é.
        uint32_t cp = length == 1 ? byte : byte & (0x7Fu >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += length;
    }
    return true;
}

// Characters the interface font (DejaVu Sans) draws and the tables may use: Latin with its
// supplement and Extended-A, Cyrillic, and the general punctuation of dashes, quotes and ellipsis.
bool FontDraws(uint32_t cp) {
    // A line break is the one control character allowed; a tab is not. The dash U+2014 lies in the
    // last range and passes, while the euro sign U+20AC lies beyond it and is reported.
    return cp == '\n' || (cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0x17F) || (cp >= 0x400 && cp <= 0x4FF) ||
           (cp >= 0x2010 && cp <= 0x2026);
}

// ---------------------------------------------------------------------------------------------
// Keys that game code asks for, found at the call sites of the localization lookups.

struct Lookups {
    // The first four sets hold keys of the table fields of the same names. `caseTables` holds
    // names of sub-tables of "cases", because their keys are not literals the scan collects.
    std::set<std::string> ui, plurals, layouts, tiers, caseTables;
};

// The names under which a source reaches the localization component: the usual member and field
// names, and every variable, parameter or function it declares as a Localization reference or
// pointer ("const Localization& l = Table();" gives "l" and "Table").
std::set<std::string> LocalizationNames(const std::string& source) {
    // The "&" or "*" must follow the type name directly, so "LocalizationHelper&" does not match.
    // Qualifiers before the declared name are skipped, which makes "Localization&
    // LocalizationHelper::Table()" give "Table". The search runs over the whole source before any
    // lookup is scanned, so a declaration may stand below its use.
    static const std::regex declared("\\bLocalization\\s*(?:const\\s*)?[&*]\\s*(?:const\\s*)?(?:\\w+::)*(\\w+)");
    std::set<std::string> names = {"localization", "localization_", "_localization", "lang", "lang_", "_lang"};
    for (std::sregex_iterator it(source.begin(), source.end(), declared), end; it != end; ++it) names.insert((*it)[1].str());
    return names;
}

// Scans one source text: the indexer on any of the source's names for the localization component
// (l["key"], (*Controller::localization)["key"], Table()["key"], loc->operator[]("key"), every literal
// of l[cond ? "a" : "b"]), GetText("key"), and the literal first arguments of Plural (and the phrase
// builders' Pl), GetLayout, GetTier and Case.
void ScanSource(const std::string& source, Lookups& found) {
    // Joins the names into one regex alternative, such as "lang|localization". They consist of
    // word characters and need no escaping.
    std::string alternatives;
    for (const std::string& name : LocalizationNames(source)) alternatives += (alternatives.empty() ? "" : "|") + name;
    // Built anew for each source, since the names differ. The character before a name must not
    // belong to an identifier, or the "l" at the end of `all["tiers"]` would count as a lookup.
    // Next come an optional "()" for a function, an optional ")" for a dereference in brackets,
    // and then "[" or a spelled-out operator[]. The group takes what follows, up to the next "]"
    // or ")".
    const std::regex indexer("(?:^|[^A-Za-z0-9_])(?:" + alternatives +
                             ")\\s*(?:\\(\\s*\\))?\\s*\\)?\\s*(?:(?:->|\\.)\\s*operator\\s*\\[\\s*\\]\\s*\\(|\\[)([^\\])]*)");
    static const std::regex literal("\"([^\"\\\\]+)\"");
    static const std::regex getText("\\bGetText\\s*\\(\\s*\"([^\"\\\\]+)\"");
    // Pairs each pattern with a pointer to the set its keys go into, so a new kind of lookup with
    // a literal first argument needs one more line here and no new loop.
    static const std::vector<std::pair<std::regex, std::set<std::string> Lookups::*>> calls = {
        {std::regex("\\b(?:Plural|Pl)\\s*\\(\\s*\"([^\"\\\\]+)\""), &Lookups::plurals},
        {std::regex("\\bGetLayout\\s*\\(\\s*\"([^\"\\\\]+)\""), &Lookups::layouts},
        {std::regex("\\bGetTier\\s*\\(\\s*\"([^\"\\\\]+)\""), &Lookups::tiers},
        {std::regex("\\bCase\\s*\\(\\s*\"([^\"\\\\]+)\""), &Lookups::caseTables},
    };
    std::istringstream lines(source);
    // The patterns see one line at a time, so a lookup is found when its call and its literal
    // share a line. Lines that start with "//" are left out, because a key named in a comment is
    // not asked for.
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 2, "//") == 0) continue;
        auto collect = [&line](const std::regex& pattern, std::set<std::string>& into) {
            for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                into.insert((*it)[1].str());
        };
        // Works in two steps because one index can hold several literals: `l[plural ?
        // "reached_plural" : "reached"]` must give both keys. An index held in a variable has no
        // literal and adds nothing.
        for (std::sregex_iterator it(line.begin(), line.end(), indexer), end; it != end; ++it) {
            const std::string inside = (*it)[1].str();
            for (std::sregex_iterator lit(inside.begin(), inside.end(), literal), none; lit != none; ++lit)
                found.ui.insert((*lit)[1].str());
        }
        // GetText keys are looked for in the "ui" field, so they join those of the indexer.
        collect(getText, found.ui);
        for (const auto& [pattern, member] : calls) collect(pattern, found.*member);
    }
}

// Gathers the lookups of all .cpp and .h files below `game` into one result, so a key asked for in
// several places is checked once. The directory iterator throws if the folder does not exist,
// which fails the test instead of leaving it with no keys to check.
Lookups ScanGameCode() {
    Lookups found;
    for (const auto& entry : fs::recursive_directory_iterator(ROOT + "/game")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) ScanSource(ReadFile(entry.path().string()), found);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------

TEST(LocalizationTables, EveryTableParsesAndHoldsEveryFieldWithItsJsonType) {
    // The fields that must be JSON arrays; the other names in FIELDS must be objects.
    const std::set<std::string> arrays = {"descriptions", "types", "types_short", "ranks"};
    std::vector<std::string> faults;
    for (const Language& lang : Languages()) {
        std::string error;
        // Parses the files again and does not use Tables(), which keeps no error texts. This test
        // is the one that tells why a table did not parse.
        const ordered_json json = ParseFile(ROOT + "/assets/data/Localizations/" + lang.file + ".json", error);
        if (!error.empty()) {
            faults.push_back(error);
            continue;
        }
        if (!json.is_object()) {
            faults.push_back(lang.file + ": the root is not an object");
            continue;
        }
        for (const std::string& field : FIELDS) {
            if (!json.contains(field)) faults.push_back(lang.file + ": field \"" + field + "\" is missing");
            else if (arrays.count(field) ? !json[field].is_array() : !json[field].is_object())
                faults.push_back(lang.file + ": field \"" + field + "\" has the wrong JSON type");
        }
        // The other direction of the check above: a misspelled field is reported here as unknown
        // and above as missing.
        for (const std::string& key : Keys(json))
            if (std::find(FIELDS.begin(), FIELDS.end(), key) == FIELDS.end())
                faults.push_back(lang.file + ": \"" + key + "\" is no field of the table and is never read");
        // Phrases are put together from these texts, so a space at either end would add to the one
        // of the phrase. A line break at the end is reported too, one at the start is allowed.
        EachString(json, lang.file, "", [&](const std::string& path, const std::string&, const std::string& text) {
            if (text.empty()) faults.push_back(path + " is empty");
            else if (text.front() == ' ' || text.back() == ' ' || text.back() == '\n')
                faults.push_back(path + ": space at the start or end doubles the spaces of the phrases");
        });
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTables, EveryTableHasTheEnglishKeysAndNoOthers) {
    const std::vector<std::string> objects = {"layouts", "milestone_name", "milestone_description",
        "characters_name", "characters_description", "ui"};
    const std::vector<std::string> lists = {"descriptions", "types", "types_short", "ranks"};
    const ordered_json& en = English();
    std::vector<std::string> faults;
    // Starts at 1 because the table at 0 is the English one that the others are compared with.
    for (size_t i = 1; i < Tables().size(); ++i) {
        const Table& t = Tables()[i];
        if (!t.json.is_object()) continue;
        // `value` gives null for a field the table lacks, and null has no keys. The missing field
        // is then reported key by key and nothing throws.
        for (const std::string& field : objects) CompareKeys(t.file + "." + field, t.json.value(field, ordered_json()), en[field], faults);
        CompareKeys(t.file + ".tiers", t.json.value("tiers", ordered_json()), en["tiers"], faults);
        // Tiers are nested one level deeper, by location and then by tier. The names are compared
        // just for locations the table has, so a missing location is told once by the call above
        // and not again for each tier.
        for (const std::string& location : Keys(en["tiers"]))
            if (t.json.contains("tiers") && t.json["tiers"].contains(location))
                CompareKeys(t.file + ".tiers." + location, t.json["tiers"][location], en["tiers"][location], faults);
        // These lists have no keys to compare, so their lengths must agree. Which entry belongs to
        // which floor type or rank is given by position alone.
        for (const std::string& field : lists)
            if (t.json.value(field, ordered_json()).size() != en[field].size())
                faults.push_back(t.file + "." + field + ": " + std::to_string(t.json.value(field, ordered_json()).size()) +
                                 " entries, the English table has " + std::to_string(en[field].size()));
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTables, PluralArraysHoldOneFormPerPluralClassOfTheirLanguage) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < Tables().size(); ++i) {
        const Language& lang = Languages()[i];
        // A missing "plurals" field counts as an empty object. That is right for a language
        // without plurals and gives one fault per English key for the others.
        const ordered_json plurals = Tables()[i].json.value("plurals", ordered_json::object());
        if (lang.pluralForms == 0) {
            if (!plurals.empty()) faults.push_back(lang.file + ".plurals: the language has no plural forms; keep it empty");
            continue;
        }
        CompareKeys(lang.file + ".plurals", plurals, English()["plurals"], faults);
        // The number of forms is set by the language and not by the English table: Russian needs 3
        // for a key where English has 2, so comparing the two arrays would be wrong.
        for (const auto& [key, forms] : plurals.items())
            if (!forms.is_array() || forms.size() != lang.pluralForms)
                faults.push_back(lang.file + ".plurals." + key + ": " + std::to_string(forms.size()) + " forms, the language's rule needs " +
                                 std::to_string(lang.pluralForms));
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// The keys a case sub-table must hold: milestone ids, floor-type indexes or tier names.
std::set<std::string> CaseKeys(const std::string& table) {
    // Ids and indexes are turned into text because JSON keys are strings: eight floor types give
    // "0" to "7". Any name not listed here falls to the tier branch, which joins the ordered tiers
    // with the keys of "tiers" and so includes "bonus". Other tests call this with "earth" just to
    // get that list of tiers.
    std::set<std::string> keys;
    if (table == "types") {
        for (size_t i = 0; i < GameData("layouts")["order"].size(); ++i) keys.insert(std::to_string(i));
    } else if (table == "milestones" || table == "reached" || table == "reached_milestones") {
        for (int id : MILESTONE_IDS) keys.insert(std::to_string(id));
    } else {
        for (const auto& tier : GameData("palettes")["order"]) keys.insert(tier.get<std::string>());
        for (const std::string& tier : Keys(GameData("palettes")["tiers"])) keys.insert(tier);
    }
    return keys;
}

TEST(LocalizationTables, CaseTablesHoldEveryFormTheirLanguagesPhrasesRead) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < Tables().size(); ++i) {
        const Language& lang = Languages()[i];
        const ordered_json cases = Tables()[i].json.value("cases", ordered_json::object());
        for (const std::string& table : lang.caseTables) {
            if (!cases.contains(table)) {
                faults.push_back(lang.file + ".cases: sub-table \"" + table + "\" is missing");
                continue;
            }
            for (const std::string& key : CaseKeys(table))
                if (!cases[table].contains(key)) faults.push_back(lang.file + ".cases." + table + ": \"" + key + "\" is missing");
        }
        // Looks the other way: a sub-table that is not in the language's `caseTables` is reported.
        // When a language's phrases begin to read a new one, Languages() must be changed along
        // with the table.
        for (const std::string& table : Keys(cases))
            if (std::find(lang.caseTables.begin(), lang.caseTables.end(), table) == lang.caseTables.end())
                faults.push_back(lang.file + ".cases." + table + ": the language's phrases never read it");
        // The level controller names the tier case table by the location's tier key; both names must agree.
        for (const auto& [place, key] : {std::pair{"earth", "tiers_earth"}, std::pair{"moon", "tiers_moon"}})
            if (cases.contains(place) && cases.contains(key) && cases[place] != cases[key])
                faults.push_back(lang.file + ".cases: \"" + place + "\" and \"" + key + "\" differ");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTables, TextsKeepTheEnglishTagsAndPlaceholders) {
    const ordered_json& en = English();
    std::vector<std::string> faults;
    for (size_t i = 0; i < Tables().size(); ++i) {
        const Language& lang = Languages()[i];
        const ordered_json& json = Tables()[i].json;
        if (!json.is_object()) continue;
        for (const auto& [field, value] : json.items()) {
            // Plural and case forms are words set into phrases: they carry no markup of their own.
            const bool words = field == "plurals" || field == "cases";
            EachString(value, lang.file + "." + field, "/" + field,
                [&](const std::string& path, const std::string& pointer, const std::string& text) {
                // English goes through this loop as well. Comparing it with itself finds nothing,
                // but its broken markup, its word forms and its "floors_until" placeholders are
                // still checked.
                const std::string rest = WithoutMarkup(text);
                if (rest.find_first_of("<>{}") != std::string::npos) faults.push_back(path + ": broken tag or placeholder in \"" + text + "\"");
                if (words) {
                    if (!Tags(text).empty() || !Placeholders(text).empty()) faults.push_back(path + ": a word form holds markup");
                    return;
                }
                // The pointer leads to the same place in the English table, also inside lists, as
                // with "/ranks/3". It is parsed back into steps here, which is why EachString
                // escapes the keys.
                const ordered_json::json_pointer ptr(pointer);
                if (!en.contains(ptr) || !en[ptr].is_string()) return;  // reported by the key test
                const std::string english = en[ptr].get<std::string>();
                if (Tags(text) != Tags(english)) faults.push_back(path + ": tags differ from the English \"" + english + "\"");
                // "floors_until" is the exception to the English rule, as its phrase is filled
                // with other values in some languages. Spanish must hold placeholders 0 to 3 where
                // English has 0 to 2, so the set comes from Languages().
                const std::set<int> want = path == lang.file + ".ui.floors_until" ? lang.floorsUntil : Placeholders(english);
                if (Placeholders(text) != want)
                    faults.push_back(path + ": placeholders " + Show(Placeholders(text)) + ", the phrase fills " + Show(want));
            });
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTables, EveryCharacterIsOneTheInterfaceFontDraws) {
    std::vector<std::string> faults;
    for (const Table& t : Tables())
        EachString(t.json, t.file, "", [&](const std::string& path, const std::string&, const std::string& text) {
            std::vector<uint32_t> cps;
            if (!CodePoints(text, cps)) {
                faults.push_back(path + ": malformed UTF-8");
                return;
            }
            for (uint32_t cp : cps)
                if (!FontDraws(cp)) {
                    // Shows the code point in upper-case hex, so the euro sign would read U+20AC.
                    // The path alone would not help with a character that looks like an allowed
                    // one.
                    std::ostringstream hex;
                    hex << std::hex << std::uppercase << cp;
                    faults.push_back(path + ": character U+" + hex.str() + " is outside the font's ranges");
                }
        });
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationTables, EveryGameDataNameHasItsTexts) {
    // Collects layout names from all the places the game data has them: "hall", the lists of the
    // types, the bonus floors and the characters' own floors. The set drops the names that occur
    // in more than one of them.
    std::set<std::string> layouts = {"hall"};
    for (const auto& [type, names] : GameData("layouts")["types"].items())
        for (const auto& name : names) layouts.insert(name.get<std::string>());
    for (const auto& floor : GameData("bonus_floors")["floors"]) layouts.insert(floor["layout"].get<std::string>());
    const std::set<std::string> characters = Keys(GameData("characters")["characters"]);
    for (const auto& [name, info] : GameData("characters")["characters"].items())
        if (info.contains("layout")) layouts.insert(info["layout"]["layout"].get<std::string>());
    const std::set<std::string> tiers = CaseKeys("earth");
    const size_t typeCount = GameData("layouts")["order"].size();

    std::vector<std::string> faults;
    for (const Table& t : Tables()) {
        if (!t.json.is_object()) continue;
        // Reports a missing field once for each key that should be in it, so a table without the
        // field does not stop the check.
        const auto need = [&](const std::string& field, const std::set<std::string>& keys, const std::string& what) {
            for (const std::string& key : keys)
                if (!t.json.contains(field) || !t.json[field].contains(key))
                    faults.push_back(t.file + "." + field + ": no text for " + what + " \"" + key + "\"");
        };
        need("layouts", layouts, "layout");
        need("characters_name", characters, "character");
        need("characters_description", characters, "character");
        for (const std::string location : {"earth", "moon"}) {
            if (!t.json.contains("tiers") || !t.json["tiers"].contains(location)) {
                faults.push_back(t.file + ".tiers: no tier names for location \"" + location + "\"");
                continue;
            }
            for (const std::string& tier : tiers)
                if (!t.json["tiers"][location].contains(tier))
                    faults.push_back(t.file + ".tiers." + location + ": no name for tier \"" + tier + "\"");
        }
        // These lists are read by the floor type's index, so their length must be the number of
        // types in the game data. The key test compares with the English table, which could itself
        // be out of step after a type is added.
        for (const std::string field : {"types", "types_short", "descriptions"})
            if (t.json.value(field, ordered_json()).size() != typeCount)
                faults.push_back(t.file + "." + field + ": the game data has " + std::to_string(typeCount) + " floor types");
        // Milestone ids go into `named` alone, landmark ids into both sets, so a milestone without
        // a description is not a fault.
        std::set<std::string> named, described;
        for (int id : MILESTONE_IDS) named.insert(std::to_string(id));
        for (int id : LANDMARK_IDS) named.insert(std::to_string(id)), described.insert(std::to_string(id));
        need("milestone_name", named, "milestone or landmark");
        need("milestone_description", described, "landmark");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(LocalizationKeyScan, FindsTheKeysOfEveryKindOfLookupCall) {
    // One line for each form of lookup that ScanSource must know. The first two lines declare
    // `Table` and `l`, without which the later uses of these names would not be found. The last
    // two must give nothing: one is a comment, and in the other `data` and `all` are not
    // localization names, though `all` ends in "l". Add a line here when a pattern is added or
    // changed.
    const std::string source =
        "const Localization& LocalizationHelper::Table() { return *Controller::localization; }\n"
        "    const Localization& l = Table();\n"
        "    toast->SetText((*Controller::localization)[\"not_enough_coins\"]);\n"
        "    title = lang[\"save_the_cat\"] + l[\"take\"] + Table()[\"effect\"];\n"
        "    text = l[plural ? \"reached_plural\" : \"reached\"];\n"
        "    auto x = localization->operator[](\"claim\");\n"
        "    auto y = GetText(\"so_close\");\n"
        "    const auto& forms = l.Plural(\"floor\") + Pl(\"left\", n);\n"
        "    sb += l.GetLayout(\"hall\") + l.GetTier(\"bonus\") + l.Case(\"milestones\", id);\n"
        "    // l[\"only_in_a_comment\"]\n"
        "    const auto& name = data[\"layouts\"] + all[\"tiers\"];\n";
    Lookups found;
    ScanSource(source, found);
    EXPECT_EQ(found.ui, (std::set<std::string>{"not_enough_coins", "save_the_cat", "take", "effect", "reached_plural",
                            "reached", "claim", "so_close"}));
    EXPECT_EQ(found.plurals, (std::set<std::string>{"floor", "left"}));
    EXPECT_EQ(found.layouts, std::set<std::string>{"hall"});
    EXPECT_EQ(found.tiers, std::set<std::string>{"bonus"});
    EXPECT_EQ(found.caseTables, std::set<std::string>{"milestones"});
}

TEST(LocalizationTables, EveryKeyTheGameCodeAsksForIsInTheTables) {
    const Lookups asked = ScanGameCode();
    std::vector<std::string> faults;
    for (size_t i = 0; i < Tables().size(); ++i) {
        const Language& lang = Languages()[i];
        const ordered_json& json = Tables()[i].json;
        if (!json.is_object()) continue;
        const auto need = [&](const std::set<std::string>& keys, const ordered_json& in, const std::string& where) {
            for (const std::string& key : keys)
                if (!in.contains(key)) faults.push_back(lang.file + "." + where + ": \"" + key + "\" is asked for by game code");
        };
        need(asked.ui, json.value("ui", ordered_json::object()), "ui");
        need(asked.layouts, json.value("layouts", ordered_json::object()), "layouts");
        // A language without plural forms keeps "plurals" empty, so the keys the code asks for are
        // not demanded of it.
        if (lang.pluralForms > 0) need(asked.plurals, json.value("plurals", ordered_json::object()), "plurals");
        const ordered_json tiers = json.value("tiers", ordered_json::object());
        // A tier name asked for in code must be there for each location the table has, since the
        // call does not say which location is meant.
        for (const auto& [location, names] : tiers.items()) need(asked.tiers, names, "tiers." + location);
    }
    // A case table is read only in the languages that need it, but some language must hold it.
    for (const std::string& table : asked.caseTables) {
        const bool held = std::any_of(Languages().begin(), Languages().end(), [&](const Language& lang) {
            return std::find(lang.caseTables.begin(), lang.caseTables.end(), table) != lang.caseTables.end();
        });
        if (!held) faults.push_back("cases: game code reads sub-table \"" + table + "\", which no language has");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// ---------------------------------------------------------------------------------------------
// Every table through the game's own loader and phrase builders, for every milestone, landmark,
// tier of both locations, floor type, layout and character and for counts of every plural class.

// The faults of the phrase test, each told once with the first phrase that met it.
struct PhraseFaults {
    std::map<std::string, std::string> firstSeen;  // fault -> phrase

    // The fault is the key and `emplace` keeps the entry that is already there. One missing word
    // that breaks hundreds of phrases is therefore told once, with the first phrase that met it.
    void Add(const std::string& phrase, const std::string& fault) { firstSeen.emplace(fault, phrase); }
    std::vector<std::string> All() const {
        std::vector<std::string> all;
        for (const auto& [fault, phrase] : firstSeen) all.push_back(phrase + ": " + fault);
        return all;
    }
};

// Builds one phrase; a lookup the table cannot answer, or a placeholder left unfilled, is a fault.
template <typename Build>
void Phrase(const std::string& where, PhraseFaults& faults, Build&& build) {
    // The exception is caught for each phrase, so the loops of the test go on after a failed
    // lookup and find the other faults of the table.
    try {
        const std::string text = build();
        if (text.empty()) faults.Add(where, "empty phrase");
        if (!Placeholders(text).empty()) faults.Add(where, "unfilled placeholder in \"" + text + "\"");
    } catch (const std::exception& e) {
        faults.Add(where, e.what());
    }
}

// Points the game's global localization at a table for the length of a scope. It must be declared
// after the Localization it is given: locals are destroyed in reverse order, so the pointer is
// cleared before its object goes. The destructor also puts the language back to English, so that
// tests run later do not inherit the last one, and it runs as well when the loop skips a table
// with `continue`.
struct ScopedTable {
    explicit ScopedTable(game::Localization& localization) { game::Controller::localization = &localization; }
    ~ScopedTable() {
        game::Controller::localization = nullptr;
        game::LocalizationHelper::language = game::Localization::Lang::ENGLISH;
    }
};

TEST(LocalizationTables, EveryTableLoadsAndBuildsEveryPhraseTheGameShows) {
    using game::LocalizationHelper;
    // Kept as a vector in the order of the game data, because GetTierName below takes a position.
    // It must outlive the loop, as `tierSource` refers to it.
    std::vector<std::string> tiers;
    for (const auto& tier : GameData("palettes")["order"]) tiers.push_back(tier.get<std::string>());
    std::set<std::string> layouts = {"hall"};
    for (const auto& [type, names] : GameData("layouts")["types"].items())
        for (const auto& name : names) layouts.insert(name.get<std::string>());
    for (const auto& floor : GameData("bonus_floors")["floors"]) layouts.insert(floor["layout"].get<std::string>());
    const int typeCount = static_cast<int>(GameData("layouts")["order"].size());
    // Covers the plural classes of the Slavic rules, where the last two digits decide. In Russian
    // 1, 21 and 101 take the first form, 2, 4 and 22 the second, and 0, 5, 11, 12, 25, 112 and
    // 1000 the third. The numbers 11, 12 and 112 are there because they break the rule of the last
    // digit.
    const std::vector<int> counts = {0, 1, 2, 4, 5, 11, 12, 21, 22, 25, 101, 112, 1000};

    PhraseFaults faults;
    for (size_t i = 0; i < Tables().size(); ++i) {
        const std::string& file = Languages()[i].file;
        game::Localization localization;
        ScopedTable scope(localization);
        try {
            // The index is used as the language, which holds just as long as Languages() follows
            // the order of the enum. If the loader refuses the table its phrases are skipped,
            // since they would all fail for that one reason.
            localization.LoadTable(static_cast<game::Localization::Lang>(i), Tables()[i].json);
        } catch (const std::exception& e) {
            faults.Add(file, std::string("the loader refuses the table: ") + e.what());
            continue;
        }
        // Set before any phrase is built, so that the tier names can be resolved without the
        // game's own data being loaded.
        localization.tierSource = [&tiers] { return tiers; };
        for (int n : counts) {
            const std::string count = file + " (" + std::to_string(n) + ")";
            Phrase(count + " floor built", faults, [&] { return LocalizationHelper::GetFloorIsBuiltPhrase(n); });
            Phrase(count + " landmark floors left", faults, [&] { return LocalizationHelper::GetLandmarkFloorsLeftText(n); });
            Phrase(count + " floors count", faults, [&] { return LocalizationHelper::GetFloorsCountText(n); });
            for (int id : MILESTONE_IDS) {
                const std::string m = count + " milestone " + std::to_string(id);
                Phrase(m + " floors left", faults, [&] { return LocalizationHelper::GetMilestoneFloorsLeftText(n, id); });
                Phrase(m + " reminder", faults, [&] { return LocalizationHelper::GetLeftUntilMilestonePhrase(n, id); });
            }
        }
        for (int id : MILESTONE_IDS)
            Phrase(file + " milestone " + std::to_string(id) + " reached", faults,
                [&] { return LocalizationHelper::GetMilestoneReachedPhrase(id); });
        for (int id : LANDMARK_IDS)
            Phrase(file + " landmark " + std::to_string(id), faults,
                [&] { return localization.GetMilestoneName(id) + localization.GetMilestoneDescription(id); });
        for (int type = 0; type < typeCount; ++type)
            Phrase(file + " type " + std::to_string(type), faults, [&] {
                return LocalizationHelper::GetTypeNameBeforeIsNowPhrase(type, "#CD49FF") + localization.GetDescription(type) +
                       localization.GetTypeName(type, true);
            });
        for (const std::string location : {"earth", "moon"}) {
            // The location has to be set before the lookups below, because the tables hold
            // separate tier names for earth and moon.
            localization.SetLocation(location);
            // Here tiers go by name and include "bonus"; the loop over positions further down
            // covers just those in `order`. The second argument of the phrase calls, "tiers_earth"
            // or "tiers_moon", is the name of a sub-table of "cases".
            for (const std::string& tier : CaseKeys("earth")) {
                const std::string where = file + " " + location + " tier " + tier;
                Phrase(where + " evolve", faults, [&] { return LocalizationHelper::GetTypeTierPhrase(tier, "tiers_" + location); });
                for (const std::string& layout : layouts)
                    Phrase(where + " layout " + layout, faults,
                        [&] { return LocalizationHelper::GetFloorTierPhrase(tier, "tiers_" + location, layout); });
            }
            for (size_t tier = 0; tier < tiers.size(); ++tier)
                Phrase(file + " " + location + " tier name " + std::to_string(tier), faults,
                    [&] { return localization.GetTierName(static_cast<int>(tier)); });
        }
        for (const auto& floor : GameData("bonus_floors")["floors"])
            Phrase(file + " bonus floor " + floor["layout"].get<std::string>(), faults, [&] {
                // The lambda returns by value, so the text is copied out before this local string
                // is gone.
                std::string sb;
                return LocalizationHelper::GetBonusFloorPhrase(sb, floor["layout"].get<std::string>());
            });
        for (const auto& [name, data] : GameData("characters")["characters"].items()) {
            // Filled by hand from the JSON and the table under test, with the name, floor, boost
            // and texts set here. The localized name and description must be taken again for each
            // table, so the object is built inside the loop over the languages.
            game::CharacterInfo info;
            info.name = name;
            info.floor = data["floor"].get<int>();
            info.bonus = static_cast<game::CharacterBoost>(data["bonus"].get<int>());
            info.displayedName = localization.GetCharacterDisplayedName(name);
            info.description = localization.GetCharacterDescription(name);
            for (int level : {0, 1, 3})
                Phrase(file + " character " + name + " level " + std::to_string(level), faults, [&] {
                    return LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(info, level) +
                           LocalizationHelper::GetCharacterShortLevelPhrase(level);
                });
        }
    }
    EXPECT_TRUE(faults.firstSeen.empty()) << Join(faults.All());
}

}  // namespace
