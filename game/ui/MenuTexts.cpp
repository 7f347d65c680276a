/*
 * Puts together the rich-text strings for prices and levels, choosing the colour by whether the
 * price is covered.
 */
#include "game/ui/MenuTexts.h"

#include "game/foundation/Extensions.h"
#include "game/foundation/IntegerToString.h"
#include "game/foundation/Localization.h"

namespace game {

std::string MenuTexts::CoinPrice(double price, bool covered) {
    std::string text = "<sprite=\"coin_icon\" index=0><color=";
    text += covered ? AFFORDABLE : SHORT;
    text += ">";
    text += Extensions::ToKMB(price);
    return text;
}

std::string MenuTexts::Level(const std::string& word, int level) {
    std::string text = word + Localization::SPACE;
    // A negative level, or one from COUNT up, lies outside the cached texts and is formatted
    // afresh.
    text += level >= 0 && level < IntegerToString::COUNT ? IntegerToString::Get(level) : std::to_string(level);
    return text;
}

}  // namespace game
