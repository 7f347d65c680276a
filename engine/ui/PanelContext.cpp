/*
 * Supplies the lookups a panel build falls back on: sprites from named atlases, two interface
 * fonts and panel JSON from the resources. WithDefaults copies a context and fills only its empty
 * functions, leaving `text` alone; Defaults sets a `text` that echoes the key and then goes
 * through WithDefaults.
 */
#include "engine/ui/PanelContext.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

std::shared_ptr<const Sprite> DefaultSprite(const std::string& atlasName, const std::string& spriteName) {
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Named(atlasName);
    if (!atlas) return nullptr;  // the builder names the atlas and the node
    for (int i = 0; i < atlas->Count(); ++i) {
        if (atlas->Get(i)->name == spriteName) return atlas->Share(i);
    }
    return nullptr;
}

std::shared_ptr<Font> DefaultFont(const std::string& name) {
    static const std::map<std::string, std::string> files = {
        {"regular", "Fonts/DejaVuSans.ttf"},
        {"bold", "Fonts/DejaVuSans-Bold.ttf"},
    };
    static std::map<std::string, std::shared_ptr<Font>> loaded;
    auto file = files.find(name);
    if (file == files.end()) return nullptr;
    // A slot that is still null has not been loaded, so the font is fetched once and then shared;
    // unknown names have returned before they could add one.
    std::shared_ptr<Font>& font = loaded[name];
    if (!font) font = name == "regular" ? Font::Default() : Font::FromResource(file->second);
    return font;
}

}  // namespace

PanelContext PanelContext::Defaults() {
    PanelContext context;
    context.text = [](const std::string& key) -> const std::string* {
        // The caller gets a pointer, so the echoed string has to outlive the call. Map nodes do
        // not move, and try_emplace keeps an existing entry, so earlier pointers stay valid.
        static std::map<std::string, std::string> echoes;
        return &echoes.try_emplace(key, key).first->second;
    };
    return context.WithDefaults();
}

PanelContext PanelContext::WithDefaults() const {
    PanelContext context = *this;
    if (!context.sprite) context.sprite = DefaultSprite;
    if (!context.font) context.font = DefaultFont;
    if (!context.panel) context.panel = [](const std::string& name) { return Resources::LoadJson("UI/Panels/" + name); };
    return context;
}

}  // namespace engine
