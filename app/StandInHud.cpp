/*
 * Stores what the game pushes and turns it into text once a frame, in LateUpdate. The setters only
 * change fields, so several pushes in one frame cost a single redraw. Toasts and reward flights
 * run on countdowns that LateUpdate also advances. Start makes the text objects; until then their
 * pointers are null, which is why they are checked before use.
 */
#include "app/StandInHud.h"

#include <array>
#include <utility>
#include <memory>

#include "app/HudText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/ui/FastNewFloor.h"

namespace app {
namespace {

// A fast-build slot as a button: pressing it queues the slot's type through the level controller.
class SlotButton : public game::FastNewFloor {
public:
    // The button keeps a reference to the display, which owns it through its buttons array and so
    // outlives it.
    explicit SlotButton(const StandInHud& hud, int slot) : hud(hud), slot(slot) {}
    void Click(game::AddToQueueSource source) override {
        // The slot is looked up at the press, not at creation, so a button follows later changes
        // of fastSlots. An empty slot ignores the press.
        game::TypeFloor* type = hud.fastSlots[slot];
        if (type && game::Controller::levels) game::Controller::levels->ClickAddToQueue(type, nullptr, source);
    }

private:
    const StandInHud& hud;
    int slot;
};


}  // namespace

StandInHud::StandInHud() { game::Controller::ui = this; }

StandInHud::~StandInHud() {
    // Another display may have registered since; its pointer must not be wiped.
    if (game::Controller::ui == this) game::Controller::ui = nullptr;
}

// Makes the button on first request and returns the same one afterwards. The display keeps
// ownership, so callers must not delete it. A slot outside 0 to 4 makes at() throw
// std::out_of_range.
game::FastNewFloor* StandInHud::GetFastFloorByIndex(int slot) {
    std::unique_ptr<game::FastNewFloor>& button = buttons.at(slot);
    if (!button) button = std::make_unique<SlotButton>(*this, slot);
    return button.get();
}

void StandInHud::Start() {
    engine::UiCamera::Create(GetScene());
    engine::GameObject* canvas = GetScene().CreateObject("HudCanvas", &GetGameObject());
    canvas->AddComponent<engine::Canvas>();
    counters = AddText(*canvas, "Counters", {0, 1}, {40, -40}, 52);
    toast = AddText(*canvas, "Toast", {0, 0.5f}, {40, 0}, 56);
    engine::Text* help = AddText(*canvas, "Help", {0, 0}, {40, 200}, 40);
    help->color = {1, 1, 1, 0.85f};
    help->SetText("1-8: queue a floor type   U: upgrade\nhold the mouse button: build faster");
}

engine::Text* StandInHud::AddText(engine::GameObject& canvas, const char* name, glm::vec2 anchor, glm::vec2 position,
                                  float size) {
    // The text grows away from the screen edge it hangs on: anchor.y 1 gives TOP, 0.5 MIDDLE and 0
    // BOTTOM. Exactly 0.75 or 0.25 still counts as MIDDLE.
    engine::TextVerticalAlign vertical = anchor.y > 0.75f   ? engine::TextVerticalAlign::TOP
                                         : anchor.y < 0.25f ? engine::TextVerticalAlign::BOTTOM
                                                            : engine::TextVerticalAlign::MIDDLE;
    return AddHudText(canvas, name, {anchor, position, size, engine::TextAlign::LEFT, vertical});
}

std::string StandInHud::CountersText() const {
    std::string text = "<color=#FFD83A>" + game::Extensions::ToKMB(points) + "</color>\n";
    game::Localization* words = game::Controller::localization;
    text += (words ? words->FLOOR : std::string("Floor")) + " " + std::to_string(floor);
    if (gems > 0) text += "   <color=#7CF0FF>" + std::to_string(gems) + "</color>";
    if (!queue.empty()) {
        text += "\n<size=40>";
        for (int code : queue) {
            // A star stands for the odd floor, which is queued as -2 and has no type name, and for
            // every entry while no localization is set.
            text += code >= 0 && words ? words->GetTypeName(code, true) + "  " : std::string("*  ");
        }
        text += "</size>";
    }
    return text;
}

void StandInHud::LateUpdate() {
    // Flights land before the counters are written, so what an arrival credits can show in the
    // same frame.
    LandFlights();
    if (counters) counters->SetText(CountersText());
    if (toast && toastTime > 0) {
        toastTime -= engine::Time::DeltaTime();
        if (toastTime <= 0) toast->SetText("");
    }
}

void StandInHud::PullCoins(glm::vec2, const std::vector<int>*, std::function<void()> arrived, game::PullCoinType) {
    // Nothing is drawn for a flight: only the delay and the action to run at its end are kept.
    flights.push_back({FLIGHT_SECONDS, std::move(arrived)});
}

void StandInHud::LandFlights() {
    // An arrival may start another flight, so the landed ones are taken out before their actions run.
    std::vector<std::function<void()>> landed;
    for (auto it = flights.begin(); it != flights.end();) {
        it->left -= engine::Time::DeltaTime();
        if (it->left > 0) {
            ++it;
            continue;
        }
        landed.push_back(std::move(it->arrived));
        it = flights.erase(it);
    }
    // A flight started by one of these actions goes into flights after the countdown loop, so it
    // loses no time until the next frame.
    for (auto& arrived : landed) {
        if (arrived) arrived();
    }
}

void StandInHud::ShowHintToBuild(int slot) { engine::Log::Debug("hud: hint on fast-build slot {}", slot); }

void StandInHud::RemoveFirstFromTheQueue() {
    if (!queue.empty()) queue.erase(queue.begin());
}

// Counters sit 60 units apart: index 0 is at x 80, index 2 at x 200.
glm::vec2 StandInHud::GetCounterPos(int index) { return {80.0f + 60.0f * index, 900.0f}; }

void StandInHud::EndOfTheLevel(int number, const std::string&, const std::string& layout, const std::string& tierName) {
    engine::Log::Info("hud: floor {} built ({}, {}), coins {}", number, layout, tierName,
                      game::Extensions::ToKMB(points));
}

void StandInHud::Evolve(int index, const std::string& tierName, const std::string&) {
    engine::Log::Info("hud: floor type {} evolved to {}", index, tierName);
}

void StandInHud::FirstOpen(int index, game::TypeFloor*, double) {
    engine::Log::Info("hud: floor type {} opened", index);
}

void StandInHud::ShowNotEnoughResources(int index, double held, double needed) {
    Toast("not_enough");
    engine::Log::Info("hud: resource {}: {} / {}", index, game::Extensions::ToKMB(held), game::Extensions::ToKMB(needed));
}

// A new toast replaces the one on screen and restarts its time. The wording is kept in lastToast
// and logged even when there is no text object yet.
void StandInHud::Toast(const std::string& key) {
    lastToast = HudWords(key);
    if (toast) {
        toast->SetText("<color=#FF8A5B>" + lastToast + "</color>");
        toastTime = TOAST_SECONDS;
    }
    engine::Log::Info("hud: {}", lastToast);
}

void StandInHud::StartTutorial(int tutorialSteps, int tutorialStepsAll) {
    // Steps are reported one by one in rising order: with 1 of 3 done, SetTutorialStep gets 2 and
    // then 3. When all are done the loop doesn't run.
    for (int step = tutorialSteps + 1; step <= tutorialStepsAll; ++step) {
        if (game::Controller::levels) game::Controller::levels->SetTutorialStep(step);
    }
}

}  // namespace app
