/*
 * Keeps the named styles in one map shared by the whole program and built on first use, so styles
 * can be registered even during static initialisation.
 */
#include "engine/ui/TextStyle.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::map<std::string, TextStyle>& Styles() {
    static std::map<std::string, TextStyle> styles;
    return styles;
}

}  // namespace

void TextStyle::Register(const std::string& name, TextStyle style) {
    Styles()[name] = std::move(style);
}

// The reference survives later additions, since std::map does not move its entries, but
// registering the same name again changes the style behind it.
const TextStyle& TextStyle::Get(const std::string& name) {
    auto it = Styles().find(name);
    if (it == Styles().end()) throw std::invalid_argument("no text style named \"" + name + "\"");
    return it->second;
}

bool TextStyle::Exists(const std::string& name) {
    return Styles().count(name) != 0;
}

}  // namespace engine
