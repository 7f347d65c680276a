#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class Scaler;

// One slot of the resource row: the resource's icon and its amount, shown and hidden together.
class ResourceItem {
public:
    // Gives the icon `opened` (none leaves it plain) and takes the pop of the icon's object.
    ResourceItem(engine::UiImage& image, engine::Text& text, std::shared_ptr<const engine::Sprite> opened);

    // The icon's screen point and its size in canvas units.
    glm::vec2 Position() const;
    glm::vec2 Size() const;
    void Show();
    void Hide();
    bool IsShown() const;
    void SetText(std::string_view value);
    const engine::Text& Text() const { return *text; }
    const engine::UiImage& Icon() const { return *image; }
    // Pops the icon.
    void Scal();

private:
    engine::UiImage* image;
    engine::Text* text;
    Scaler* scaler;
};

}  // namespace game
