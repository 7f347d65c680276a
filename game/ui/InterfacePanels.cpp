/*
 * Loads a panel file by name and builds it either under a parent or as a template. Both ways
 * register the text styles first and take a fresh context.
 */
#include "game/ui/InterfacePanels.h"

#include "engine/ui/PanelFile.h"
#include "engine/ui/TextStyleFile.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"

namespace game {

engine::PanelContext InterfacePanels::Context() {
    engine::PanelContext context;
    // Controller::localization is read at each lookup, not when the context is made; a missing
    // table or key gives null.
    context.text = [](const std::string& key) -> const std::string* {
        const Localization* words = Controller::localization;
        if (!words) return nullptr;
        auto found = words->Map().ui.find(key);
        return found == words->Map().ui.end() ? nullptr : &found->second;
    };
    return context.WithDefaults();
}

void InterfacePanels::RegisterStyles() {
    if (stylesRegistered) return;
    engine::TextStyleFile::RegisterResource(Context());
    // Set only after registering succeeds, so a throw leaves the next build to try again.
    stylesRegistered = true;
}

engine::GameObject* InterfacePanels::Build(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
    RegisterStyles();
    return engine::PanelFile::Load(name).Build(scene, parent, Context());
}

engine::GameObject* InterfacePanels::Template(engine::Scene& scene, const std::string& name) {
    RegisterStyles();
    return engine::PanelFile::Load(name).BuildTemplate(scene, Context());
}

}  // namespace game
