#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// The directional light of the scene: it shines along its object's +z. Its colour times its
// intensity lights the faces turned towards it; the scene's ambient colour lights every face.
class Light : public Cloneable<Light> {
public:
    Color color{1.0f, 0.957f, 0.839f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;  // casts the hard shadows of quality 1
};

}  // namespace engine
