/*
 * Runs tweens kept in pool slots, which outside code reaches through handles carrying a slot id.
 * Create fills a slot, the handle's setters adjust it, and OnFrameUpdate ticks it until it
 * finishes or is killed. Callbacks may kill tweens in the middle of that pass, so a kill then only
 * marks the slot, and a sweep after the pass releases it; outside a pass Kill releases it at once.
 */
#include "engine/anim/tween_service.h"

namespace sc {

Tween TweenService::Create(std::unique_ptr<Track> track, float duration) {
  const SlotId<TweenTag> id = slots_.Acquire();
  Slot& s = slots_[id.index];
  s.index = id.index;
  // A tween made by a callback may land in a slot this pass has yet to reach; the flag holds it
  // back until the sweep.
  s.pendingStart = ticking_;
  s.duration = duration > 0 ? duration : 0.0f;
  s.track = std::move(track);
  return Tween(this, id);
}

TweenService::Slot* TweenService::Find(const Tween& t) {
  return t.service_ == this ? slots_.Find(t.id_) : nullptr;
}

void TweenService::Release(uint32_t index) {
  // Callbacks and tracks go now, not when the slot is reused: they may hold on to things.
  slots_[index] = Slot{};
  slots_[index].index = index;  // every slot knows its own index, free ones too
  slots_.Release(slots_.IdAt(index));
}

void TweenService::Kill(Slot& s, bool complete) {
  if (s.killed || !IsInUse(s)) return;
  s.killed = true;
  // A dead owner's values are gone: nothing to complete.
  if (complete && (!s.hasOwner || s.owner)) {
    s.track->Apply(1.0f);
    // Moved out before the call, so setting a new OnComplete from inside the callback can't
    // destroy the function being run.
    std::function<void()> done = std::move(s.onComplete);
    if (done) done();
  }
  if (!ticking_) Release(s.index);  // else after the pass
}

int TweenService::KillOwnedBy(const Trackable* owner, bool complete) {
  int killed = 0;
  for (uint32_t i = 0; i < slots_.Capacity(); ++i) {
    Slot& s = slots_[i];
    if (!IsInUse(s) || s.killed || !s.hasOwner || s.owner.RawForIdentity() != owner) continue;
    Kill(s, complete);
    ++killed;
  }
  return killed;
}

void TweenService::KillAll(bool complete) {
  for (uint32_t i = 0; i < slots_.Capacity(); ++i) Kill(slots_[i], complete);
}

int TweenService::ActiveCount() const {
  int n = 0;
  for (uint32_t i = 0; i < slots_.Capacity(); ++i) n += IsLive(slots_[i]);
  return n;
}

// One update of one tween. Every call into game code may kill this tween; after each one
// the slot is checked again.
void TweenService::Tick(Slot& s, double dt) {
  if (s.hasOwner && !s.owner) {
    s.killed = true;
    return;
  }
  if (s.delayLeft > 0) {
    s.delayLeft -= dt;
    if (s.delayLeft > Clock::kEpsilon) return;
    // With 0.01 s of delay left and a 0.016 s frame, delayLeft becomes -0.006 and 0.006 s goes to
    // playing.
    dt = s.delayLeft < 0 ? -s.delayLeft : 0.0;  // the rest of the frame after the delay
    s.delayLeft = 0;
  }
  if (!s.started) {
    s.started = true;
    s.track->Capture();
    if (s.killed) return;
  }
  s.elapsed += dt;
  // A zero duration finishes on its first tick whatever the loop count, except with endless loops,
  // which write the end value each frame.
  bool finished = s.duration <= 0 && s.loops >= 0;
  // A long frame may cover several loops: with duration 1, loops 3 and elapsed 2.5, two are
  // counted off and 0.5 remains.
  while (s.duration > 0 && s.elapsed + Clock::kEpsilon >= s.duration) {
    if (s.loops >= 0 && s.loopsDone + 1 >= s.loops) {
      finished = true;
      break;
    }
    ++s.loopsDone;
    s.elapsed = s.elapsed > s.duration ? s.elapsed - s.duration : 0.0;
  }
  float eased = (finished || s.duration <= 0)
                    ? 1.0f
                    : Evaluate(s.ease, static_cast<float>(s.elapsed / s.duration));
  s.track->Apply(eased);
  if (s.killed) return;
  if (s.onUpdate) s.onUpdate();
  if (s.killed || !finished) return;
  // Marked before OnComplete runs, so the handle already reads as inactive there and a Kill from
  // inside it does nothing.
  s.killed = true;
  std::function<void()> done = std::move(s.onComplete);
  if (done) done();
}

void TweenService::OnFrameUpdate(World& world) {
  const Clock& clock = world.Time();
  double scaled = clock.DeltaTime();
  double real = clock.UnscaledDeltaTime();
  ticking_ = true;
  const uint32_t count = slots_.Capacity();
  for (uint32_t i = 0; i < count; ++i) {
    Slot& s = slots_[i];
    if (!IsInUse(s) || s.killed || s.pendingStart) continue;
    Tick(s, s.ignoreTimeScale ? real : scaled);
  }
  ticking_ = false;
  // Capacity is read again because slots added by callbacks must lose pendingStart too, or they
  // would miss the next frame.
  for (uint32_t i = 0; i < slots_.Capacity(); ++i) {
    Slot& s = slots_[i];
    s.pendingStart = false;
    if (IsInUse(s) && s.killed) Release(i);
  }
}

TweenService* GetTweens(World& world) { return world.GetService<TweenService>(); }

// ---- Tween handle

bool Tween::IsActive() const {
  if (!service_) return false;
  const TweenService::Slot* s = service_->Find(*this);
  return s && service_->IsLive(*s);
}

void Tween::Kill(bool complete) {
  if (!service_) return;
  if (TweenService::Slot* s = service_->Find(*this)) service_->Kill(*s, complete);
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) {
    // Once the start value has been read a delay no longer applies; before that, a new one
    // replaces what was left.
    if (!s->started) s->delayLeft = seconds > 0 ? seconds : 0.0;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) s->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) s->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetLoops(int loops) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) s->loops = loops == 0 ? 1 : loops;
  return *this;
}

Tween& Tween::SetOwner(const Trackable* owner) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) {
    s->owner.Reset(const_cast<Trackable*>(owner));
    // Kept beside the Ref to tell a destroyed owner, which ends the tween, from no owner, which
    // lets it run on.
    s->hasOwner = owner != nullptr;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* s = service_ ? service_->Find(*this) : nullptr) s->onComplete = std::move(callback);
  return *this;
}

float Tween::Elapsed() const {
  const TweenService::Slot* s = service_ ? service_->Find(*this) : nullptr;
  return s ? static_cast<float>(s->elapsed) : 0.0f;
}

}  // namespace sc
