/*
 * Turns linear progress into eased progress and translates between eases and their text names.
 * EaseValue clamps the progress and picks a formula. Many out and in-out curves are built from an
 * ease-in function by Out and InOut, so a change to that function also reshapes those curves.
 * ParseEase and EaseName read one table in opposite directions. No mutable state is kept, so calls
 * may come in any order.
 */
#include "engine/core/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted and lifted to meet the next at height 1. Because
// n is d squared, at t = 1/d the first arc gives 1 and the second gives 0.25 + 0.75 = 1. Changing
// n or d alone opens gaps at the joins.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InSine(float t) { return 1.0f - std::cos(t * PI / 2.0f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// The power alone would start at 2^-10, about 0.001, so 0 is returned outright.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * PI / 3.0f));
}

// Mirror of an ease-in curve: out(t) = 1 - in(1 - t).
float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

// A new ease needs an entry here and a higher count. A count above the entries leaves pairs with
// null text, which ParseEase must not compare.
constexpr std::array<std::pair<Ease, const char*>, 31> NAMES{{
    {Ease::LINEAR, "Linear"},
    {Ease::IN_SINE, "InSine"}, {Ease::OUT_SINE, "OutSine"}, {Ease::IN_OUT_SINE, "InOutSine"},
    {Ease::IN_QUAD, "InQuad"}, {Ease::OUT_QUAD, "OutQuad"}, {Ease::IN_OUT_QUAD, "InOutQuad"},
    {Ease::IN_CUBIC, "InCubic"}, {Ease::OUT_CUBIC, "OutCubic"}, {Ease::IN_OUT_CUBIC, "InOutCubic"},
    {Ease::IN_QUART, "InQuart"}, {Ease::OUT_QUART, "OutQuart"}, {Ease::IN_OUT_QUART, "InOutQuart"},
    {Ease::IN_QUINT, "InQuint"}, {Ease::OUT_QUINT, "OutQuint"}, {Ease::IN_OUT_QUINT, "InOutQuint"},
    {Ease::IN_EXPO, "InExpo"}, {Ease::OUT_EXPO, "OutExpo"}, {Ease::IN_OUT_EXPO, "InOutExpo"},
    {Ease::IN_CIRC, "InCirc"}, {Ease::OUT_CIRC, "OutCirc"}, {Ease::IN_OUT_CIRC, "InOutCirc"},
    {Ease::IN_BACK, "InBack"}, {Ease::OUT_BACK, "OutBack"}, {Ease::IN_OUT_BACK, "InOutBack"},
    {Ease::IN_ELASTIC, "InElastic"}, {Ease::OUT_ELASTIC, "OutElastic"}, {Ease::IN_OUT_ELASTIC, "InOutElastic"},
    {Ease::IN_BOUNCE, "InBounce"}, {Ease::OUT_BOUNCE, "OutBounce"}, {Ease::IN_OUT_BOUNCE, "InOutBounce"},
}};

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = overshoot;
  switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_SINE: return InSine(t);
    case Ease::OUT_SINE: return std::sin(t * PI / 2.0f);
    case Ease::IN_OUT_SINE: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::IN_QUAD: return InQuad(t);
    case Ease::OUT_QUAD: return Out(t, InQuad);
    case Ease::IN_OUT_QUAD: return InOut(t, InQuad);
    case Ease::IN_CUBIC: return InCubic(t);
    case Ease::OUT_CUBIC: return Out(t, InCubic);
    case Ease::IN_OUT_CUBIC: return InOut(t, InCubic);
    case Ease::IN_QUART: return InQuart(t);
    case Ease::OUT_QUART: return Out(t, InQuart);
    case Ease::IN_OUT_QUART: return InOut(t, InQuart);
    case Ease::IN_QUINT: return InQuint(t);
    case Ease::OUT_QUINT: return Out(t, InQuint);
    case Ease::IN_OUT_QUINT: return InOut(t, InQuint);
    case Ease::IN_EXPO: return InExpo(t);
    // Without the test the curve would end near 0.999 instead of exactly 1.
    case Ease::OUT_EXPO: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::IN_OUT_EXPO: return InOut(t, InExpo);
    case Ease::IN_CIRC: return InCirc(t);
    case Ease::OUT_CIRC: return Out(t, InCirc);
    case Ease::IN_OUT_CIRC: return InOut(t, InCirc);
    // Dips below 0 first: at t = 0.5 with the default overshoot it gives about -0.088.
    case Ease::IN_BACK: return t * t * ((s + 1.0f) * t - s);
    case Ease::OUT_BACK: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((s + 1.0f) * u + s);
    }
    case Ease::IN_OUT_BACK: {
      // Each half is drawn at half height, so the overshoot is enlarged to compensate: 1.70158
      // becomes about 2.59, whose swing of about 20 % is halved to the usual 10 %.
      const float s2 = s * 1.525f;
      if (t < 0.5f) return (2.0f * t) * (2.0f * t) * ((s2 + 1.0f) * 2.0f * t - s2) / 2.0f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    case Ease::IN_ELASTIC: return InElastic(t);
    case Ease::OUT_ELASTIC: return Out(t, InElastic);
    case Ease::IN_OUT_ELASTIC: return InOut(t, InElastic);
    case Ease::IN_BOUNCE: return InBounce(t);
    case Ease::OUT_BOUNCE: return OutBounce(t);
    case Ease::IN_OUT_BOUNCE: return InOut(t, InBounce);
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

// The match is exact, including case: "outBack" throws.
Ease ParseEase(std::string_view name) {
  for (const auto& [ease, text] : NAMES) {
    if (name == text) return ease;
  }
  throw std::invalid_argument("Unknown ease \"" + std::string(name) + "\"");
}

std::string_view EaseName(Ease ease) {
  for (const auto& [value, text] : NAMES) {
    if (value == ease) return text;
  }
  return "Linear";
}

}  // namespace engine
