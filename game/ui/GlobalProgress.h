#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// The height progress bar at the left edge of the main screen: its fill rises through the current
// milestone span, the pictures of the reached and the next milestone sit at its ends, dashes mark
// the landmarks of the span and a marker shows the next landmark with the floors left to it. A
// badge with the floors left to the milestone pops up when the bar comes in or is tapped and goes
// away after two seconds. The bar slides out while the player holds the screen and goes for good
// once no milestone is left.
class GlobalProgress : public engine::Component {
public:
    static constexpr float SHOWN_X = 65.0f;
    // The least distance the bar slides out to, in screen pixels; further when the bar, or the map
    // button docked on it, reaches further right (a wide screen draws them larger).
    static constexpr float HIDDEN_SCREEN_X = -150.0f;
    static constexpr float BOTTOM = 35.0f;             // the span's start above the bar's bottom
    static constexpr float TOP = 25.0f;                // its end below the bar's top

    // Set by the scene.
    engine::RectTransform* fill = nullptr;
    engine::UiImage* currentImage = nullptr;
    engine::UiImage* nextImage = nullptr;
    engine::UiImage* badge = nullptr;
    engine::Text* text = nullptr;
    engine::UiImage* nearestLandmark = nullptr;
    engine::UiImage* landmark = nullptr;
    engine::Text* landmarkText = nullptr;
    engine::GameObject* dashTemplate = nullptr;
    // Milestone and landmark pictures by order and index.
    std::vector<std::shared_ptr<const engine::Sprite>> milestonesSmallIcons;
    std::vector<std::shared_ptr<const engine::Sprite>> landmarksSmallIcons;

    void Show();
    void Hide();
    void HideForever();
    void ShowForever();
    bool IsForeverHided() const { return isForeverHided; }
    void SetProgress(float progress, const std::string& floorsLeft);
    void SetNextIcon(int order);
    void SetLandmarkIcon(int index, float height);
    void SetLandmarkText(const std::string& floorsLeft);
    void HideLandmarkIcon();
    void UpdateLandmarks(const std::vector<float>& heights);

    // The height above the bar's bottom of a fraction of the span.
    float HeightOf(float fraction) const;
    // The badge's width for its text fitted on two lines.
    static float BadgeWidth(const std::string& text, float current);
    // The widest badge: from beside the bar to the middle of the screen.
    static constexpr float MAX_BADGE_WIDTH = 460.0f;
    int DashCount() const { return static_cast<int>(dashes.size()); }
    engine::UiImage* Dash(int i) const { return dashes[static_cast<size_t>(i)]; }

    void Start() override;

private:
    void Pop();
    // The screen x that puts the bar and all that stands on it left of the screen's edge.
    float HiddenScreenX() const;
    void PauseAndHide();
    void HideAtOnce();
    float BarHeight() const;
    void WidenToTwoLines(engine::RectTransform& rect);

    engine::RectTransform* rectTransform = nullptr;
    std::vector<engine::UiImage*> dashes;
    engine::Tween tween;
    engine::Tween landmarkTween;
    engine::Tween badgeTween;
    bool isLandmarkShown = false;
    bool isForeverHided = false;
};

}  // namespace game
