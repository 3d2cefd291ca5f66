// Easing curves for tweens: progress 0..1 in, eased progress out. Every curve gives exactly
// 0 at 0 and 1 at 1; Back and Elastic curves overshoot in between. The numbering follows
// the usual tweening tables (Unset = 0 stands for the default, OutQuad), so scene data may
// give a curve by name or number.
#pragma once

#include "engine/core/type_builder.h"

namespace sc {

enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

}  // namespace sc

SC_ENUM_NAMES(sc::Ease, "Unset", "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
              "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart",
              "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo", "InCirc",
              "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack",
              "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce");
