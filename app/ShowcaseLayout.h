#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Scene;
class Texture;
}

namespace app {

// The showcase's building: one floor layout decoded from the resources and drawn as real
// blocks: plain cubes put in a building window and merged by the chunk mesher (hidden faces
// left out, corner shading in the red vertex channel), blocks with their own meshes combined
// into a second mesh, see-through ones into a third. The ceiling is left off so the rooms show.
class ShowcaseLayout {
public:
    // Adds the layout's meshes to the scene and returns the centre to orbit; false (and nothing
    // added) when the resources lack the game data or the layout.
    static bool TryBuild(engine::Scene& scene, const std::shared_ptr<engine::Texture>& atlas,
                         const std::string& layoutName, const std::string& paletteName, glm::vec3& centre);
};

}  // namespace app
