/*
 * Drives the height bar from values pushed in by its setters and animates it with three
 * independent tweens: one for the bar's slide, one for the landmark marker and one for the badge.
 * Show slides in and ends in Pop, Pop scales the badge up and leads to PauseAndHide, and Hide
 * slides out while HideAtOnce cuts short what is still on show. Each stage stops the tween it
 * replaces before it starts its own. Start has to run first, because the positions are computed
 * from the rectangle it looks up.
 */
#include "game/ui/GlobalProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Utf8.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/UiShortcuts.h"

namespace game {
namespace {

// Moves the top edge of a vertically stretched rectangle, keeping its bottom edge.
void SetTopOffset(engine::RectTransform& rect, float top) {
    // With pivot 0.5, height delta -60 and y 5 the bottom edge is at 5 + 30 = 35. A top of -100
    // then gives a height delta of -135 and y = 35 - 67.5 = -32.5, which leaves the bottom at 35.
    glm::vec2 size = rect.SizeDelta(), at = rect.AnchoredPosition();
    float pivot = rect.Pivot().y;
    float bottom = at.y - size.y * pivot;
    size.y = top - bottom;
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({at.x, bottom + size.y * pivot});
}

void Stop(engine::Tween& tween) { Extensions::Stop(&tween); }

engine::Tween ScaleTo(engine::GameObject& object, float to, float time, engine::Ease ease) {
    return engine::Tween::Scale(object.GetTransform(), to, time).SetEase(ease);
}

}  // namespace

float GlobalProgress::BarHeight() const { return rectTransform ? rectTransform->Size().y : 0.0f; }

// A bar 460 high leaves 460 - 25 - 35 = 400 for the span, so fraction 0 gives 35, 0.5 gives 235
// and 1 gives 435.
float GlobalProgress::HeightOf(float fraction) const { return (BarHeight() - TOP - BOTTOM) * fraction + BOTTOM; }

float GlobalProgress::BadgeWidth(const std::string& value, float current) {
    // Counts letters instead of bytes, then looks for the space nearest the middle. For "12 floors
    // left", 14 letters, the middle is 7, the spaces are at 9 and 2, and 9 is nearer, so the first
    // line has 9 letters and the width is 9 * 16 + 20 = 164.
    std::vector<char32_t> text = engine::Utf8::Decode(value);
    int length = static_cast<int>(text.size());
    int middle = (length + 1) / 2;
    int later = -1, earlier = 0;
    for (int i = middle; i < length && later < 0; ++i) {
        if (text[static_cast<size_t>(i)] == U' ') later = i;
    }
    if (later < 0) return current;
    for (int i = std::min(middle, length - 1); i >= 0; --i) {
        if (text[static_cast<size_t>(i)] == U' ') {
            earlier = i;
            break;
        }
    }
    int count = later - middle <= middle - earlier ? later : std::max(earlier, length - 1 - earlier);
    return static_cast<float>(count) * 16.0f + 20.0f;
}

void GlobalProgress::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener([this] {
            if (GetGameObject().ActiveInHierarchy()) Pop();
        });
    }
    Pop();
}

void GlobalProgress::Show() {
    if (isForeverHided || !rectTransform) return;
    Stop(tween);
    tween = UiShortcuts::DoAnchorOnlyX(*rectTransform, SHOWN_X, 0.3f).OnComplete([this] { Pop(); });
}

void GlobalProgress::Hide() {
    Stop(tween);
    engine::Transform& transform = GetTransform();
    engine::RectTransform* rect = rectTransform;
    if (rect) {
        tween = engine::Tween::To<float>([&transform] { return transform.Position().x; },
                                         [rect, &transform](const float& x) {
                                             glm::vec3 at = transform.Position();
                                             rect->SetPosition({x, at.y, at.z});
                                         },
                                         HiddenScreenX(), 0.6f)
                    .SetTarget(&GetGameObject());
    }
    HideAtOnce();
}

