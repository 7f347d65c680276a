#pragma once

#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"

namespace tests {

// A run of RunGame leaves no scene behind when it returns; its controllers and the hooks it set
// must not be found by later tests of the same program.
inline void ForgetTheRun() {
    using game::Controller;
    game::Localization::systemLanguage = nullptr;
    game::Localization::onTableRead = nullptr;
    Controller::mesh = nullptr;
    Controller::map = nullptr;
    Controller::sequence = nullptr;
    Controller::ui = nullptr;
    Controller::levels = nullptr;
    Controller::tutorial = nullptr;
    Controller::skins = nullptr;
    Controller::notifications = nullptr;
    Controller::sound = nullptr;
    Controller::ambient = nullptr;
    Controller::resources = nullptr;
    Controller::localization = nullptr;
    Controller::light = nullptr;
    Controller::game = nullptr;
}

}  // namespace tests
