#include "game/ui/Loading.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"

namespace game {

void Loading::Show() { GetGameObject().SetActive(true); }

void Loading::Hide() { GetGameObject().SetActive(false); }

void Loading::OnEnable() {
    time = MAX_TIME;
    StopRoutine(textCoroutine);
    textCoroutine = StartRoutine(Dots());
}

void Loading::Update() {
    time -= engine::Time::DeltaTime();
    if (time < 0) Hide();
}

engine::Routine Loading::Dots() {
    const std::string word = Controller::localization ? Controller::localization->LOADING : "";
    for (int dots = 0;; dots = (dots + 1) % 4) {
        if (text) text->SetText(word + std::string(static_cast<size_t>(dots), '.'));
        co_await engine::WaitForSeconds(DOT_TIME);
    }
}

}  // namespace game
