#pragma once
#include <optional>
#include <string_view>

namespace tf {

// Easing curves for tweens. After Linear the kinds come in families of three, always in the
// order In, Out, InOut; Ease.cpp relies on that order, so add new families the same way.
// Out is the mirror of In (Out(t) == 1 - In(1 - t)) and InOut runs In over the first half and
// Out over the second, passing 0.5 at t = 0.5.
// Back overshoots by about 10% (1.70158; in-out 1.70158 * 1.525), Elastic rings with a period
// of 0.3 (in-out 0.45, as the usual curves have it), Bounce is the 7.5625 piecewise parabola.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t. t is clamped to [0, 1] (NaN reads as 0); the ends
// are exact: Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for every kind. Between the ends
// Back and Elastic leave [0, 1]. A value outside the enum eases linearly.
float Evaluate(Ease ease, float t);

// The enumerator's name ("InOutQuad"); empty for a value outside the enum.
std::string_view EaseName(Ease ease);
// The kind with exactly that name (case matters, as in settings and scene data); nullopt else.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace tf
