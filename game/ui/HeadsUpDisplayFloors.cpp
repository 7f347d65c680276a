// The floors side of the heads-up display: counters, the resource row, the fast-build bar, the
// build-queue strip, the fast upgrade button and the ring of the floor being built.
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/construction/MapGenerator.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/FloorType.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/BuildMenu.h"
#include "game/ui/CounterText.h"
#include "game/ui/FastNewFloor.h"
#include "game/ui/FastUpgrade.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/ResourceRow.h"

namespace game {

// Passes the game's money, resources and floor types to the widgets that show them, and paints the
// ring and icon of the floor being built. Points are only stored and flagged here, while the other
// updates go straight to their widgets. For the current floor, UpdateCurrentFloorProgressAndIcon
// sets the ring first and then the queue strip's icon. An index from 0 up is a floor type, -1 a
// bonus floor and -2 an odd floor. Ring and icon share one colour routine, which runs for the
// bonus floor and is stopped, with white put back, for the others.
void HeadsUpDisplay::UpdatePoints(double value) {
    points = value;
    pointsNeedToUpdate = true;
}

void HeadsUpDisplay::UpdateHard(int hard) { hardCounter->Add(hard); }

void HeadsUpDisplay::UpdateResources(const Amounts& amounts) {
    resources->UpdateResources(std::vector<double>(amounts.begin(), amounts.end()));
}

void HeadsUpDisplay::UpdateResource(int index, double amount, const Amounts&) { resources->UpdateResource(index, amount); }

void HeadsUpDisplay::UpdateTypes(const Types& types, const Amounts& amounts, double multiplier) {
    int highestOpen = 0;
    for (TypeFloor* type : types) {
        if (!type) continue;
        // The fast-build button is refreshed for closed types as well; only open ones go on to the
        // resource row.
        fastNewFloors->UpdateItem(type);
        if (!type->isOpen) continue;
        resources->Item(type->index).Show();
        // The row is given the highest open index, not the number of open types: with 0, 1 and 3
        // open it gets 3. With none open it gets 0.
        highestOpen = std::max(highestOpen, type->index);
    }
    resources->SetResourcesCount(highestOpen);
    UpdateMenus(types, amounts, multiplier);
}

// Refreshes the build menu and the fast-build buttons for the whole list, skipping empty entries;
// the overload below does the same for one type.
void HeadsUpDisplay::UpdateCanBuy(const Amounts& amounts, const Types& types) {
    buildMenu->UpdateCanBuy(amounts, types);
    for (TypeFloor* type : types) {
        if (type) fastNewFloors->UpdateCanBuy(type->index);
    }
}

void HeadsUpDisplay::UpdateCanBuy(int index, const Amounts& amounts, const Types& types) {
    buildMenu->UpdateCanBuy(index, amounts, types);
    fastNewFloors->UpdateCanBuy(index);
}

void HeadsUpDisplay::UpdateNextForUnlock(TypeFloor* type) {
    // Null means there is no next type to unlock: the fast-build bar drops its hint and the build
    // menu is left as it is.
    if (!type) {
        fastNewFloors->HideNextForUnlock();
        return;
    }
    buildMenu->UpdateCanUnlock(type->index);
    fastNewFloors->UpdateNextForUnlock(type);
}

void HeadsUpDisplay::UpdateFastUpgrade(TypeFloor* min, double multiplier, bool isAdInFastUpgrade) {
    fastUpgrade->UpdateItem(min, multiplier, isAdInFastUpgrade);
}

void HeadsUpDisplay::ChangeFastBuildButtons(const FastSlots& slots) { fastNewFloors->UpdateButtonsBySortedTypes(slots); }

FastNewFloor* HeadsUpDisplay::GetFastFloorByIndex(int slot) { return fastNewFloors->GetByIndex(slot); }

void HeadsUpDisplay::ShowHintToBuild(int slot) {
    // A slot without a button gives null, and then no hint is played.
    if (FastNewFloor* button = fastNewFloors->GetByIndex(slot)) button->PlayDrag();
}

std::vector<engine::GameObject*> HeadsUpDisplay::GetFloorTypes() { return fastNewFloors->GetVisible(); }

void HeadsUpDisplay::AddToFloorsQueue(int index, engine::GameObject* icon, bool isAnim) {
    // The source picture is optional: a null icon passes null on to the strip.
    const engine::UiImage* from = icon ? icon->GetComponent<engine::UiImage>() : nullptr;
    floorsQueue->Add(InterfaceSprites::Floor(index).medium, from, isAnim);
}

void HeadsUpDisplay::AddAsFirstToFloorsQueue(const OddFloor& oddFloor) {
    floorsQueue->AddFirst(InterfaceSprites::Get(oddFloor.iconSprite));
}

void HeadsUpDisplay::RemoveFirstFromTheQueue() { floorsQueue->RemoveFirst(); }

void HeadsUpDisplay::SetLevelsCounter(int count) {
    floorsCounter->SetText(Controller::localization->FLOOR + Localization::SPACE + std::to_string(count));
}

void HeadsUpDisplay::FillCurrentFloorProgress(int falledBlocks, int count) {
    // A count of zero gives an empty ring instead of a division by zero. The casts keep the
    // fraction: 3 blocks of 12 fill 0.25, where whole numbers would give 0.
    currentFloorProgress->SetFillAmount(count > 0 ? static_cast<float>(falledBlocks) / static_cast<float>(count) : 0.0f);
}

void HeadsUpDisplay::UpdateCurrentFloorProgress(int index) {
    if (index >= 0) {
        const FloorIcons& icons = InterfaceSprites::Floor(index);
        // A type without a ring picture of its own keeps the sprite set before.
        if (icons.ring) currentFloorProgress->sprite = icons.ring;
        // The floor before may have been a bonus one, so its icon and colours are cleared here.
        bonusIcon->GetGameObject().SetActive(false);
        StopColorAnimation();
        return;
    }
    // Floors without a type use the white ring, which takes on the cycling hue for a bonus and
    // stays white otherwise.
    currentFloorProgress->sprite = InterfaceSprites::Get("ring_white");
    bool bonus = index == -1;
    bonusIcon->GetGameObject().SetActive(bonus);
    if (bonus) {
        StartColorAnimation();
    } else {
        StopColorAnimation();
    }
}

void HeadsUpDisplay::UpdateCurrentFloorProgressAndIcon(int index) {
    UpdateCurrentFloorProgress(index);
    // The white circle remains for a bonus floor, and for an odd floor when no generator is at
    // work or no layout matches.
    std::shared_ptr<const engine::Sprite> icon = InterfaceSprites::Get("circle_white");
    if (index >= 0) {
        icon = InterfaceSprites::Floor(index).medium;
    } else if (index == -2 && Controller::resources && Controller::map && Controller::map->cur &&
               Controller::map->cur->settings) {
        // The odd floor that the floor generator is building now, by its layout.
        const std::string& layout = Controller::map->cur->settings->layoutName;
        // The layout name links the floor to its entry, and the first match gives the icon.
        for (const OddFloor& odd : Controller::resources->oddFloors) {
            if (odd.layout == layout) {
                icon = InterfaceSprites::Get(odd.iconSprite);
                break;
            }
        }
    }
    floorsQueue->UpdateCurrentFloorIcon(std::move(icon));
}

void HeadsUpDisplay::StartColorAnimation() {
    // Two bonus floors in a row keep the routine already running. Starting another would overwrite
    // the only handle to the first, which could then not be stopped.
    if (colorAnimation) return;
    colorAnimation = StartRoutine(ColorCycle());
}

void HeadsUpDisplay::StopColorAnimation() {
    // With no cycle running, the colours are left untouched.
    if (!colorAnimation) return;
    StopRoutine(*colorAnimation);
    // Clearing the handle lets StartColorAnimation start again for the next bonus floor.
    colorAnimation.reset();
    // The cycle stops at whatever hue it had reached, so white is put back to keep the next
    // floor's ring and icon from being tinted.
    currentFloorProgress->color = engine::Color::White();
    floorsQueue->UpdateCurrentFloorColor(engine::Color::White());
}

// The hue sweeps up and down once a second while a bonus floor is built.
engine::Routine HeadsUpDisplay::ColorCycle() {
    // The loop has no end of its own; StopColorAnimation ends it through the stored handle.
    while (true) {
        float t = static_cast<float>(engine::Time::GameTime());
        // This is a triangle wave with a period of one second: t = 0 gives hue 0, 0.25 gives 0.5,
        // 0.5 gives 1, 0.75 gives 0.5 again and 1 returns to 0, so the hue turns back without a
        // jump.
        float hue = 1.0f - std::abs(std::fmod(2.0f * t, 2.0f) - 1.0f);
        engine::Color color = engine::Color::FromHSV(hue, 1, 1);
        currentFloorProgress->color = color;
        floorsQueue->UpdateCurrentFloorColor(color);
        co_await engine::NextFrame();
    }
}

glm::vec2 HeadsUpDisplay::GetCounterPos(int index) { return resources->Item(index).Position(); }

glm::vec2 HeadsUpDisplay::GetPointsCounterPos() { return glm::vec2(pointsCounterIcon->GetTransform().Position()); }

// Empties the queue strip and hides the whole resource row, with the same count of 0 that
// UpdateTypes gives when nothing is open. The next UpdateTypes shows the open types again.
void HeadsUpDisplay::Reset() {
    floorsQueue->Reset();
    resources->HideAll();
    resources->SetResourcesCount(0);
}

}  // namespace game
