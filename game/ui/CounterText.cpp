/*
 * Writes a counter's value into its text and sets off its scaler, finding both components on first
 * use and skipping one that is absent.
 */
#include "game/ui/CounterText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/ui/Scaler.h"

namespace game {

void CounterText::Add(double value) {
    if (!text) text = GetComponent<engine::Text>();
    if (!scaler) scaler = GetComponent<Scaler>();
    if (text) {
        // The integer format drops the fraction: 12.9 shows as 12.
        text->SetText(format == Format::AMOUNT ? Extensions::ToKMB(value) : std::to_string(static_cast<long long>(value)));
    }
    if (scaler) scaler->Add();
}

const std::string& CounterText::Shown() const {
    // Lets a reference be returned even when there is no Text.
    static const std::string NONE;
    const engine::Text* shown = text ? text : GetComponent<engine::Text>();
    return shown ? shown->GetText() : NONE;
}

}  // namespace game
