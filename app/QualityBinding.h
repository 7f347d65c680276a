#pragma once

#include "engine/core/Component.h"

namespace game {
class MeshController;
}

namespace app {

// Ties the device's graphics-quality setting to one world: while this component lives, a change of
// the setting re-applies the shadows, the colour correction and the world's shader set. It goes
// with the world's object, so a closed scene leaves no hook that points into freed memory.
class QualityBinding : public engine::Component {
public:
    explicit QualityBinding(game::MeshController& world);
    ~QualityBinding() override;

    // Quality 1: hard shadows, the colour correction and the detailed scenery; 0: none of them.
    // The world's scene calls it once with the device's quality when it opens.
    void Apply(int quality);

private:
    game::MeshController& world;
    // The binding the setting calls now; a newer scene's binding replaces an older one.
    static inline QualityBinding* current = nullptr;
};

}  // namespace app
