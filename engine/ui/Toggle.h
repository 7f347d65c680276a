#pragma once

#include <vector>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class ToggleGroup;

// A switch that a tap turns on or off (sound on, music off), or one tab of a group of which one
// is on at a time. `onGraphic` is shown while it is on and `offGraphic` while it is off.
class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
public:
    GameObject* onGraphic = nullptr;
    GameObject* offGraphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Switches and tells the listeners when the state changed; turning on switches the rest of
    // its group off.
    void SetIsOn(bool on);
    // The same without telling its own listeners (the others of its group still hear of it).
    void SetIsOnWithoutNotify(bool on);
    // Joins a group (nullptr: none).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override { Show(); }
    void OnDestroy() override { SetGroup(nullptr); }
    void OnCloned(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void Show();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

// Keeps at most one of its toggles on (tabs). With allowSwitchOff false, a tap on the toggle that
// is on leaves it on.
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copy starts with no members: each cloned toggle joins its group again.
    ToggleGroup(const ToggleGroup& other) : Cloneable<ToggleGroup>(other), allowSwitchOff(other.allowSwitchOff) {}

    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    void OnDestroy() override;

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
