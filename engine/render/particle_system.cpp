/*
 * Tracks a particle system as a play clock, a window of emission and a list of bursts, from which
 * the live count is computed on demand. Play resets this state, Update advances the clock and
 * drops expired bursts, and Stop and Clear move the end and the start of the window.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

namespace sc {

void ParticleSystem::Play() {
  // Resuming returns early so that the clock, bursts and window carry on where they were.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  stoppedAt_ = -1;
  clearedAt_ = 0;
  bursts_.clear();
}

void ParticleSystem::Stop() {
  if (!playing_) return;
  // Freezes the end of emission. A non-looping play of 5 seconds stopped at time 7 records 5, not
  // 7.
  stoppedAt_ = EmissionEnd();
  playing_ = false;
  paused_ = false;
}

void ParticleSystem::StopAndClear() {
  Stop();
  Clear();
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  clearedAt_ = time_;
  bursts_.clear();
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  bursts_.push_back({time_, count});
}

double ParticleSystem::EmissionEnd() const {
  if (stoppedAt_ >= 0) return stoppedAt_;
  return loop ? time_ : std::min(time_, static_cast<double>(duration));
}

bool ParticleSystem::IsEmitting() const {
  return playing_ && !paused_ && emissionEnabled && stoppedAt_ < 0 && (loop || time_ < duration);
}

int ParticleSystem::ParticleCount() const {
  double oldest = std::max(clearedAt_, time_ - startLifetime);
  double emitted = 0;
  // At rate 10 and lifetime 5, a looping play at time 8 counts (8 - 3) * 10 = 50. If stopped
  // there, at time 11 it counts (8 - 6) * 10 = 20. The max covers a Clear made later than the
  // Stop.
  if (emissionEnabled) emitted = std::max(0.0, EmissionEnd() - oldest) * emissionRate;
  for (const Burst& b : bursts_) {
    if (b.bornAt >= oldest) emitted += b.count;
  }
  return std::min(static_cast<int>(std::lround(emitted)), std::max(0, maxParticles));
}

void ParticleSystem::Update() {
  // The clock runs on after Stop while particles remain, since their ageing depends on it.
  if (paused_ || (!playing_ && !IsAlive())) return;
  const Clock& clock = GetWorld().Time();
  time_ += useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
  if (playing_ && !loop && time_ + Clock::kEpsilon >= duration + startLifetime) {
    stoppedAt_ = duration;
    playing_ = false;
  }
  double oldest = time_ - startLifetime;
  std::erase_if(bursts_, [oldest](const Burst& b) { return b.bornAt < oldest; });
}

void ParticleSystem::OnEnable() {
  // Both flags are reset first, so Play starts afresh instead of resuming.
  playing_ = false;
  paused_ = false;
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { StopAndClear(); }

int ParticleSystem::Deliver(SceneObject& receiver, SceneObject& other) {
  int calls = 0;
  for (int i = 0; i < receiver.ComponentCount(); ++i) {
    Component* c = receiver.ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    c->OnParticleCollision(other);
    ++calls;
  }
  return calls;
}

// An emitter that hits its own object gets one delivery, not two.
int ParticleSystem::EmitCollision(SceneObject& hit, Vec3 point, Vec3 normal, Vec3 velocity) {
  if (!IsActiveAndEnabled() || !sendCollisionMessages) return 0;
  Ref<SceneObject> self(&Object());
  Ref<SceneObject> target(&hit);
  collisionWith_ = &hit;
  collision_ = {point, normal, velocity};
  int calls = Deliver(Object(), hit);
  // A callback may have hidden or destroyed either side; deliver only to what is left.
  if (target && self && &hit != &Object()) calls += Deliver(hit, Object());
  collisionWith_ = nullptr;
  return calls;
}

int ParticleSystem::GetCollisionEvents(const SceneObject& other,
                                       std::vector<ParticleCollisionEvent>& out) const {
  out.clear();
  if (collisionWith_ != &other) return 0;
  out.push_back(collision_);
  return 1;
}

}  // namespace sc
