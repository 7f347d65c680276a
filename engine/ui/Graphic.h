#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// Something the canvas draws for an interface object (a picture, a text). The canvas asks it
// for its geometry in the object's own space each time it rebuilds.
class Graphic : public Component {
public:
    Color color = Color::White();
    float alpha = 1.0f;         // opacity on top of the colour's, for fades that keep the colour
    bool raycastTarget = true;  // taps on it stop here

    // Appends the geometry for the object's rectangle; `pixelScale` is screen pixels per unit.
    virtual void Populate(UiMesh& mesh, const UiRect& rect, float pixelScale) = 0;
    // True when the geometry is made of quads that look best on whole pixels (text).
    virtual bool SnapsToPixels() const { return false; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace engine
