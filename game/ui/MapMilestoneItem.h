#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// A milestone on the map: its picture, coloured once reached and grey before, beside the floor
// count it ends at and its name.
class MapMilestoneItem : public engine::Component {
public:
    engine::Text* text = nullptr;
    engine::UiImage* icon = nullptr;
    std::array<std::shared_ptr<const engine::Sprite>, 2> sprites;  // coloured, grey

    // Adds the item to a copy of a milestone template ("Icon", "Text"); throws naming a missing part.
    static MapMilestoneItem& AddTo(engine::GameObject& marker);

    void Setup(int floors, const std::string& milestoneName, std::shared_ptr<const engine::Sprite> coloured,
               std::shared_ptr<const engine::Sprite> grey);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

private:
    bool enabled = false;
};

}  // namespace game
