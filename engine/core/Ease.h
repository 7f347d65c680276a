#pragma once

#include <string_view>

namespace engine {

// The named easing curves of value tweens. Each maps progress 0..1 to eased progress (0 at 0, 1 at 1;
// Back and Elastic overshoot in between).
enum class Ease {
  LINEAR,
  IN_SINE, OUT_SINE, IN_OUT_SINE,
  IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
  IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
  IN_QUART, OUT_QUART, IN_OUT_QUART,
  IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
  IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
  IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
  IN_BACK, OUT_BACK, IN_OUT_BACK,
  IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
  IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
};

// The one ease used by every tween that names none: the whole game shares this setting.
inline constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;
// Overshoot of the Back eases (about 10 % beyond the target).
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// Eased progress of t (clamped to 0..1) along the curve. overshoot tunes the Back eases.
float EaseValue(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);
// The ease with a curve name such as "OutBack" or "InOutSine"; throws std::invalid_argument naming it.
Ease ParseEase(std::string_view name);
// The curve name of an ease ("OutBack").
std::string_view EaseName(Ease ease);

}  // namespace engine
