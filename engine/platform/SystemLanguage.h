#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language part of a locale name ("de_DE.UTF-8" -> "de", "pt-BR" -> "pt"), lower case;
// empty for the neutral locales "C" and "POSIX" and for text that is no language code.
std::string LanguageFromLocale(std::string_view locale);

// The user's preferred language as a two- or three-letter code: SDL's preferred locales first,
// then the LANG environment variable; empty when neither tells.
std::string SystemLanguage();

}  // namespace engine
