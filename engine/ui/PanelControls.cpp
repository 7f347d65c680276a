/*
 * Adds the interactive components that a node's fields ask for. Each block opens its part, adds
 * the component, reads the settings and calls Finish on the part, which keeps its own record of
 * fields read. Paths to other nodes go through Refer; the lambdas hold the component's pointer and
 * run later, in PanelBuilder::Join.
 */
#include "engine/ui/PanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldRepeat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

void ReadSelectable(PanelFields& fields, Selectable& control) {
    control.interactable = fields.Bool("interactable", true);
    control.showDisabled = fields.Bool("showDisabled", true);
}

RectTransform& RectOf(GameObject& object) {
    // Not checked for null: it relies on Node giving each object it creates a RectTransform.
    return *object.GetComponent<RectTransform>();
}

}  // namespace

// The controls of a node; the nodes they name are joined once the whole tree exists.
void PanelBuilder::Controls(PanelFields& fields, GameObject& object) {
    if (fields.Has("button")) {
        PanelFields part = fields.Object("button", true);
        ReadSelectable(part, *object.AddComponent<Button>());
        part.Finish();
    }
    if (fields.Has("hold")) {
        PanelFields part = fields.Object("hold", true);
        auto* hold = object.AddComponent<HoldRepeat>();
        // The component's own values serve as fallbacks, so "hold": true keeps 0.5 and 0.1
        // seconds.
        hold->firstDelay = part.Number("firstDelay", hold->firstDelay);
        hold->interval = part.Number("interval", hold->interval);
        hold->unscaledTime = part.Bool("unscaled", hold->unscaledTime);
        part.Finish();
    }
    if (fields.Has("toggleGroup")) {
        PanelFields part = fields.Object("toggleGroup", true);
        object.AddComponent<ToggleGroup>()->allowSwitchOff = part.Bool("allowSwitchOff", false);
        part.Finish();
    }
    if (fields.Has("toggle")) {
        PanelFields part = fields.Object("toggle", true);
        auto* toggle = object.AddComponent<Toggle>();
        ReadSelectable(part, *toggle);
        toggle->SetIsOnWithoutNotify(part.Bool("on", false));
        if (part.Has("onGraphic")) Refer(part, "onGraphic", [toggle](GameObject& o) { toggle->onGraphic = &o; });
        if (part.Has("offGraphic")) Refer(part, "offGraphic", [toggle](GameObject& o) { toggle->offGraphic = &o; });
        if (part.Has("group")) {
            // Copied into the lambda because `part` is gone by the time the reference is joined.
            std::string where = part.Place("group");
            Refer(part, "group", [toggle, where](GameObject& o) {
                auto* group = o.GetComponent<ToggleGroup>();
                // The path may lead to an existing node of the wrong kind, which only shows at the
                // join; the error still names the field.
                if (!group) throw PanelError(where + ": node '" + o.Name() + "' has no toggleGroup");
                toggle->SetGroup(group);
            });
        }
        part.Finish();
    }
    if (fields.Has("slider")) {
        PanelFields part = fields.Object("slider", true);
        auto* slider = object.AddComponent<Slider>();
        ReadSelectable(part, *slider);
        // The limits are set before the value is read, as a missing "value" falls back to
        // minValue: with "min" 10 the slider starts at 10.
        slider->minValue = part.Number("min", 0.0f);
        slider->maxValue = part.Number("max", 1.0f);
        slider->wholeNumbers = part.Bool("whole", false);
        slider->direction = part.Choice<Slider::Direction>(
            "direction",
            {{"left-to-right", Slider::Direction::LEFT_TO_RIGHT}, {"right-to-left", Slider::Direction::RIGHT_TO_LEFT},
             {"bottom-to-top", Slider::Direction::BOTTOM_TO_TOP}, {"top-to-bottom", Slider::Direction::TOP_TO_BOTTOM}},
            Slider::Direction::LEFT_TO_RIGHT);
        float value = part.Number("value", slider->minValue);
        slider->SetValueWithoutNotify(value);
        // The first setting happens while fillRect and handleRect are not joined yet, so each join
        // applies the value again with its rect in place. A slider with both sets it three times
        // in all. `value` is captured by copy, as the local does not last until Join.
        auto show = [slider, value] { slider->SetValueWithoutNotify(value); };
        if (part.Has("fill")) Refer(part, "fill", [slider, show](GameObject& o) { slider->fillRect = &RectOf(o); show(); });
        if (part.Has("handle"))
            Refer(part, "handle", [slider, show](GameObject& o) { slider->handleRect = &RectOf(o); show(); });
        part.Finish();
    }
    if (fields.Has("scroll")) {
        PanelFields part = fields.Object("scroll", true);
        auto* scroll = object.AddComponent<ScrollView>();
        ReadSelectable(part, *scroll);
        // Left out, these give a view that scrolls vertically only.
        scroll->horizontal = part.Bool("horizontal", false);
        scroll->vertical = part.Bool("vertical", true);
        scroll->movementType = part.Choice<ScrollView::MovementType>(
            "movement", {{"elastic", ScrollView::MovementType::ELASTIC}, {"clamped", ScrollView::MovementType::CLAMPED}},
            ScrollView::MovementType::ELASTIC);
        scroll->elasticity = part.Number("elasticity", scroll->elasticity);
        scroll->inertia = part.Bool("inertia", scroll->inertia);
        scroll->decelerationRate = part.Number("deceleration", scroll->decelerationRate);
        // The one field in these controls that has no fallback, so "scroll": true passes Object
        // but fails here.
        if (!part.Has("content")) part.Fail("content", "a scroll view needs the path of its content");
        Refer(part, "content", [scroll](GameObject& o) { scroll->content = &RectOf(o); });
        // Without the field, the viewport stays as the component set it.
        if (part.Has("viewport")) Refer(part, "viewport", [scroll](GameObject& o) { scroll->viewport = &RectOf(o); });
        part.Finish();
    }
}

}  // namespace engine
