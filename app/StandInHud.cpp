#include "app/StandInHud.h"

#include <array>
#include <memory>

#include "engine/core/Log.h"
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
    explicit SlotButton(const StandInHud& hud, int slot) : hud(hud), slot(slot) {}
    void Click(game::AddToQueueSource source) override {
        game::TypeFloor* type = hud.fastSlots[slot];
        if (type && game::Controller::levels) game::Controller::levels->ClickAddToQueue(type, nullptr, source);
    }

private:
    const StandInHud& hud;
    int slot;
};

// The player's words for a key; the key itself when there is no table or no such text.
std::string Text(const std::string& key) {
    game::Localization* words = game::Controller::localization;
    if (!words) return key;
    try {
        return (*words)[key];
    } catch (const std::exception&) {
        return key;
    }
}

}  // namespace

StandInHud::StandInHud() { game::Controller::ui = this; }

StandInHud::~StandInHud() {
    if (game::Controller::ui == this) game::Controller::ui = nullptr;
}

game::FastNewFloor* StandInHud::GetFastFloorByIndex(int slot) {
    static std::array<std::unique_ptr<SlotButton>, 5> buttons;
    if (!buttons.at(slot)) buttons[slot] = std::make_unique<SlotButton>(*this, slot);
    return buttons[slot].get();
}

void StandInHud::ShowHintToBuild(int slot) { engine::Log::Debug("hud: hint on fast-build slot {}", slot); }

void StandInHud::RemoveFirstFromTheQueue() {
    if (!queue.empty()) queue.erase(queue.begin());
}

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

void StandInHud::Toast(const std::string& key) {
    lastToast = Text(key);
    engine::Log::Info("hud: {}", lastToast);
}

}  // namespace app
