#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace tests {

// The process's locale variables set to one locale for as long as it lives, as a player's device
// in that language has them, and given back as they were after. The platform reads the system
// language from them (through SDL's preferred locales, which follow LANG), so a game opened
// meanwhile speaks that language.
class SystemLocale {
public:
    explicit SystemLocale(const std::string& locale) {
        for (std::size_t i = 0; i < NAMES.size(); ++i) {
            if (const char* value = std::getenv(NAMES[i])) saved[i] = value;
            unsetenv(NAMES[i]);
        }
        setenv("LANG", locale.c_str(), 1);
    }
    ~SystemLocale() {
        for (std::size_t i = 0; i < NAMES.size(); ++i) {
            if (saved[i]) setenv(NAMES[i], saved[i]->c_str(), 1);
            else unsetenv(NAMES[i]);
        }
    }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    static constexpr std::array<const char*, 4> NAMES = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::array<std::optional<std::string>, 4> saved;
};

}  // namespace tests
