#pragma once

#include <string>
#include <vector>

namespace engine {
class JsonReader;
}

namespace game {

// What the settings popup links to and whom it thanks, kept as game data ("Settings/about") rather
// than in the code: the policy page, the player community, the support mailbox and the credits.
struct AboutSettings {
    static constexpr const char* RESOURCE = "Settings/about";

    struct Section {
        std::string section;  // the localization key of the section's header
        std::vector<std::string> lines;
        void ReadJson(const engine::JsonReader& reader);
    };

    std::string policy;
    std::string community;
    std::string supportMail;
    std::vector<Section> credits;

    // Reads the resource; throws naming it and the field that is missing or of the wrong shape.
    static AboutSettings Load();
    void ReadJson(const engine::JsonReader& reader);
};

}  // namespace game
