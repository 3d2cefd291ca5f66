/*
 * Maps progress to eased progress through a table of plain functions indexed by the Ease value.
 * Many curves are written only in their ease-in form, and two templates derive the others by
 * mirroring. Evaluate handles both ends itself, so the curve functions only see values strictly
 * between 0 and 1.
 */
#include "engine/anim/easing.h"

#include <cmath>
#include <iterator>

namespace sc {
namespace {

constexpr float kBack = 1.70158f;
// The in-out form halves its curve's output, so a larger constant is needed to keep the dip near
// -0.1, as with kBack in InBack.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

using Curve = float (*)(float);

// Mirrors an ease-in curve into its ease-out and ease-in-out forms.
template <Curve In>
float Out(float t) {
  // For the square, t = 0.5 gives 1 - 0.25 = 0.75.
  return 1 - In(1 - t);
}
template <Curve In>
float InOut(float t) {
  // Both halves meet at 0.5. For the square, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? In(t * 2) * 0.5f : 1 - In((1 - t) * 2) * 0.5f;
}

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1); }
template <int N>
float InPower(float t) {
  return std::pow(t, static_cast<float>(N));
}
// Tends to about 0.001 rather than 0 at the start; Evaluate supplies the exact 0.
float InExpo(float t) { return std::pow(2.0f, 10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InBackSteep(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }

// Four parabolas that meet at height 1, at t = 1/2.75, 2/2.75 and 2.5/2.75. The added constants
// are the low points of the later arcs: 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float InElastic(float t) {
  float u = t - 1;
  // The quarter-period shift puts the sine at -1 when t is 1, so the curve lands on 1.
  return -std::pow(2.0f, 10 * u) * std::sin((u - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}
float OutElastic(float t) {
  return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) +
         1;
}
float InOutElastic(float t) {
  float u = t * 2 - 1;
  float wave = std::sin((u - kElasticPeriodInOut / 4) * 2 * kPi / kElasticPeriodInOut);
  if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
  return 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
}

// In the order of the Ease enum.
constexpr Curve kCurves[] = {
    Out<InPower<2>>,
    Linear,
    InSine,
    Out<InSine>,
    InOutSine,
    InPower<2>,
    Out<InPower<2>>,
    InOut<InPower<2>>,
    InPower<3>,
    Out<InPower<3>>,
    InOut<InPower<3>>,
    InPower<4>,
    Out<InPower<4>>,
    InOut<InPower<4>>,
    InPower<5>,
    Out<InPower<5>>,
    InOut<InPower<5>>,
    InExpo,
    Out<InExpo>,
    InOut<InExpo>,
    InCirc,
    Out<InCirc>,
    InOut<InCirc>,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    Out<InBack>,
    InOut<InBackSteep>,
    InBounce,
    OutBounce,
    InOut<InBounce>,
};
// Checks the count only; two entries in the wrong order would still compile.
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  auto index = static_cast<size_t>(ease);
  // A number outside the enum, negative ones included, falls back to linear.
  return index < std::size(kCurves) ? kCurves[index](t) : t;
}

}  // namespace sc
