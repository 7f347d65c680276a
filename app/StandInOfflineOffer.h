#pragma once

#include <array>
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/ui/OfflineProgress.h"

namespace engine {
class Text;
}

namespace app {

// The offline-earnings offer and the loading screen as the stand-in display shows them, until the
// real popup exists: the coins and resources earned while away as text, with the three claims on
// keys (C collect, V the video's three times, G five times for gems). Desktop has no videos: V
// claims as a watched one would. An offer left alone is collected plainly after
// AUTO_COLLECT_SECONDS, so an unattended game never stalls on it.
class StandInOfflineOffer : public engine::Component {
public:
    using Claim = std::function<bool(game::OfflineProgress::ClickAction, glm::vec2)>;
    static constexpr float AUTO_COLLECT_SECONDS = 8.0f;

    // The display on the game's stand-in heads-up display, once it was made; null otherwise.
    static StandInOfflineOffer* OfGame();

    void Start() override;
    void Update() override;

    void Show(double totalMoney, const std::array<double, 8>& resources, int gemsMult, Claim claim);
    void Hide() { claim = nullptr; }
    void SetLoading(bool shown) { loading = shown; }
    bool IsShown() const { return claim != nullptr; }
    // The player's choice; a refused one (too few gems) keeps the offer.
    void Press(game::OfflineProgress::ClickAction action);

private:
    engine::Text* text = nullptr;
    Claim claim;
    double totalMoney = 0;
    std::array<double, 8> resources{};
    int gemsMult = 5;
    float shownFor = 0;
    bool loading = false;
};

}  // namespace app
