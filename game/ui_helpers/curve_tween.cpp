/*
 * Joins the world's tween service to tweeny's easing functions. A CurveTween overload hands its
 * callbacks to Run, which builds a curve over 0..1, keeps it with the two end values in one shared
 * Leg, and asks the service for a plain linear run from 0 to 1. Each step of that run is sent
 * through the curve and scaled to the caller's range. EaseThroughTweeny uses the same curves
 * directly, with no service or clock.
 */
#include "game/ui_helpers/curve_tween.h"

#include <tweeny/tweeny.h>
#include <cstdint>  // tweeny uses uint32_t without including it
#include <memory>

namespace sc::game {

namespace {

using Curve = tweeny::tween<float>;

// A template because tweeny's easings are separate types. The 1000 is not a running time: callers
// seek by a fraction, so 0.25 means a quarter of the way whatever the length.
template <class E>
Curve Unit(E easing) {
  return tweeny::from(0.0f).to(1.0f).during(1000).via(easing);
}

// Builds a fresh curve per call, since a tweeny tween stores its own position and two users of one
// curve would disturb each other.
Curve MakeCurve(sc::Ease ease) {
  using e = tweeny::easing;
  switch (ease) {
    case sc::Ease::Linear:
      return Unit(e::linear);
    case sc::Ease::InSine:
      return Unit(e::sinusoidalIn);
    case sc::Ease::OutSine:
      return Unit(e::sinusoidalOut);
    case sc::Ease::InOutSine:
      return Unit(e::sinusoidalInOut);
    case sc::Ease::InQuad:
      return Unit(e::quadraticIn);
    case sc::Ease::Unset:
    case sc::Ease::OutQuad:
      return Unit(e::quadraticOut);
    case sc::Ease::InOutQuad:
      return Unit(e::quadraticInOut);
    case sc::Ease::InCubic:
      return Unit(e::cubicIn);
    case sc::Ease::OutCubic:
      return Unit(e::cubicOut);
    case sc::Ease::InOutCubic:
      return Unit(e::cubicInOut);
    case sc::Ease::InQuart:
      return Unit(e::quarticIn);
    case sc::Ease::OutQuart:
      return Unit(e::quarticOut);
    case sc::Ease::InOutQuart:
      return Unit(e::quarticInOut);
    case sc::Ease::InQuint:
      return Unit(e::quinticIn);
    case sc::Ease::OutQuint:
      return Unit(e::quinticOut);
    case sc::Ease::InOutQuint:
      return Unit(e::quinticInOut);
    case sc::Ease::InExpo:
      return Unit(e::exponentialIn);
    case sc::Ease::OutExpo:
      return Unit(e::exponentialOut);
    case sc::Ease::InOutExpo:
      return Unit(e::exponentialInOut);
    case sc::Ease::InCirc:
      return Unit(e::circularIn);
    case sc::Ease::OutCirc:
      return Unit(e::circularOut);
    case sc::Ease::InOutCirc:
      return Unit(e::circularInOut);
    case sc::Ease::InElastic:
      return Unit(e::elasticIn);
    case sc::Ease::OutElastic:
      return Unit(e::elasticOut);
    case sc::Ease::InOutElastic:
      return Unit(e::elasticInOut);
    case sc::Ease::InBack:
      return Unit(e::backIn);
    case sc::Ease::OutBack:
      return Unit(e::backOut);
    case sc::Ease::InOutBack:
      return Unit(e::backInOut);
    case sc::Ease::InBounce:
      return Unit(e::bounceIn);
    case sc::Ease::OutBounce:
      return Unit(e::bounceOut);
    case sc::Ease::InOutBounce:
      return Unit(e::bounceInOut);
  }
  // Reached when the value matches no case, such as a number cast to the enum; it gets the same
  // curve as Unset.
  return Unit(e::quadraticOut);
}

// One tween's state, shared by its getter and setter: where it started, where it ends and the
// curve between. The service's own clock runs linear progress 0..1 through it.
template <class T>
struct Leg {
  Curve curve;
  T start{};
  T end{};
};

template <class T>
sc::Tween Run(sc::World& world, const sc::Trackable& owner, std::function<T()> get,
              std::function<void(T)> set, T end, float duration, sc::Ease ease) {
  sc::TweenService* tweens = sc::GetTweens(world);
  if (!tweens) return {};
  // Held by shared pointer because the getter writes the start and the setter reads it later;
  // separate copies in the two callbacks would leave the setter with a default start.
  auto leg = std::make_shared<Leg<T>>(Leg<T>{MakeCurve(ease), T{}, end});
  // The service must stay linear here, or progress would be eased twice.
  return tweens
      ->To<float>(
          owner,
          [leg, get = std::move(get)] {
            // Stores the caller's real value and gives the service 0, the start of the progress
            // run.
            leg->start = get();
            return 0.0f;
          },
          [leg, set = std::move(set)](float p) {
            // Sets the end itself, so neither float rounding nor the curve's last value can leave
            // the result slightly off.
            if (p >= 1.0f) return set(leg->end);
            set(leg->start + (leg->end - leg->start) * leg->curve.seek(p, true));
          },
          1.0f, duration)
      .SetEase(sc::Ease::Linear);
}

}  // namespace

// Progress outside 0..1 is held to the ends without building a curve. In between, elastic and back
// curves may return values below 0 or above 1.
float EaseThroughTweeny(sc::Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  Curve curve = MakeCurve(ease);
  return curve.seek(progress, true);
}

sc::Tween CurveTween(sc::World& world, const sc::Trackable& owner, std::function<float()> get,
                     std::function<void(float)> set, float end, float duration, sc::Ease ease) {
  return Run<float>(world, owner, std::move(get), std::move(set), end, duration, ease);
}

// One eased factor scales both coordinates, so the point stays on the straight line through start
// and end, even when the curve overshoots.
sc::Tween CurveTween(sc::World& world, const sc::Trackable& owner, std::function<sc::Vec2()> get,
                     std::function<void(sc::Vec2)> set, sc::Vec2 end, float duration,
                     sc::Ease ease) {
  return Run<sc::Vec2>(world, owner, std::move(get), std::move(set), end, duration, ease);
}

}  // namespace sc::game
