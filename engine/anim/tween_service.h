// The world's tweens: values moved from where they are to an end value over a duration,
// through a getter and a setter, along an easing curve (see easing.h and tween.h).
//
// Timing: the service ticks in the World's frame update (after Update, before delayed calls
// and routines), by the scaled frame time, or the real one for tweens SetUpdate(true). The
// start value is read when the tween starts, after its delay. A tween created during the
// service's own pass (from a callback) starts on the next frame; one created earlier in the
// frame gets that frame's time. The last update writes exactly the end value.
//
// Int tweens write whole numbers: the eased value rounded to the nearest, halves to even.
// A tween whose getter or setter touches a component or object must be owned by it (the
// overload with an owner, or SetOwner): an unowned tween outlives everything, scene loads
// included. Callbacks (setters, OnUpdate, OnComplete) may create and kill tweens, and destroy
// objects in the usual deferred way; a tween killed in a callback makes no further calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/world.h"

namespace sc {

class TweenService : public EngineService {
 public:
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(T)>>;

  // T is int, float, Vec2, Vec3 or Color, taken from `end`. Duration in seconds (>= 0; 0
  // ends on the first update).
  template <class T>
  Tween To(Getter<T> getter, Setter<T> setter, T end, float duration);
  // The same, owned by `owner` (see Tween::SetOwner).
  template <class T>
  Tween To(const Trackable& owner, Getter<T> getter, Setter<T> setter, T end, float duration) {
    return To<T>(std::move(getter), std::move(setter), end, duration).SetOwner(&owner);
  }

  // Kills every tween of `owner` (see Tween::SetOwner). Returns how many.
  int KillOwnedBy(const Trackable* owner, bool complete = false);
  void KillAll(bool complete = false);
  int ActiveCount() const;

  void OnFrameUpdate(World& world) override;

 private:
  friend class Tween;

  struct Track {
    virtual ~Track() = default;
    virtual void Capture() = 0;
    // Writes the value at eased progress (0 = start, 1 = exactly the end).
    virtual void Apply(float eased) = 0;
  };
  template <class T>
  struct TypedTrack;

  struct Slot {
    uint32_t index = 0;  // its own place in the pool
    bool killed = false;
    bool pendingStart = false;
    bool started = false;
    bool ignoreTimeScale = false;
    bool hasOwner = false;
    double elapsed = 0;
    double delayLeft = 0;
    float duration = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    int loopsDone = 0;
    Ref<Trackable> owner;
    std::unique_ptr<Track> track;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  Tween Create(std::unique_ptr<Track> track, float duration);
  Slot* Find(const Tween& t);
  bool IsInUse(const Slot& s) const { return slots_.IsInUse(s.index); }
  bool IsLive(const Slot& s) const { return IsInUse(s) && !s.killed && (!s.hasOwner || s.owner); }
  void Kill(Slot& s, bool complete);
  void Tick(Slot& s, double dt);
  void Release(uint32_t index);

  // Slots keep their address so that a callback may add tweens while its own slot is in use.
  StableSlotPool<Slot, TweenTag> slots_;
  bool ticking_ = false;
};

// The world's tween service, or null.
TweenService* GetTweens(World& world);

// ---- Template definitions.

namespace tween_detail {

template <class T>
T Interpolate(const T& a, const T& b, float e) {
  return a + (b - a) * e;
}
template <>
inline int Interpolate<int>(const int& a, const int& b, float e) {
  return RoundToIntHalfEven(static_cast<float>(a) + static_cast<float>(b - a) * e);
}
template <>
inline Color Interpolate<Color>(const Color& a, const Color& b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e,
          a.a + (b.a - a.a) * e};
}

}  // namespace tween_detail

template <class T>
struct TweenService::TypedTrack : Track {
  TypedTrack(std::function<T()> g, std::function<void(T)> s, T e)
      : getter(std::move(g)), setter(std::move(s)), end(e) {}
  void Capture() override { start = getter(); }
  void Apply(float eased) override {
    if (eased == 1.0f) return setter(end);
    setter(tween_detail::Interpolate(start, end, eased));
  }
  std::function<T()> getter;
  std::function<void(T)> setter;
  T start{};
  T end;
};

template <class T>
Tween TweenService::To(Getter<T> getter, Setter<T> setter, T end, float duration) {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>,
                "tweens move int, float, Vec2, Vec3 or Color values");
  return Create(std::make_unique<TypedTrack<T>>(std::move(getter), std::move(setter), end),
                duration);
}

}  // namespace sc