float GlobalProgress::HiddenScreenX() const {
    const float pivot = GetTransform().Position().x;
    float reach = 0.0f;
    for (const engine::RectTransform* part : GetGameObject().GetComponentsInChildren<engine::RectTransform>()) {
        // If the furthest part reaches 210 right of the pivot, the bar goes to x = -210 and that
        // part ends at the screen's left edge; a reach of 90 still gives -150.
        reach = std::max(reach, part->ScreenRect().Max().x - pivot);
    }
    return std::min(HIDDEN_SCREEN_X, -reach);
}

void GlobalProgress::HideForever() {
    if (isForeverHided) return;
    isForeverHided = true;
    Hide();
}

void GlobalProgress::ShowForever() {
    if (!isForeverHided) return;
    // Cleared first, since Show returns at once while the flag is set.
    isForeverHided = false;
    Show();
}

void GlobalProgress::Pop() {
    if (isLandmarkShown && nearestLandmark) {
        Stop(landmarkTween);
        engine::GameObject& marker = nearestLandmark->GetGameObject();
        marker.SetActive(true);
        marker.GetTransform().SetLocalScale(glm::vec3(0.0f));
        landmarkTween = ScaleTo(marker, 1, 0.3f, engine::Ease::OUT_BACK);
    }
    if (!badge) return;
    // Cuts off a badge cycle still running, so a tap in the middle starts the whole pop again from
    // scale 0.
    Stop(badgeTween);
    if (text) text->GetGameObject().SetActive(false);
    engine::GameObject& shown = badge->GetGameObject();
    shown.SetActive(true);
    shown.GetTransform().SetLocalScale(glm::vec3(0.0f));
    badgeTween = ScaleTo(shown, 1, 0.3f, engine::Ease::OUT_BACK).OnComplete([this] { PauseAndHide(); });
}

void GlobalProgress::PauseAndHide() {
    if (nearestLandmark) {
        Stop(landmarkTween);
        engine::GameObject* marker = &nearestLandmark->GetGameObject();
        landmarkTween = ScaleTo(*marker, 0, 0.3f, engine::Ease::IN_BACK).SetDelay(2.0f).OnComplete([marker] {
            marker->SetActive(false);
        });
    }
    if (!badge || !text) return;
    Stop(badgeTween);
    engine::GameObject* label = &text->GetGameObject();
    engine::GameObject* shown = &badge->GetGameObject();
    label->SetActive(true);
    text->alpha = 0;
    // From here the badge lives for 0.2 + 2 + 0.2 + 0.3 = 2.7 s. The label goes before the plate
    // shrinks.
    auto sequence = engine::TweenSequence::Create();
    sequence.Append(UiShortcuts::DOFade(*text, 1, 0.2f))
        .AppendInterval(2.0f)
        .Append(UiShortcuts::DOFade(*text, 0, 0.2f))
        .AppendCallback([label] { label->SetActive(false); })
        .Append(ScaleTo(*shown, 0, 0.3f, engine::Ease::IN_BACK))
        .AppendCallback([shown] { shown->SetActive(false); })
        .SetTarget(shown);
    // Keeping the sequence as badgeTween lets Pop and HideAtOnce stop all its steps at once.
    badgeTween = sequence;
}

void GlobalProgress::HideAtOnce() {
    if (nearestLandmark) {
        Stop(landmarkTween);
        engine::GameObject* marker = &nearestLandmark->GetGameObject();
        if (marker->ActiveSelf()) {
            landmarkTween = ScaleTo(*marker, 0, 0.3f, engine::Ease::IN_BACK).OnComplete([marker] { marker->SetActive(false); });
        }
    }
    if (!badge || !badge->GetGameObject().ActiveSelf()) return;
    Stop(badgeTween);
    engine::GameObject* shown = &badge->GetGameObject();
    if (text) {
        engine::GameObject* label = &text->GetGameObject();
        UiShortcuts::DOFade(*text, 0, 0.15f).OnComplete([label] { label->SetActive(false); });
    }
    badgeTween = ScaleTo(*shown, 0, 0.2f, engine::Ease::IN_BACK).OnComplete([shown] { shown->SetActive(false); });
}

