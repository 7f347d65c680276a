#pragma once

#include <string>

namespace game {

// Small texts the menus share, so a price or a level reads the same on every screen.
class MenuTexts {
public:
    static constexpr const char* AFFORDABLE = "#fff";  // a price the player can pay now
    static constexpr const char* SHORT = "#f55";       // a price the player cannot pay yet

    // "<coin><color=#fff>1.5K": a coin price, white when it is covered, red when it is not.
    static std::string CoinPrice(double price, bool covered);
    // The level word, a space and the level ("Lvl 12"); levels below 1000 from the cached texts.
    static std::string Level(const std::string& word, int level);
};

}  // namespace game
