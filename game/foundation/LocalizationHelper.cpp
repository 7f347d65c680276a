/*
 * Builds the player-facing phrases whose word order, plural form or noun case differs between
 * languages. The phrase methods take their words from the registered Localization through Table,
 * and many choose the order with a switch on the static language. Counted words go through Pl,
 * which turns the number into a form index with PluralClass. Localization::LoadTable sets that
 * language and fills the cached words, so it must have run before a phrase is asked for.
 */
#include "game/foundation/LocalizationHelper.h"

#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/TextCase.h"

namespace game {

namespace {

using Lang = Localization::Lang;

const std::string SP = Localization::SPACE;
const std::string EXCLAMATION = Localization::EXCLAMATION;
const std::string UPSIDE = Localization::UPSIDE_EXCLAMATION;

bool IsSlavic(Lang lang) {
    return lang == Lang::RUSSIAN || lang == Lang::UKRAINIAN;
}
// For these languages GetTypeTierPhrase takes the tier name from a case table named after the
// tier's location; the others use GetTier, which reads the current location.
bool UsesTierCases(Lang lang) {
    return IsSlavic(lang) || lang == Lang::POLISH;
}

// The 2-3-4 class shared by the Slavic rules.
bool IsFew(int n) {
    // The teens are excluded through mod100: 22 and 104 count as few, while 12 and 112 end in 2
    // but do not.
    int mod10 = n % 10;
    int mod100 = n % 100;
    return mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14);
}

std::string Number(int n) {
    return std::to_string(n);
}

}  // namespace

// Gives 0 for 1, 21 and 101, then 1 for 3 and 24, and 2 for 5, 11 and 111. The result indexes the
// table's list of forms, so the forms must be stored in this order.
int LocalizationHelper::GetRussianPluralIndex(int n) {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    return IsFew(n) ? 1 : 2;
}

// Only 1 itself takes form 0: 21 gives 2 here, where the Russian rule gives 0.
int LocalizationHelper::GetPolishPluralIndex(int n) {
    if (n == 1) return 0;
    return IsFew(n) ? 1 : 2;
}

// Indonesian uses one form for any count, so its lists need a single entry. Spanish, Italian and
// Portugese share the English rule through the default case.
int LocalizationHelper::PluralClass(Lang lang, int n) {
    switch (lang) {
        case Lang::FRENCH:
            return GetFrenchPluralIndex(n);
        case Lang::RUSSIAN:
        case Lang::UKRAINIAN:
            return GetRussianPluralIndex(n);
        case Lang::POLISH:
            return GetPolishPluralIndex(n);
        case Lang::INDONESIAN:
            return 0;
        default:
            return GetEnglishPluralIndex(n);
    }
}

