// Tween handles. A Tween names one tween owned by the world's TweenService; it is a cheap
// value to copy and keep, and reads as inactive once its tween has ended or been killed
// (setters on an inactive handle do nothing). Setters return the handle for chaining:
//
//   tweens.To([&] { return count; }, [&](int v) { count = v; }, 1000, 3.0f)
//       .SetEase(Ease::Linear)
//       .OnComplete([&] { counter->Stop(); });
//
// Handles must not outlive their World.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/easing.h"
#include "engine/core/handle.h"
#include "engine/core/slot_pool.h"

namespace sc {

class SceneObject;
class TweenService;
struct TweenTag;

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  // Ends the tween now. With complete, it first jumps to its end value and runs OnComplete.
  void Kill(bool complete = false);

  // Seconds to wait before starting (in the tween's own time, see SetUpdate).
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Counts real time instead of scaled time, so it runs while the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Plays `loops` times in all, restarting from the start value each time; -1 = for ever
  // (OnComplete never runs). 0 counts as 1.
  Tween& SetLoops(int loops);
  // Ends the tween (without OnComplete) once `owner` is destroyed. Hiding the owner does not
  // pause it.
  Tween& SetOwner(const Trackable* owner);
  // Runs after each update that moved the value.
  Tween& OnUpdate(std::function<void()> callback);
  // Runs once, after the final update.
  Tween& OnComplete(std::function<void()> callback);

  // Seconds played of the current loop (delay excluded).
  float Elapsed() const;
  bool operator==(const Tween&) const = default;

 private:
  friend class TweenService;
  Tween(TweenService* service, SlotId<TweenTag> id) : service_(service), id_(id) {}

  TweenService* service_ = nullptr;
  SlotId<TweenTag> id_;
};

}  // namespace sc
