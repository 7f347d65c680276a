#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class CubeMesh;

// One turning block of the upgrade menu: a camera of its own draws one block, and nothing else, into
// a small texture that the menu shows. The block goes through a list of block kinds, one kind a
// change, from the first after the last.
class BlockPreview {
public:
    // What the block turns about: its own vertical axis (it leans back, so it wobbles as it turns)
    // or the world's, which stands upright on the screen.
    enum class Axis { OWN, WORLD };
    static constexpr int TEXTURE_SIZE = 217;
    static constexpr float FIELD_OF_VIEW = 23;
    static constexpr const char* LAYER = "Blocks";
    static constexpr const char* FIRST_KIND = "cobblestone";

    // Makes the camera "BlockCamera" at x along `rig`, turned half round, and the block
    // "Block" before it; `spin` is the block's turn in degrees per second about `axis`.
    BlockPreview(engine::GameObject& rig, float x, float spin, std::shared_ptr<engine::Material> material,
                 Axis axis = Axis::OWN);

    const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture; }
    CubeMesh& Block() const { return *block; }
    // The kinds to go through, starting over before the first.
    void SetKinds(std::vector<std::string> kinds);
    const std::vector<std::string>& Kinds() const { return kinds; }
    // The place in the list of the kind shown; -1 before the first change.
    int Index() const { return index; }
    // The next kind of the list; nothing without kinds.
    void Change();
    // The block turns about its vertical axis.
    void Turn(float deltaTime);
    void SetMaterial(std::shared_ptr<engine::Material> material);

private:
    void Show(const std::string& kind);

    std::shared_ptr<engine::RenderTexture> texture;
    CubeMesh* block = nullptr;
    std::vector<std::string> kinds;
    int index = -1;
    float spin;
    Axis axis;
};

}  // namespace game
