/*
 * Picks the game's language from the system language, loads that language's JSON table and answers
 * text lookups from it. Init turns the system language into an English name and the name into a
 * table, then hands the loaded JSON to LoadTable, which fills map_ through TableReader and
 * refreshes the cached words. Lookups read map_, so a table must be loaded first. Tier names by
 * index come from a separate cache, tiers_, which joins the game data's tier order with the
 * sub-table for location_.
 */
#include "game/foundation/Localization.h"

#include <array>
#include <utility>

#include "engine/core/Resources.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/ResourcesController.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

struct LangInfo {
    Localization::Lang lang;
    const char* name;
    const char* file;
};

// FileName and LangName index this directly by the enum value, so the rows must stay in the order
// of Localization::Lang: POLISH is 4 and must be row 4, counting from 0.
constexpr std::array<LangInfo, 9> LANGS{{
    {Localization::Lang::ENGLISH, "ENGLISH", "english"},
    {Localization::Lang::RUSSIAN, "RUSSIAN", "russian"},
    {Localization::Lang::SPANISH, "SPANISH", "spanish"},
    {Localization::Lang::UKRAINIAN, "UKRAINIAN", "ukrainian"},
    {Localization::Lang::POLISH, "POLISH", "polish"},
    {Localization::Lang::FRENCH, "FRENCH", "french"},
    {Localization::Lang::INDONESIAN, "INDONESIAN", "indonesian"},
    {Localization::Lang::ITALIAN, "ITALIAN", "italian"},
    {Localization::Lang::PORTUGESE, "PORTUGESE", "portugese"},
}};

// System languages by code and English name, with the table each one reads.
struct SystemLang {
    const char* code;
    const char* name;
    Localization::Lang lang;
};

// LanguageName searches this by code and LanguageFor by name, and both take the first match. Rows
// may share a table: "be" gives "Belarusian", which reads the RUSSIAN table.
constexpr std::array<SystemLang, 11> SYSTEM_LANGS{{
    {"en", "English", Localization::Lang::ENGLISH},
    {"ru", "Russian", Localization::Lang::RUSSIAN},
    {"be", "Belarusian", Localization::Lang::RUSSIAN},
    {"es", "Spanish", Localization::Lang::SPANISH},
    {"uk", "Ukrainian", Localization::Lang::UKRAINIAN},
    {"pl", "Polish", Localization::Lang::POLISH},
    {"fr", "French", Localization::Lang::FRENCH},
    {"id", "Indonesian", Localization::Lang::INDONESIAN},
    {"in", "Indonesian", Localization::Lang::INDONESIAN},  // the older ISO code Android still gives
    {"it", "Italian", Localization::Lang::ITALIAN},
    {"pt", "Portuguese", Localization::Lang::PORTUGESE},
}};

// Reads one table's JSON into the map, naming the file and entry of anything of the wrong kind.
class TableReader {
public:
    // Keeps only a reference to the table, so the JSON must outlive the reader. A root that is not
    // an object fails here, before a field is looked up.
    TableReader(const Json& table, std::string file) : table_(table), file_(std::move(file)) {
        if (!table_.is_object()) Fail("root", "is not an object");
    }

