/*
 * Turns marked-up text into a flat list of elements, each carrying its own colour and size.
 * Parser::Run walks the text and offers each '<' to TryTag, which finds the end of the tag and
 * lets Apply act on it. Colour and size tags push onto two stacks, and Styled gives every new
 * element the values on top. The value helpers return nothing for input they cannot read; the tag
 * is then refused and its characters come out as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Longest tag looked for; a '<' without a '>' this close is plain text.
constexpr size_t MAX_TAG_LENGTH = 128;
// Largest size a tag may set; bigger values are cut to it, so a stray "<size=1e30>" stays drawable.
constexpr float MAX_SIZE = 1000.0f;

// Takes unsigned char because tolower is undefined for negative values, which bytes of UTF-8 text
// can be.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote from counting as both its own opening and closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> Number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars does not accept a leading plus, which relative sizes such as "+10" have.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" is no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> Integer(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Color> ColorValue(std::string_view value) {
    static const std::map<std::string, Color> named = {
        {"white", Color::White()},   {"black", Color::Black()},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    value = Unquote(value);
    Color parsed;
    // A value with '#' is left to Color::TryParse and never looked up as a name; names match in
    // any case.
    if (!value.empty() && value.front() == '#') {
        if (Color::TryParse(value, parsed)) return parsed;
        return std::nullopt;
    }
    auto it = named.find(Lower(value));
    if (it == named.end()) return std::nullopt;
    return it->second;
}

// With a base of 40, "50%" gives 20, "+10" gives 50, "-10" gives 30, "30px" gives 30 and "2000" is
// cut to 1000.
std::optional<float> SizeValue(std::string_view value, float base) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.back() == '%') {
        auto percent = Number(value.substr(0, value.size() - 1));
        // Written as a negated comparison so that NaN, which from_chars can read, is refused along
        // with zero and negatives.
        if (!percent || !(*percent > 0)) return std::nullopt;
        return std::min(base * *percent / 100.0f, MAX_SIZE);
    }
    // More than two characters are required so that something is left for front() below; a bare
    // "px" stays whole and fails as a number.
    if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") value.remove_suffix(2);
    bool relative = value.front() == '+' || value.front() == '-';
    auto number = Number(value);
    if (!number) return std::nullopt;
    // A sign always means relative to the base: "-50" on a base of 40 comes to -10 and is refused
    // below.
    float size = relative ? base + *number : *number;
    if (!(size > 0)) return std::nullopt;
    return std::min(size, MAX_SIZE);
}

// Splits `key=value key2=value2` (values may be quoted and hold spaces) into pairs.
std::vector<std::pair<std::string, std::string_view>> Attributes(std::string_view body) {
    std::vector<std::pair<std::string, std::string_view>> out;
    size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ') ++i;
        if (i >= body.size()) break;
        size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && body[i] != ' ') ++i;
        // Keys are lowered copies, but the values are views into the markup, so they are good only
        // while it lives.
        std::string key = Lower(body.substr(keyStart, i - keyStart));
        std::string_view value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            size_t valueStart = i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                size_t close = body.find(body[i], i + 1);
                if (close == std::string_view::npos) return {};  // unbalanced quote: not a tag
                i = close + 1;
            } else {
                while (i < body.size() && body[i] != ' ') ++i;
            }
            // The quotes stay on the value, because Sprite must tell "3" in quotes from a bare 3.
            value = body.substr(valueStart, i - valueStart);
        }
        out.emplace_back(std::move(key), value);
    }
    return out;
}

class Parser {
public:
    Parser(const Color& baseColor, float baseSize) : baseSize_(baseSize) {
        // The base values sit at the bottom of the stacks and Pop never removes them, so back() is
        // valid in Styled.
        colors_.push_back(baseColor);
        sizes_.push_back(baseSize);
    }

    std::vector<RichElement> Run(std::string_view markup) {
        size_t pos = 0;
        while (pos < markup.size()) {
            // On success TryTag has already moved pos; otherwise the '<' is read below like any
            // other character.
            if (markup[pos] == '<' && TryTag(markup, pos)) continue;
            char32_t c = Utf8::Next(markup, pos);
            // Dropped so that "\r\n" makes one line break.
            if (c == '\r') continue;
            RichElement element = Styled();
            element.kind = c == '\n' ? RichKind::LINE_BREAK : c == '\t' ? RichKind::TAB : RichKind::GLYPH;
            element.codePoint = c;
            out_.push_back(std::move(element));
        }
        // Moves the list out, so a Parser serves for one Run.
        return std::move(out_);
    }

private:
    RichElement Styled() const {
        RichElement element;
        element.color = colors_.back();
        element.size = sizes_.back();
        return element;
    }

    // Applies the tag starting at `pos` and moves past it; false (pos unchanged) when it is none.
    bool TryTag(std::string_view markup, size_t& pos) {
        size_t close = markup.find('>', pos + 1);
        if (close == std::string_view::npos || close - pos > MAX_TAG_LENGTH) return false;
        std::string_view body = markup.substr(pos + 1, close - pos - 1);
        // A second '<' means the first was plain text: in "a < b <color=red>" the first is shown,
        // and the second is then tried as a tag of its own.
        if (body.find('<') != std::string_view::npos || !Apply(body)) return false;
        pos = close + 1;
        return true;
    }

    bool Apply(std::string_view body) {
        std::string lowered = Lower(body);
        if (lowered == "/color") return Pop(colors_);
        if (lowered == "/size") return Pop(sizes_);
        auto attributes = Attributes(body);
        if (attributes.empty()) return false;
        const std::string& name = attributes.front().first;
        std::string_view value = attributes.front().second;
        if (name == "color" && attributes.size() == 1) {
            auto color = ColorValue(value);
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (name == "size" && attributes.size() == 1) {
            // Relative to the base size, not the enclosing tag: two nested "<size=+10>" on a base
            // of 40 give 50, not 60.
            auto size = SizeValue(value, baseSize_);
            if (!size) return false;
            sizes_.push_back(*size);
            return true;
        }
        if (name == "sprite") return Sprite(attributes);
        // Unknown tags are refused, so "<b>" shows as written.
        return false;
    }

    bool Sprite(const std::vector<std::pair<std::string, std::string_view>>& attributes) {
        RichElement element = Styled();
        element.kind = RichKind::SPRITE;
        std::optional<int> index;
        std::string_view raw = attributes.front().second;
        std::string_view first = Unquote(raw);
        // Unquote shortens the value only when it removed quotes. A bare number is the index,
        // while the same number in quotes names an atlas.
        bool quoted = first.size() != raw.size();
        if (auto number = Integer(first); number && !quoted) {
            index = number;  // <sprite=N>, where a later index= would win
        } else {
            element.atlas = std::string(first);  // <sprite="atlas" ...> or <sprite index=N>
        }
        for (size_t i = 1; i < attributes.size(); ++i) {
            const auto& [key, value] = attributes[i];
            if (key == "index") {
                index = Integer(Unquote(value));
                if (!index) return false;
            } else if (key == "tint") {
                element.tint = Unquote(value) == "1";
            } else {
                return false;
            }
        }
        // An index is required, so a tag with only an atlas name is shown as text. The element is
        // added last, so a refused tag leaves nothing in the list.
        if (!index) return false;
        element.spriteIndex = *index;
        // An untinted sprite keeps its own colours but still takes the alpha of the surrounding
        // text.
        if (!element.tint) element.color = {1, 1, 1, element.color.a};
        out_.push_back(std::move(element));
        return true;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;  // a closing tag with nothing open is still a tag: it is dropped, not shown
    }

    float baseSize_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<RichElement> out_;
};

}  // namespace

std::vector<RichElement> RichText::Parse(std::string_view markup, const Color& baseColor, float baseSize) {
    // A new parser for each call, so tags left open in one text do not reach the next.
    return Parser(baseColor, baseSize).Run(markup);
}

}  // namespace engine