// Works in a single pass, so braces inside an argument are copied and not expanded. Doubled braces
// give one brace: "{{0}}" comes out as "{0}". With two arguments "{7}" stays as written, and
// braces around anything but a short number are copied too.
std::string LocalizationHelper::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i);
            std::string_view inside =
                format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // Accepting one to three digits keeps stoul from being given empty text or a number
            // too large for it.
            bool digits = !inside.empty() && inside.size() < 4 &&
                          inside.find_first_not_of("0123456789") == std::string_view::npos;
            if (close != std::string_view::npos && digits) {
                std::size_t index = std::stoul(std::string(inside));
                if (index < args.size()) {
                    out += args[index];
                } else {
                    out.append(format.substr(i, close - i + 1));
                }
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

const Localization& LocalizationHelper::Table() {
    if (!Controller::localization)
        throw LocalizationError("A phrase was built before the localization was made");
    return *Controller::localization;
}

// The index is checked because list lengths depend on the table: with only two Russian forms, a
// count of 5 needs form 2 and throws instead of reading past the end.
const std::string& LocalizationHelper::Pl(const std::string& key, int n) {
    const std::vector<std::string>& forms = Table().Plural(key);
    int index = PluralClass(language, n);
    if (index >= static_cast<int>(forms.size())) {
        throw LocalizationError("plurals." + key + " has " + std::to_string(forms.size()) +
                                " forms; the count " + std::to_string(n) + " needs form " +
                                std::to_string(index));
    }
    return forms[static_cast<std::size_t>(index)];
}

std::string LocalizationHelper::GetFloorIsBuiltPhrase(int levelsCount) {
    const Localization& l = Table();
    std::string n = Number(levelsCount);
    switch (language) {
        case Lang::SPANISH:
            return UPSIDE + l.FLOOR + SP + n + SP + l.BUILT + EXCLAMATION;
        case Lang::POLISH:
            return l.BUILT + SP + l.FLOOR + SP + n + EXCLAMATION;
        case Lang::INDONESIAN:
            return n + SP + l.FLOOR + SP + l.BUILT + EXCLAMATION;
        default:
            return l.FLOOR + SP + n + SP + l.BUILT + EXCLAMATION;
    }
}

// A word may live in two places: "left_until" is a ui text for French or Spanish, but a plural
// list for Italian and Portugese, where it varies with the count. Languages that read the
// "milestones" case table need an entry there for the id; English and Indonesian use the plain
// milestone name.
std::string LocalizationHelper::GetMilestoneFloorsLeftText(int floors, int milestoneId) {
    const Localization& l = Table();
    std::string n = Number(floors);
    std::string id = Number(milestoneId);
    switch (language) {
        case Lang::RUSSIAN:
        case Lang::UKRAINIAN:
        case Lang::FRENCH:
            return n + SP + Pl("floor", floors) + SP + l["left_until"] + SP + l.Case("milestones", id);
        case Lang::SPANISH:
            return Pl("left", floors) + SP + n + SP + Pl("floor", floors) + SP + l["left_until"] + SP +
                   l.Case("milestones", id);
        case Lang::POLISH:
            return Pl("left", floors) + SP + n + SP + Pl("floor", floors) + SP + l["do"] + SP +
                   l.Case("milestones", id);
        case Lang::INDONESIAN:
            return n + SP + l.FLOOR + SP + l["left_until"] + SP + l.GetMilestoneName(milestoneId);
        case Lang::ITALIAN:
        case Lang::PORTUGESE:
            return n + SP + Pl("floor", floors) + SP + Pl("left_until", floors) + SP +
                   l.Case("milestones", id);
        default:
            return n + SP + Pl("floor", floors) + SP + l["left_until"] + SP + l.GetMilestoneName(milestoneId);
    }
}

std::string LocalizationHelper::GetLandmarkFloorsLeftText(int floors) {
    const Localization& l = Table();
    std::string n = Number(floors);
    switch (language) {
        case Lang::RUSSIAN:
        case Lang::UKRAINIAN:
            return l["also"] + SP + n;
        case Lang::SPANISH:
            return n + SP + l["also"];
        case Lang::POLISH:
            return l["left_small"] + SP + n;
        default:
            return n + SP + l["left"];
    }
}

std::string LocalizationHelper::GetFloorsCountText(int floors) {
    return Number(floors) + SP + (language == Lang::INDONESIAN ? Table().FLOOR : Pl("floor", floors));
}

// tierLocation names the case table and matters only for Russian, Ukrainian and Polish. The other
// languages call GetTier, which uses the location set in Localization, so the two should agree.
std::string LocalizationHelper::GetFloorTierPhrase(const std::string& tier, const std::string& tierLocation,
                                                   const std::string& layout) {
    const Localization& l = Table();
    const std::string& name = l.GetLayout(layout);
    switch (language) {
        case Lang::RUSSIAN:
        case Lang::UKRAINIAN:
        case Lang::POLISH:
            return name + SP + l.Case(tierLocation, tier) + EXCLAMATION;
        case Lang::SPANISH:
            return UPSIDE + name + " DE " + l.GetTier(tier) + EXCLAMATION;
        case Lang::FRENCH:
            return name + SP + l["en"] + SP + l.GetTier(tier) + EXCLAMATION;
        case Lang::INDONESIAN:
            return name + SP + l.GetTier(tier) + EXCLAMATION;
        case Lang::ITALIAN:
            return name + SP + "IN" + SP + l.GetTier(tier) + EXCLAMATION;
        case Lang::PORTUGESE:
            return name + " DE " + l.GetTier(tier) + EXCLAMATION;
        default:
            return l.GetTier(tier) + SP + name + EXCLAMATION;
    }
}

// French reads the name from the "types" case table, keyed by the index as text, so an index
// without an entry throws; the other languages use GetTypeName, which accepts an index past the
// end. The colour tag is left open, so text appended to the result keeps the colour until a
// closing tag.
std::string LocalizationHelper::GetTypeNameBeforeIsNowPhrase(int floorTypeIndex, const std::string& color) {
    const Localization& l = Table();
    std::string name =
        l.language == Lang::FRENCH ? l.Case("types", Number(floorTypeIndex)) : l.GetTypeName(floorTypeIndex);
    return "<color=" + color + ">" + name;
}

std::string LocalizationHelper::GetTypeTierPhrase(const std::string& tier, const std::string& tierLocation) {
    const Localization& l = Table();
    return l.IS_NOW + SP + (UsesTierCases(language) ? l.Case(tierLocation, tier) : l.GetTier(tier));
}

std::string LocalizationHelper::GetMilestoneReachedPhrase(int milestoneId) {
    const Localization& l = Table();
    std::string id = Number(milestoneId);
    switch (language) {
        case Lang::RUSSIAN:
        case Lang::UKRAINIAN:
        case Lang::POLISH:
            return l["reached"] + SP + l.Case("milestones", id) + EXCLAMATION;
        case Lang::SPANISH: {
            // The plural wording is tied to milestone ids 1 and 5, so renumbering the milestones
            // or giving those two other names means revisiting this test.
            bool plural = milestoneId == 1 || milestoneId == 5;
            return UPSIDE + l.GetMilestoneName(milestoneId) + SP + l[plural ? "reached_plural" : "reached"] +
                   EXCLAMATION;
        }
        case Lang::FRENCH:
            return l.Case("reached_milestones", id) + EXCLAMATION;
        case Lang::INDONESIAN:
        case Lang::PORTUGESE:
            return l["reached"] + SP + l.GetMilestoneName(milestoneId) + EXCLAMATION;
        case Lang::ITALIAN:
            return l.Case("reached", id) + EXCLAMATION;
        default:
            return l.GetMilestoneName(milestoneId) + SP + l["reached"] + EXCLAMATION;
    }
}

// Appends to the caller's string, keeping what it already holds, and returns the same reference
// for chaining.
std::string& LocalizationHelper::GetBonusFloorPhrase(std::string& sb, const std::string& floor) {
    const Localization& l = Table();
    if (language == Lang::ENGLISH || language == Lang::SPANISH) {
        sb += l.GetLayout(floor) + SP + l.FLOOR;
    } else {
        sb += l.FLOOR + SP + l.GetLayout(floor);
    }
    return sb;
}

// The order of args is a contract with each language's "floors_until" text: {0} is the number in
// Spanish but the "left" word in Polish, and Indonesian passes no floor word, so its milestone is
// {1}. Moving an argument means changing that language's table too; a placeholder without an
// argument is shown as written.
std::string LocalizationHelper::GetLeftUntilMilestonePhrase(int floors, int milestoneId) {
    const Localization& l = Table();
    std::string n = Number(floors);
    std::string id = Number(milestoneId);
    auto lower = [](const std::string& text) { return TextCase::ToLower(text); };
    std::vector<std::string> args;
    switch (language) {
        case Lang::RUSSIAN:
        case Lang::UKRAINIAN:
        case Lang::FRENCH:
            args = {n, lower(Pl("floor", floors)), lower(l.Case("milestones", id))};
            break;
        case Lang::SPANISH:
            args = {n, lower(Pl("floor", floors)), lower(l.GetMilestoneName(milestoneId)),
                    lower(Pl("left", floors))};
            break;
        case Lang::POLISH:
            args = {Extensions::ToFirstUpperThenLower(Pl("left", floors)), n, lower(Pl("floor", floors)),
                    lower(l.Case("milestones", id))};
            break;
        case Lang::INDONESIAN:
            args = {n, lower(l.GetMilestoneName(milestoneId))};
            break;
        case Lang::ITALIAN:
            args = {n, lower(Pl("floor", floors)), lower(Pl("left_until", floors)),
                    lower(l.Case("milestones", id))};
            break;
        default:
            args = {n, lower(Pl("floor", floors)), lower(l.GetMilestoneName(milestoneId))};
            break;
    }
    return Format(l["floors_until"], args);
}

std::string LocalizationHelper::GetCharacterLevelPhrase(int level) {
    return Table().LEVEL + SP + Number(level);
}

std::string LocalizationHelper::GetCharacterShortLevelPhrase(int level) {
    return Table().LVL + SP + Number(level);
}

// Speed and money grow linearly with the level: level 3 shows 30% for speed and 300% for money.
// GLOBAL_SPEED_BOOST has a fixed text that ignores the level and the icon.
std::string LocalizationHelper::BonusLine(const CharacterInfo& info, int level) {
    const Localization& l = Table();
    // A character of every floor type (floor -1) has no floor icon to show.
    std::string icon = info.floor >= 0 ? "<sprite=\"floors_icons\" index=" + Number(info.floor) + ">+" : "+";
    // The extra chance starts with 5% at level 2 and is 10% at level 3; below level 2 the formula
    // would give 0 or a negative number, so nothing is shown.
    std::string chance = level >= 2 ? SP + "+" + Number(5 * level - 5) + "%" : "";
    switch (info.bonus) {
        case CharacterBoost::GLOBAL_SPEED_BOOST:
            return "<sprite=9>+1000%, <sprite=10> +100%</size>";
        case CharacterBoost::SPEED_BOOST:
            return icon + Number(10 * level) + "%<sprite=6> " + l["speed"];
        case CharacterBoost::MONEY_BOOST:
            return icon + Number(100 * level) + "%<sprite=5>";
        case CharacterBoost::HARD_CURRENCY:
            return "<sprite=8> " + l["gem_drop_chance"] + chance;
        case CharacterBoost::SOFT_CURRENCY:
            return "<sprite=7> " + l["coins_drop_chance"] + chance;
    }
    return "";
}

// Level 0 shows a question mark in place of the bonus, except for characters with floor -1, whose
// bonus is shown even then.
std::string LocalizationHelper::GetCharacterBonusPhrase(const CharacterInfo& info, int level) {
    std::string out = Table()["effect"] + SP;
    if (level == 0 && info.floor != -1) return out + "?";
    return out + BonusLine(info, level);
}

std::string LocalizationHelper::GetCharacterDescriptionLevelAndBonusPhrase(const CharacterInfo& info,
                                                                           int level) {
    const Localization& l = Table();
    std::string out = info.description + "\n<size=50>";
    // At level 0 an empty line stands where the level line would be, so the effect text keeps its
    // row; "god" goes without it.
    if (level > 0) {
        out += "<color=#2FB2CC>" + l.LEVEL + SP + Number(level) + "</color>\n";
    } else if (info.name != "god") {
        out += "\n";
    }
    out += l["effect"] + SP;
    if (level == 0 && info.floor != -1) return out + "?";
    return out + BonusLine(info, level) + "</size>";
}

}  // namespace game
