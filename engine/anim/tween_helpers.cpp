/*
 * Each helper pairs a getter and a setter for one property and passes them to Make, which creates
 * the tween and ties it to the object it touches. Nothing is read at the call; the start value is
 * taken when the tween starts. A new tween does not stop an earlier one on the same property, so
 * kill the old handle first if they would compete.
 */
#include "engine/anim/tween_helpers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace sc {
namespace {

TweenService* ServiceFor(World& world, const char* what) {
  TweenService* s = GetTweens(world);
  if (!s) Log::Error(std::string(what) + ": this world has no tween service");
  return s;
}

// Owned by `owner`, which is also what the getter and setter touch.
template <class T, class Owner, class Get, class Set>
Tween Make(Owner& owner, const char* what, Get get, Set set, T end, float duration) {
  TweenService* s = ServiceFor(owner.GetWorld(), what);
  if (!s) return {};
  Owner* target = &owner;
  return s
      ->To<T>([target, get] { return get(*target); }, [target, set](T v) { set(*target, v); }, end,
              duration)
      .SetOwner(target);
}

}  // namespace

// With an overshooting curve the setter gets values past the end: OutBack from 0 to 1 peaks near
// 1.1.
Tween TweenFillAmount(Image& image, float end, float duration) {
  return Make<float>(
      image, "TweenFillAmount", [](Image& i) { return static_cast<float>(i.fillAmount); },
      [](Image& i, float v) { i.fillAmount = v; }, end, duration);
}

Tween TweenAlpha(CanvasGroup& group, float end, float duration) {
  return Make<float>(
      group, "TweenAlpha", [](CanvasGroup& g) { return static_cast<float>(g.alpha); },
      [](CanvasGroup& g, float v) { g.alpha = v; }, end, duration);
}

// All four channels move, so the end color's alpha counts too.
Tween TweenColor(Graphic& graphic, Color end, float duration) {
  return Make<Color>(
      graphic, "TweenColor", [](Graphic& g) { return g.color; },
      [](Graphic& g, Color v) { g.color = v; }, end, duration);
}

// Listeners run inside the service's pass, so a tween they create starts on the next frame.
Tween TweenSliderValue(Slider& slider, float end, float duration) {
  return Make<float>(
      slider, "TweenSliderValue", [](Slider& s) { return s.GetValue(); },
      [](Slider& s, float v) { s.SetValue(v); }, end, duration);
}

// With the default curve, a move from x = 0 to x = 100 is at 75 after half the duration.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 end, float duration) {
  return Make<Vec2>(
      rect, "TweenAnchoredPosition", [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, end, duration);
}

// The world position is written on every update, so it overrides movement inherited from a parent.
// TweenLocalPosition works relative to the parent instead.
Tween TweenPosition(SceneObject& object, Vec3 end, float duration) {
  return Make<Vec3>(
      object, "TweenPosition", [](SceneObject& o) { return o.Position(); },
      [](SceneObject& o, Vec3 v) { o.SetPosition(v); }, end, duration);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 end, float duration) {
  return Make<Vec3>(
      object, "TweenLocalPosition", [](SceneObject& o) { return o.LocalPosition(); },
      [](SceneObject& o, Vec3 v) { o.SetLocalPosition(v); }, end, duration);
}

// Shrinking to 0 with OutBack passes through about -0.1, which briefly mirrors the object.
Tween TweenLocalScale(SceneObject& object, Vec3 end, float duration) {
  return Make<Vec3>(
      object, "TweenLocalScale", [](SceneObject& o) { return o.LocalScale(); },
      [](SceneObject& o, Vec3 v) { o.SetLocalScale(v); }, end, duration);
}

}  // namespace sc
