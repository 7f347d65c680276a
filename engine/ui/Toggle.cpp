/*
 * Switches toggles and keeps their groups in step. Taps and both setters end in Set, which stores
 * the state, switches off the rest of the group, updates the graphics and then calls the
 * listeners. Membership is held on both sides, as the toggle's group_ and the group's toggles_,
 * and SetGroup updates the two together; destroying either side goes through it, so no pointer to
 * the destroyed one stays behind.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on && group_) {
        // Loops over a copy, because the listeners of a toggle being switched off may change the
        // group. They run before this toggle's own listeners.
        for (Toggle* other : std::vector<Toggle*>(group_->toggles_)) {
            if (other != this && other->isOn_) other->Set(false, true);
        }
    }
    Show();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Show() {
    if (onGraphic) onGraphic->SetActive(isOn_);
    if (offGraphic) offGraphic->SetActive(!isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first also means that joining the same group twice does not list the toggle twice.
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (!group_) return;
    group_->toggles_.push_back(this);
    if (isOn_) {
        for (Toggle* other : group_->toggles_) {
            if (other != this && other->isOn_) {
                isOn_ = false;  // the group had one on already: this one joins off
                Show();
                break;
            }
        }
    }
}

void Toggle::OnCloned(const CloneMap& map) {
    onGraphic = map.Map(onGraphic);
    offGraphic = map.Map(offGraphic);
    ToggleGroup* group = map.Map(group_);
    group_ = nullptr;  // the copy constructor copied the pointer, not the membership
    SetGroup(group);
}

Toggle* ToggleGroup::ActiveToggle() const {
    auto on = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
    return on == toggles_.end() ? nullptr : *on;
}

void ToggleGroup::OnDestroy() {
    // SetGroup erases from toggles_, so the loop needs a copy.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) toggle->SetGroup(nullptr);
}

}  // namespace engine
