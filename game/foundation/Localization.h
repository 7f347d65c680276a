#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/foundation/StringsMap.h"

namespace game {

// A key the localization table lacks, or a table that cannot be read; the message names both.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's language and its text table. The language is chosen once from the system language;
// the table is read from "Localizations/<file>" and answers every lookup of the game's texts.
class Localization : public engine::Component {
public:
    enum class Lang {
        ENGLISH = 0,
        RUSSIAN,
        SPANISH,
        UKRAINIAN,
        POLISH,
        FRENCH,
        INDONESIAN,
        ITALIAN,
        PORTUGESE
    };

    static constexpr const char* SPACE = " ";
    static constexpr const char* EXCLAMATION = "!";
    static constexpr const char* UPSIDE_EXCLAMATION = "\xC2\xA1";

    // The system language, as an English name ("Belarusian") or a language code ("be"). The
    // application sets it from the platform; it stays "English" when nothing is known.
    static inline std::function<std::string()> systemLanguage;
    // Called once the table is read, so the milestone and landmark tables can take their names.
    static inline std::function<void(const Localization&)> onTableRead;

    // The English name of a system language code ("be" -> "Belarusian"); other text is kept.
    static std::string LanguageName(std::string_view systemLanguage);
    // The language with a table for a system language name; everything unlisted is English.
    static Lang LanguageFor(std::string_view languageName);
    // The table file of a language ("portugese").
    static const char* FileName(Lang lang);
    // The enumeration name ("RUSSIAN").
    static const char* LangName(Lang lang);

    void Awake() override { Init(); }
    // Chooses the language, reports it, registers this component and reads its table; only once.
    void Init();
    // Reads a table given as JSON (Init does it with the chosen language's resource).
    void LoadTable(Lang lang, const nlohmann::ordered_json& table);
    bool IsInit() const { return isInit_; }

    // The interface text of a key; a missing key is an error.
    const std::string& operator[](const std::string& key) const;
    // Floor-type name by index (short form on request); past the end the last name and a number.
    std::string GetTypeName(int index, bool isShort = false) const;
    // Floor-type description; the index must lie in the list.
    const std::string& GetDescription(int index) const;
    // Displayed tier name of the current location; past the end the last name and a number.
    std::string GetTierName(int index);
    // Makes "earth" or "moon" current and rebuilds the displayed tier names.
    void SetLocation(const std::string& newLocation);
    const std::string& Location() const { return location_; }
    const std::string& GetMilestoneName(int id) const;
    const std::string& GetMilestoneDescription(int id) const;
    // Character texts; "" when the table has none.
    std::string GetCharacterDisplayedName(const std::string& name) const;
    std::string GetCharacterDescription(const std::string& name) const;
    // Tier name in the current location's sub-table; a missing name is an error.
    const std::string& GetTier(const std::string& name) const;
    // Displayed layout name; a missing name is an error.
    const std::string& GetLayout(const std::string& name) const;
    // The forms of a plural key; missing is an error.
    const std::vector<std::string>& Plural(const std::string& key) const;
    // Entry `key` of case table `table`; missing is an error.
    const std::string& Case(const std::string& table, const std::string& key) const;
    const StringsMap& Map() const { return map_; }
    Lang language = Lang::ENGLISH;

    // Game-data tier names in tier order; defaults to the game-data loader's.
    std::function<std::vector<std::string>()> tierSource;

    // The cached interface words.
    std::string FLOOR, BETTER_THAN, IS_NOW, BUILT, UPGRADE, EVOLVE, UNLOCK, LVL, LEVEL, FREE, S,
        BLOCKS_PER_SEC, BUILD, MIN, CHALLENGE, TAP_FASTER, YOU_ARE_HERE, COMING_SOON, PLAY, NO_THANKS, OK,
        LOADING, S_SMALL, M_SMALL, WATCH, WHY_NOT, LATER, OPEN, ACTIVATE;

private:
    [[noreturn]] void Missing(const std::string& what) const;
    std::vector<std::string> BuildTiers(const std::string& forLocation) const;

    StringsMap map_;
    std::optional<std::vector<std::string>> tiers_;
    std::string location_ = "earth";
    bool isInit_ = false;
};

}  // namespace game
