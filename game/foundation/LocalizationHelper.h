#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Localization.h"

namespace game {

// Builds the game's sentences in the player's language: word order, plural forms and grammatical
// cases per language, with the words from the localization table (Controller::localization).
// Every phrase is returned as its own text.
class LocalizationHelper {
public:
    using Lang = Localization::Lang;

    // The chosen language, copied in when the table is read.
    static inline Lang language = Lang::ENGLISH;

    // Index into a plural array for a count in a language (Indonesian has no forms: 0).
    static int PluralClass(Lang lang, int n);
    static int GetEnglishPluralIndex(int n) { return n == 1 ? 0 : 1; }
    static int GetFrenchPluralIndex(int n) { return n <= 1 ? 0 : 1; }
    static int GetRussianPluralIndex(int n);
    static int GetPolishPluralIndex(int n);

    // Replaces {0}, {1}, ... by the arguments; a placeholder without an argument stays as written,
    // extra arguments are ignored, "{{" and "}}" give single braces. Never fails.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    static std::string GetFloorIsBuiltPhrase(int levelsCount);
    static std::string GetMilestoneFloorsLeftText(int floors, int milestoneId);
    static std::string GetLandmarkFloorsLeftText(int floors);
    static std::string GetFloorsCountText(int floors);
    static std::string GetFloorTierPhrase(const std::string& tier, const std::string& tierLocation,
                                          const std::string& layout);
    // Opens a colour tag (left open: the rest of the message takes the colour) and names the type.
    static std::string GetTypeNameBeforeIsNowPhrase(int floorTypeIndex, const std::string& color);
    static std::string GetTypeTierPhrase(const std::string& tier, const std::string& tierLocation);
    static std::string GetMilestoneReachedPhrase(int milestoneId);
    // Appends the bonus floor's name to sb and returns it.
    static std::string& GetBonusFloorPhrase(std::string& sb, const std::string& floor);
    // The reminder text, from the "floors_until" format.
    static std::string GetLeftUntilMilestonePhrase(int floors, int milestoneId);
    static std::string GetCharacterLevelPhrase(int level);
    static std::string GetCharacterShortLevelPhrase(int level);
    static std::string GetCharacterBonusPhrase(const CharacterInfo& info, int level);
    static std::string GetCharacterDescriptionLevelAndBonusPhrase(const CharacterInfo& info, int level);

private:
    static const Localization& Table();
    static const std::string& Pl(const std::string& key, int n);
    static std::string BonusLine(const CharacterInfo& info, int level);
};

}  // namespace game
