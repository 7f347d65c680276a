#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextSample.h"

namespace game {

// Every text below a panel measured as the game wrote it, not by its sample: the samples are taken
// off, `settle` lets the interface lay itself out again, and each text that overflows its box is
// described, after `where`.
inline std::vector<std::string> PanelOverflows(engine::GameObject& panel, const std::string& where,
                                               const std::function<void()>& settle) {
    for (auto* sample : panel.GetComponentsInChildren<engine::TextSample>(true)) sample->GetGameObject().RemoveComponent(sample);
    settle();
    std::vector<std::string> faults;
    for (const engine::TextOverflow& overflow : engine::TextFit::Walk(panel)) {
        faults.push_back(where + ": " + engine::TextFit::Describe(overflow));
    }
    return faults;
}

}  // namespace game
