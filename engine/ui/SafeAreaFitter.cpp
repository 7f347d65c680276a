#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The platform measures its own screen; the frame loop's screen size is the one the interface is
// laid out for, so the insets are taken from the platform and applied to that size.
PixelRect SafeAreaFitter::CurrentSafeArea() {
    glm::ivec2 screen = Camera::ScreenSize();
    Platform* platform = Platform::Current();
    if (!platform) return {0, 0, float(screen.x), float(screen.y)};
    int width = 0, height = 0;
    platform->ScreenSize(width, height);
    PixelRect safe = platform->SafeArea();
    SafeAreaInsets insets;
    insets.left = int(safe.x);
    insets.bottom = int(safe.y);
    insets.right = int(float(width) - safe.x - safe.width);
    insets.top = int(float(height) - safe.y - safe.height);
    return SafeAreaRect(screen.x, screen.y, insets);
}

void SafeAreaFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    glm::ivec2 screen = Camera::ScreenSize();
    if (!rect || screen.x <= 0 || screen.y <= 0) return;
    PixelRect safe = CurrentSafeArea();
    PixelRect area = adjust ? adjust(safe, screen) : safe;
    glm::vec2 size(screen);
    rect->SetAnchors(glm::vec2(area.x, area.y) / size,
                     glm::vec2(area.x + area.width, area.y + area.height) / size);
    rect->SetSizeDelta(glm::vec2(0.0f));
    rect->SetAnchoredPosition(glm::vec2(0.0f));
    fitted_ = safe;
    screen_ = screen;
}

void SafeAreaFitter::LateUpdate() {
    if (Camera::ScreenSize() != screen_ || !(CurrentSafeArea() == fitted_)) Fit();
}

}  // namespace engine
