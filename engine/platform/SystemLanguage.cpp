/*
 * Finds the user's language by reducing locale names to their leading letters, taking the first of
 * SDL's locales that yields a code, then LANG.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

namespace engine {

std::string LanguageFromLocale(std::string_view locale) {
  std::size_t length = 0;
  // The cast matters: isalpha is undefined for negative char values, which non-ASCII bytes can be.
  while (length < locale.size() && std::isalpha(static_cast<unsigned char>(locale[length])))
    ++length;
  bool endsWell = length == locale.size() || locale[length] == '_' || locale[length] == '-' ||
                  locale[length] == '.' || locale[length] == '@';
  // "C" fails with 1 letter and "POSIX" with 5; "de_DE" stops at the underscore with 2 and passes.
  if (length < 2 || length > 3 || !endsWell) return "";
  std::string language(locale.substr(0, length));
  for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

std::string SystemLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string language;
    // SDL ends the array with an entry whose language is null.
    for (SDL_Locale* locale = locales; locale->language && language.empty(); ++locale)
      language = LanguageFromLocale(locale->language);
    SDL_free(locales);
    if (!language.empty()) return language;
  }
  const char* lang = std::getenv("LANG");
  return lang ? LanguageFromLocale(lang) : "";
}

}  // namespace engine
