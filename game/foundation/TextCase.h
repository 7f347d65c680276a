#pragma once

#include <string>
#include <string_view>

namespace game {

// Upper and lower case of UTF-8 text for the scripts the localization tables use: ASCII, Latin-1,
// Latin Extended-A (Polish), Greek and Cyrillic. Other characters are kept as they are.
class TextCase {
public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // The first character upper-cased, the rest unchanged.
    static std::string FirstToUpper(std::string_view text);

    static char32_t Upper(char32_t c);
    static char32_t Lower(char32_t c);
    static constexpr char32_t INVALID = 0xFFFFFFFF;
    // Decodes one character at `pos` and advances past it; a byte that starts no valid sequence
    // gives INVALID and is skipped alone.
    static char32_t Next(std::string_view text, std::size_t& pos);
    static void Append(std::string& out, char32_t c);
};

}  // namespace game
