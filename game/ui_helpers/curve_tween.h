// Tweens of the helpers: the world's tween service keeps the clock (delay, game or real time,
// loops, owner, running on while the object is hidden) and tweeny draws the curve, so an
// ease picked in scene data moves the value as tweeny eases it.
#pragma once

#include <functional>

#include "engine/anim/easing.h"
#include "engine/anim/tween_service.h"

namespace sc::game {

// Progress 0..1 through tweeny's curve for `ease` (Unset = the default, out-quad); exactly 0
// at 0 and 1 at 1.
float EaseThroughTweeny(sc::Ease ease, float progress);

// Moves a float or a 2D point from its value when the tween starts (after any delay) to
// `end` over `duration` seconds along `ease`, owned by `owner`. Inactive (and nothing moves)
// without a tween service.
sc::Tween CurveTween(sc::World& world, const sc::Trackable& owner, std::function<float()> get,
                     std::function<void(float)> set, float end, float duration, sc::Ease ease);
sc::Tween CurveTween(sc::World& world, const sc::Trackable& owner, std::function<sc::Vec2()> get,
                     std::function<void(sc::Vec2)> set, sc::Vec2 end, float duration,
                     sc::Ease ease);

}  // namespace sc::game
