#include "platform/time/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tf {
namespace {

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1, "a name for every ease");

// Families in enum order, each one In, Out, InOut after Linear.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutFactor = 1.525;  // the in-out curve also overshoots by about 10%
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;

double BounceOut(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// The In curve of a family; the in-out kinds use their own Back and Elastic constants.
double In(Family family, double t, bool inOut) {
  switch (family) {
    case Family::Sine: return 1.0 - std::cos(t * std::numbers::pi / 2.0);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10.0 * t - 10.0);
    case Family::Circ: return 1.0 - std::sqrt(1.0 - t * t);
    case Family::Back: {
      const double s = inOut ? kBackOvershoot * kBackInOutFactor : kBackOvershoot;
      return t * t * ((s + 1.0) * t - s);
    }
    case Family::Elastic: {
      const double p = inOut ? kElasticInOutPeriod : kElasticPeriod;
      // Shifted by a quarter period so the ring ends at 0 phase where it meets t = 1.
      return -std::exp2(10.0 * (t - 1.0)) * std::sin((t - 1.0 - p / 4.0) * 2.0 * std::numbers::pi / p);
    }
    case Family::Bounce: return 1.0 - BounceOut(1.0 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The curves with exponential tails do not reach 0 or 1 on their own; tweens need exact ends.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const int index = static_cast<int>(ease);
  if (index <= 0 || index >= static_cast<int>(kNames.size())) return t;
  const auto family = static_cast<Family>((index - 1) / 3);
  const double x = t;
  switch ((index - 1) % 3) {
    case 0: return static_cast<float>(In(family, x, false));
    case 1: return static_cast<float>(1.0 - In(family, 1.0 - x, false));
    default:
      return static_cast<float>(x < 0.5 ? In(family, 2.0 * x, true) / 2.0
                                         : 1.0 - In(family, 2.0 - 2.0 * x, true) / 2.0);
  }
}

std::string_view EaseName(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace tf