    [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const {
        throw LocalizationError("Localizations/" + file_ + ": " + entry + ": " + problem);
    }

    // Returns null both for an absent key and for an explicit JSON null, so the Read methods leave
    // their output as it was in either case.
    const Json* Field(const char* key) const {
        auto found = table_.find(key);
        return found == table_.end() || found->is_null() ? nullptr : &*found;
    }

    std::string Text(const Json& value, const std::string& entry) const {
        if (!value.is_string()) Fail(entry, "is not a string");
        return value.get<std::string>();
    }

    std::vector<std::string> List(const Json& value, const std::string& entry) const {
        if (!value.is_array()) Fail(entry, "is not an array");
        std::vector<std::string> list;
        for (std::size_t i = 0; i < value.size(); ++i) {
            list.push_back(Text(value[i], entry + "[" + std::to_string(i) + "]"));
        }
        return list;
    }

    StringsMap::Texts Texts(const Json& value, const std::string& entry) const {
        if (!value.is_object()) Fail(entry, "is not an object");
        StringsMap::Texts texts;
        for (const auto& [key, text] : value.items()) texts.emplace(key, Text(text, entry + "." + key));
        return texts;
    }

    void ReadList(const char* key, std::vector<std::string>& out) const {
        if (const Json* value = Field(key)) out = List(*value, key);
    }

    void ReadTexts(const char* key, StringsMap::Texts& out) const {
        if (const Json* value = Field(key)) out = Texts(*value, key);
    }

    void ReadById(const char* key, std::unordered_map<int, std::string>& out) const {
        const Json* value = Field(key);
        if (!value) return;
        for (const auto& [id, text] : Texts(*value, key)) {
            std::size_t used = 0;
            int number = 0;
            try {
                number = std::stoi(id, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The whole key must be consumed: "12a" parses as 12 but uses 2 of its 3 characters
            // and fails. A key that stoi rejects, or that overflows an int, leaves used at 0; that
            // would equal the size of an empty key, hence the separate empty test.
            if (used != id.size() || id.empty()) Fail(std::string(key) + "." + id, "is not a numeric id");
            out.emplace(number, text);
        }
    }

    // readOne converts one entry and receives its dotted path, such as plurals.floor, for error
    // messages. LoadTable can so use the same walk for lists of plural forms and for tables of
    // cases.
    template <class Value, class ReadOne>
    void ReadNested(const char* key, std::unordered_map<std::string, Value>& out, ReadOne readOne) const {
        const Json* value = Field(key);
        if (!value) return;
        if (!value->is_object()) Fail(key, "is not an object");
        for (const auto& [name, entry] : value->items())
            out.emplace(name, readOne(entry, std::string(key) + "." + name));
    }

private:
    const Json& table_;
    std::string file_;
};

}  // namespace

// Text that is not a listed code, such as "Belarusian" or the name of an unsupported language,
// passes through unchanged, so the platform may supply either form.
std::string Localization::LanguageName(std::string_view systemLanguage) {
    for (const SystemLang& entry : SYSTEM_LANGS) {
        if (systemLanguage == entry.code) return entry.name;
    }
    return std::string(systemLanguage);
}

// Matches the English name only; a bare code such as "ru" would fall through to ENGLISH, which is
// why Init calls LanguageName first.
Localization::Lang Localization::LanguageFor(std::string_view languageName) {
    for (const SystemLang& entry : SYSTEM_LANGS) {
        if (languageName == entry.name) return entry.lang;
    }
    return Lang::ENGLISH;
}

const char* Localization::FileName(Lang lang) {
    return LANGS[static_cast<std::size_t>(lang)].file;
}
const char* Localization::LangName(Lang lang) {
    return LANGS[static_cast<std::size_t>(lang)].name;
}

// For the code "be" the name is "Belarusian" and the table RUSSIAN, so analytics receives both the
// system's language and the one actually shown.
void Localization::Init() {
    if (isInit_) return;
    isInit_ = true;
    Controller::localization = this;
    std::string name = LanguageName(systemLanguage ? systemLanguage() : "English");
    Lang chosen = LanguageFor(name);
    Analytics::SendLang(name, LangName(chosen));
    std::string resource = std::string("Localizations/") + FileName(chosen);
    Json table;
    try {
        table = engine::Resources::LoadJson(resource);
    } catch (const std::exception& error) {
        throw LocalizationError(resource + ": the table cannot be read: " + error.what());
    }
    LoadTable(chosen, table);
}

// Fills a local StringsMap and moves it into map_ only once all sections have been read, so an
// entry of the wrong kind throws with the old texts still in place.
void Localization::LoadTable(Lang lang, const nlohmann::ordered_json& table) {
    TableReader reader(table, FileName(lang));
    StringsMap read;
    reader.ReadTexts("layouts", read.layouts);
    if (const Json* tiers = reader.Field("tiers")) {
        if (!tiers->is_object()) reader.Fail("tiers", "is not an object");
        for (const auto& [locationKey, names] : tiers->items()) {
            read.tiers.emplace(locationKey, reader.Texts(names, "tiers." + locationKey));
        }
    }
    reader.ReadList("descriptions", read.descriptions);
    reader.ReadList("types", read.types);
    reader.ReadList("types_short", read.types_short);
    reader.ReadById("milestone_name", read.milestone_name);
    reader.ReadById("milestone_description", read.milestone_description);
    reader.ReadList("ranks", read.ranks);
    reader.ReadTexts("characters_name", read.characters_name);
    reader.ReadTexts("characters_description", read.characters_description);
    reader.ReadTexts("ui", read.ui);
    reader.ReadNested("plurals", read.plurals, [&reader](const Json& forms, const std::string& entry) {
        return reader.List(forms, entry);
    });
    reader.ReadNested("cases", read.cases, [&reader](const Json& forms, const std::string& entry) {
        return reader.Texts(forms, entry);
    });
    map_ = std::move(read);
    // The language is set before the words are looked up, because Missing names the file from it.
    // LocalizationHelper keeps its own copy for plural rules and word order, so both must change
    // together.
    language = lang;
    LocalizationHelper::language = lang;
    // Names built from the previous table are dropped; GetTierName rebuilds them on its next call.
    tiers_.reset();
    std::pair<std::string*, const char*> words[] = {
        {&FLOOR, "floor"},
        {&BETTER_THAN, "better_than"},
        {&IS_NOW, "is_now"},
        {&BUILT, "built"},
        {&UPGRADE, "upgrade"},
        {&EVOLVE, "evolve"},
        {&UNLOCK, "unlock"},
        {&LVL, "lvl"},
        {&LEVEL, "level"},
        {&FREE, "free"},
        {&S, "s"},
        {&BLOCKS_PER_SEC, "blocks_per_sec"},
        {&BUILD, "build"},
        {&MIN, "min"},
        {&CHALLENGE, "challenge"},
        {&TAP_FASTER, "tap_faster"},
        {&YOU_ARE_HERE, "you_are_here"},
        {&COMING_SOON, "coming_soon"},
        {&PLAY, "play"},
        {&NO_THANKS, "no_thanks"},
        {&OK, "ok"},
        {&LOADING, "loading"},
        {&S_SMALL, "s_small"},
        {&M_SMALL, "m_small"},
        {&WATCH, "watch"},
        {&WHY_NOT, "why_not"},
        {&LATER, "later"},
        {&OPEN, "open"},
        {&ACTIVATE, "activate"},
    };
    // The keys are looked up in the new map_, so a table lacking one of these words throws here
    // and not when the word is shown. The callback comes last so that it sees the words filled in.
    for (auto& [field, key] : words) *field = (*this)[key];
    if (onTableRead) onTableRead(*this);
}

void Localization::Missing(const std::string& what) const {
    throw LocalizationError("Localizations/" + std::string(FileName(language)) + ": " + what + " is missing");
}

// The reference points into map_, so it must not be kept across a LoadTable call, which replaces
// the map.
const std::string& Localization::operator[](const std::string& key) const {
    auto found = map_.ui.find(key);
    if (found == map_.ui.end()) Missing("ui key '" + key + "'");
    return found->second;
}

std::string Localization::GetTypeName(int index, bool isShort) const {
    const std::vector<std::string>& names = isShort ? map_.types_short : map_.types;
    if (names.empty()) Missing(isShort ? "types_short" : "types");
    return Extensions::GetSafeFromArray(names, index);
}

const std::string& Localization::GetDescription(int index) const {
    if (index < 0 || index >= static_cast<int>(map_.descriptions.size())) {
        Missing("descriptions[" + std::to_string(index) + "]");
    }
    return map_.descriptions[static_cast<std::size_t>(index)];
}

// Keeps the order and count of the game data's tiers, so an index means the same tier in every
// language. A tier without an entry in the sub-table keeps its game-data name, while a location
// without a sub-table throws. When set, tierSource takes precedence over the resources controller.
std::vector<std::string> Localization::BuildTiers(const std::string& forLocation) const {
    auto sub = map_.tiers.find(forLocation);
    if (sub == map_.tiers.end()) Missing("tiers." + forLocation);
    std::vector<std::string> names;
    if (tierSource) {
        names = tierSource();
    } else if (Controller::resources) {
        names = Controller::resources->GetAllTiers();
    } else {
        throw LocalizationError("Tier names were asked for before the game data was loaded");
    }
    for (std::string& name : names) {
        auto shown = sub->second.find(name);
        if (shown != sub->second.end()) name = shown->second;
    }
    return names;
}

// Builds the list on first use and caches it, so a later change in the tier source shows only
// after SetLocation or LoadTable.
std::string Localization::GetTierName(int index) {
    if (!tiers_) tiers_ = BuildTiers(location_);
    if (tiers_->empty()) throw LocalizationError("The game data has no tiers to name");
    return Extensions::GetSafeFromArray(*tiers_, index);
}

// Builds at once instead of waiting for GetTierName, so the tier source must be ready by now and a
// location without a sub-table throws here.
void Localization::SetLocation(const std::string& newLocation) {
    location_ = newLocation;
    tiers_ = BuildTiers(location_);
}

const std::string& Localization::GetMilestoneName(int id) const {
    auto found = map_.milestone_name.find(id);
    if (found == map_.milestone_name.end()) Missing("milestone_name." + std::to_string(id));
    return found->second;
}

const std::string& Localization::GetMilestoneDescription(int id) const {
    auto found = map_.milestone_description.find(id);
    if (found == map_.milestone_description.end()) Missing("milestone_description." + std::to_string(id));
    return found->second;
}

std::string Localization::GetCharacterDisplayedName(const std::string& name) const {
    return Extensions::GetValue(map_.characters_name, name);
}

std::string Localization::GetCharacterDescription(const std::string& name) const {
    return Extensions::GetValue(map_.characters_description, name);
}

// Searches the sub-table by game-data name, bypassing tiers_, and unlike BuildTiers throws when
// the name has no entry.
const std::string& Localization::GetTier(const std::string& name) const {
    auto sub = map_.tiers.find(location_);
    if (sub == map_.tiers.end()) Missing("tiers." + location_);
    auto found = sub->second.find(name);
    if (found == sub->second.end()) Missing("tiers." + location_ + "." + name);
    return found->second;
}

const std::string& Localization::GetLayout(const std::string& name) const {
    auto found = map_.layouts.find(name);
    if (found == map_.layouts.end()) Missing("layouts." + name);
    return found->second;
}

// The position of a form in the list is its plural class; LocalizationHelper::Pl picks one and
// checks that the list is long enough.
const std::vector<std::string>& Localization::Plural(const std::string& key) const {
    auto found = map_.plurals.find(key);
    if (found == map_.plurals.end()) Missing("plurals." + key);
    return found->second;
}

const std::string& Localization::Case(const std::string& table, const std::string& key) const {
    auto sub = map_.cases.find(table);
    if (sub == map_.cases.end()) Missing("cases." + table);
    auto found = sub->second.find(key);
    if (found == sub->second.end()) Missing("cases." + table + "." + key);
    return found->second;
}

}  // namespace game