void GlobalProgress::SetProgress(float progress, const std::string& floorsLeft) {
    float h = BarHeight();
    // The top edge is counted from the bar's top. At height 460 progress 0 gives -425, 35 above
    // the bottom, 0.5 gives -425 + 399 * 0.5 = -225.5, and 1 gives -26.
    if (fill) SetTopOffset(*fill, -(h - BOTTOM) + (-26.0f + (h - BOTTOM)) * std::clamp(progress, 0.0f, 1.0f));
    // Set before the badge is sized, because WidenToTwoLines counts the lines of this text.
    if (text) text->SetText(floorsLeft);
    if (auto* rect = badge ? badge->GetComponent<engine::RectTransform>() : nullptr) {
        rect->SetSizeDelta({BadgeWidth(floorsLeft, rect->SizeDelta().x), rect->SizeDelta().y});
        WidenToTwoLines(*rect);
    }
}

// The width rule counts 16 units a letter, which Latin letters of the badge's font keep; Cyrillic
// and other wider letters would wrap onto a third line and spill out of the plate. The badge then
// grows a letter at a time until its text stands on two lines, up to the first line's screen room.
void GlobalProgress::WidenToTwoLines(engine::RectTransform& rect) {
    if (!text) return;
    glm::vec2 size = rect.SizeDelta();
    while (text->LineCount() > 2 && size.x < MAX_BADGE_WIDTH) {
        size.x += 16.0f;
        rect.SetSizeDelta(size);
    }
}

void GlobalProgress::SetNextIcon(int order) {
    if (milestonesSmallIcons.empty()) return;
    // The order is the index of the next milestone's picture, and the reached one stands just
    // before it; order 0 asks for index -1, which GetInBoundaries has to accept.
    if (currentImage) currentImage->sprite = Extensions::GetInBoundaries(milestonesSmallIcons, order - 1);
    if (nextImage) nextImage->sprite = Extensions::GetInBoundaries(milestonesSmallIcons, order);
}

void GlobalProgress::SetLandmarkIcon(int index, float height) {
    // Nothing appears yet: the flag lets the next Pop bring the marker up.
    isLandmarkShown = true;
    if (landmark && !landmarksSmallIcons.empty()) landmark->sprite = Extensions::GetInBoundaries(landmarksSmallIcons, index);
    if (auto* rect = nearestLandmark ? nearestLandmark->GetComponent<engine::RectTransform>() : nullptr) {
        rect->SetAnchoredPosition({-2.0f, HeightOf(height)});
    }
}

void GlobalProgress::SetLandmarkText(const std::string& floorsLeft) {
    if (landmarkText) landmarkText->SetText(floorsLeft);
}

void GlobalProgress::HideLandmarkIcon() {
    isLandmarkShown = false;
    HideAtOnce();
}

void GlobalProgress::UpdateLandmarks(const std::vector<float>& heights) {
    // Runs over the longer of both lists, so surplus dashes are switched off and kept for later.
    // With three dashes and two heights, the third goes off.
    size_t count = std::max(heights.size(), dashes.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= dashes.size()) {
            if (!dashTemplate) return;
            dashes.push_back(GetScene().Instantiate(*dashTemplate, &GetGameObject())->GetComponent<engine::UiImage>());
        }
        engine::GameObject& dash = dashes[i]->GetGameObject();
        if (i >= heights.size()) {
            dash.SetActive(false);
            continue;
        }
        dash.SetActive(true);
        dash.GetComponent<engine::RectTransform>()->SetAnchoredPosition({-16.0f, HeightOf(heights[i])});
    }
}

}  // namespace game
