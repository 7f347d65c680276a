/*
 * Finds texts that need more room than their rectangles give. Walk runs Check on each text under a
 * root and adds the object's path to what it reports, and Describe turns one finding into a
 * readable line. Check measures by changing the text for a moment and putting it back.
 */
#include "engine/ui/TextFit.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSample.h"

namespace engine {
namespace {

constexpr float TOLERANCE = 0.5f;  // units a measure may pass its box by (rounding)

// The text with every blank outside a tag turned into a line break: its widest line is its longest word.
std::string WordPerLine(const std::string& text) {
    std::string out = text;
    bool inTag = false;
    for (char& c : out) {
        // Blanks inside a tag such as "<sprite index=3>" must stay, or the tag would be broken up
        // and measured as text.
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (c == ' ' && !inTag) c = '\n';
    }
    return out;
}

// Names are joined from the object upwards, giving "Panel/Title" for a Title inside a Panel below
// the root. The root itself gives an empty path.
std::string PathBelow(const GameObject& root, const GameObject& object) {
    std::string path;
    for (const GameObject* o = &object; o && o != &root; o = o->Parent()) path = o->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace

std::optional<TextOverflow> TextFit::Check(Text& text) {
    auto* rect = text.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    // A copy, because the SetText calls below overwrite the text it comes from.
    const std::string shown = text.GetText();
    if (auto* sample = text.GetComponent<TextSample>()) text.SetText(sample->sample);
    TextOverflow result;
    result.text = text.GetText();
    result.box = rect->Size();
    // The height has to be taken here, before the words are split onto lines of their own, which
    // would make the text taller.
    result.needed = {text.PreferredWidth(), text.PreferredHeight()};
    if (text.wrap) {
        text.SetText(WordPerLine(result.text));
        // Wrapped text may be wider than its box as a single line. What wrapping at blanks can't
        // cure is a word too long for the box, so the longest word becomes the needed width.
        result.needed.x = text.PreferredWidth();
    }
    // Restored ahead of both returns, so the text keeps its content whether or not it fits.
    text.SetText(shown);
    if (result.needed.x <= result.box.x + TOLERANCE && result.needed.y <= result.box.y + TOLERANCE) return std::nullopt;
    return result;
}

std::vector<TextOverflow> TextFit::Walk(GameObject& root) {
    std::vector<TextOverflow> found;
    for (Text* text : root.GetComponentsInChildren<Text>(true)) {
        if (std::optional<TextOverflow> overflow = Check(*text)) {
            overflow->path = PathBelow(root, text->GetGameObject());
            found.push_back(*overflow);
        }
    }
    return found;
}

std::string TextFit::Describe(const TextOverflow& overflow) {
    std::ostringstream out;
    out << (overflow.path.empty() ? "(root)" : overflow.path) << ": '" << overflow.text << "' needs "
        << std::lround(overflow.needed.x) << " x " << std::lround(overflow.needed.y) << ", its box is "
        << std::lround(overflow.box.x) << " x " << std::lround(overflow.box.y);
    return out.str();
}

}  // namespace engine
