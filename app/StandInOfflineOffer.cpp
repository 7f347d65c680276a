/*
 * Shows the loading text or the offer of offline earnings, and collects the offer by itself after
 * a while. A non-empty claim is what marks an offer as open: Show sets it, Press calls it, and
 * Update chooses its text by it.
 */
#include "app/StandInOfflineOffer.h"

#include "app/HudText.h"
#include "app/StandInHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"

namespace app {
namespace {

// Where the claim buttons sit on the reference screen; the coins fly from there.
constexpr glm::vec2 BUTTON_POSITION{540.0f, 420.0f};

}  // namespace

// Unlike StandInHud::OfflineOffer, this creates nothing: the result is null when the registered
// display is of another type or has no offer component yet.
StandInOfflineOffer* StandInOfflineOffer::OfGame() {
    auto* hud = dynamic_cast<StandInHud*>(game::Controller::ui);
    return hud ? hud->GetGameObject().GetComponent<StandInOfflineOffer>() : nullptr;
}

void StandInOfflineOffer::Start() {
    engine::GameObject* canvas = GetScene().CreateObject("OfflineOfferCanvas", &GetGameObject());
    canvas->AddComponent<engine::Canvas>();
    text = AddHudText(*canvas, "OfflineOfferText",
                      {{0.5f, 0.5f}, {0, 0}, 56, engine::TextAlign::CENTER, engine::TextVerticalAlign::MIDDLE, {1045, 700}});
}

void StandInOfflineOffer::Show(double money, const std::array<double, 8>& earned, int mult, Claim onClaim) {
    totalMoney = money;
    resources = earned;
    gemsMult = mult;
    claim = std::move(onClaim);
    // Each offer gets the full waiting time, even when it replaces one still open.
    shownFor = 0;
    engine::Log::Info("hud: earned while away {}", game::Extensions::ToKMB(money));
}

void StandInOfflineOffer::Press(game::OfflineProgress::ClickAction action) {
    // The claim hides the offer, which drops it: call a copy.
    if (!claim) return;
    Claim copy = claim;
    copy(action, BUTTON_POSITION);
}

void StandInOfflineOffer::Update() {
    if (claim) {
        shownFor += engine::Time::DeltaTime();
        // This comes before the text is chosen, so an offer closed by the claim is gone from the
        // screen in the same frame.
        if (shownFor >= AUTO_COLLECT_SECONDS) Press(game::OfflineProgress::ClickAction::NOTHING);
    }
    if (!text) return;
    if (!claim) {
        // With neither loading nor an offer the text is emptied.
        text->SetText(loading ? HudWords("loading") + "..." : std::string());
        return;
    }
    std::string line = "<color=#FFD83A>" + HudWords("earned_while") + "</color>\n" + game::Extensions::ToKMB(totalMoney);
    for (int i = 0; i < static_cast<int>(resources.size()); ++i) {
        // Resources with nothing earned are left out, and labels count from 1: index 0 appears as
        // R1.
        if (resources[i] > 0) line += "  R" + std::to_string(i + 1) + " " + game::Extensions::ToKMB(resources[i]);
    }
    line += "\n<size=40>C " + HudWords("collect") + "   V " + HudWords("collect_x3") + "   G " +
            HudWords("collect_x5") + " (" + std::to_string(game::OfflineProgress::GEMS_PRICE) + " gems)</size>";
    text->SetText(line);
}

}  // namespace app
