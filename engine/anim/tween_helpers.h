// Ready-made tweens of common engine values. Each is owned by the thing it moves, so it
// ends (without OnComplete) when that component or object is destroyed, and keeps running
// while it is hidden. Without a TweenService in the world they log an error and return an
// inactive handle.
#pragma once

#include "engine/anim/tween_service.h"

namespace sc {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tween TweenFillAmount(Image& image, float end, float duration);
Tween TweenAlpha(CanvasGroup& group, float end, float duration);
Tween TweenColor(Graphic& graphic, Color end, float duration);
// Moves the slider through SetValue, so its change listeners run on each update.
Tween TweenSliderValue(Slider& slider, float end, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 end, float duration);
// World position of the object.
Tween TweenPosition(SceneObject& object, Vec3 end, float duration);
Tween TweenLocalPosition(SceneObject& object, Vec3 end, float duration);
Tween TweenLocalScale(SceneObject& object, Vec3 end, float duration);

}  // namespace sc
