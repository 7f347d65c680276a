/*
 * Loads the localization tables from disk once and turns each into panel text lookups that point
 * into the loaded maps rather than copying strings.
 */
#include "tests/content/PanelLanguages.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace content {

engine::PanelContext PanelLanguage::Context() const {
    engine::PanelContext context;
    // Captures this and returns pointers into texts, so the PanelLanguage must neither move nor
    // die while the context is in use.
    context.text = [this](const std::string& key) -> const std::string* {
        auto found = texts.find(key);
        return found == texts.end() ? nullptr : &found->second;
    };
    return context.WithDefaults();
}

const std::vector<PanelLanguage>& PanelLanguages() {
    // Built on the first call; if loading throws, the static stays uninitialized and the next call
    // tries again.
    static const std::vector<PanelLanguage> languages = [] {
        std::vector<PanelLanguage> all;
        for (const char* name : {"english", "russian", "spanish", "ukrainian", "polish", "french", "indonesian",
                                 "italian", "portugese"}) {
            std::string path = std::string(BS_TEST_DIR) + "/../assets/data/Localizations/" + name + ".json";
            std::ifstream in(path);
            if (!in) throw std::runtime_error(path + ": cannot be read");
            nlohmann::json table = nlohmann::json::parse(in);
            PanelLanguage language{name, {}};
            // A missing "ui" object or a non-string value throws here.
            for (const auto& [key, value] : table.at("ui").items()) language.texts[key] = value.get<std::string>();
            all.push_back(std::move(language));
        }
        return all;
    }();
    return languages;
}

}  // namespace content
