// Particle systems as timed state: playing, emitting and alive, with an estimate of the live
// particle count for the front end to draw. No particles are simulated.
//
// A play lasts `duration` seconds of emission (for ever when looping); particles live
// `startLifetime` seconds, so a system that stops emitting stays alive that much longer.
// Time is scaled game time unless useUnscaledTime. Hiding the object stops and clears the
// system; showing it again plays it when playOnAwake.
//
// Particle collisions: the game's physics reports them through EmitCollision, which raises
// OnParticleCollision(hit) on the live components of the emitting object and
// OnParticleCollision(emitter object) on those of the hit object. During that call
// GetCollisionEvents gives the contact. Callbacks may not destroy the particle system at once
// (use World::Destroy, which waits for the end of the frame).
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc {

struct ParticleCollisionEvent {
  Vec3 intersection;
  Vec3 normal;
  Vec3 velocity;
};

class ParticleSystem : public Component {
  SC_COMPONENT(ParticleSystem, Component)
 public:
  // Seconds of emission per play, > 0.
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  // Seconds each particle lives, >= 0.
  float startLifetime = 5;
  // Particles per second while emitting.
  float emissionRate = 10;
  bool emissionEnabled = true;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  // Whether EmitCollision delivers OnParticleCollision.
  bool sendCollisionMessages = true;
  Color startColor = Color::White();
  // How the front end draws the particles: metres per second outwards at the fastest,
  // the size (metres) each starts at, the size it ends its life at (a puff of smoke grows,
  // a spark shrinks), and the colour it fades to.
  float startSpeed = 2.5f;
  float startSize = 0.22f;
  float endSize = 0.04f;
  Color endColor = Color::White();
  bool fadeToEndColor = false;

  // Starts (or restarts after Stop) a play; resumes a paused one.
  void Play();
  // Stops emitting; particles already out live on until their lifetime ends.
  void Stop();
  // Stops emitting and removes every particle.
  void StopAndClear();
  void Pause();
  // Removes every particle; a playing system keeps playing.
  void Clear();
  // Adds a burst of particles now (at most maxParticles alive).
  void Emit(int count);

  // Playing: started and not stopped, until a non-looping play has emitted and its particles
  // have died. Paused systems are not playing.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsEmitting() const;
  // Any particle alive (emission under way, or particles still living out).
  bool IsAlive() const { return ParticleCount() > 0 || IsEmitting(); }
  // Estimated live particles: emission rate x the emission within the last lifetime, plus
  // bursts, rounded to the nearest whole particle.
  int ParticleCount() const;
  // Seconds since the current play started (paused time excluded).
  float Time() const { return static_cast<float>(time_); }

  // Delivers a particle collision with `hit` (see the top of this file). Returns the number
  // of components called. Nothing happens on a hidden or disabled emitter.
  int EmitCollision(SceneObject& hit, Vec3 point = {}, Vec3 normal = Vec3::Up(),
                    Vec3 velocity = {});
  // The contacts with `other` being delivered right now; empty outside EmitCollision.
  int GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& out) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(TypeBuilder<ParticleSystem>& t) {
    SC_FIELD(t, duration);
    SC_FIELD(t, loop);
    SC_FIELD(t, playOnAwake);
    SC_FIELD(t, startLifetime);
    SC_FIELD(t, emissionRate);
    SC_FIELD(t, emissionEnabled);
    SC_FIELD(t, maxParticles);
    SC_FIELD(t, useUnscaledTime);
    SC_FIELD(t, sendCollisionMessages);
    SC_FIELD(t, startColor);
    SC_FIELD(t, startSpeed);
    SC_FIELD(t, startSize);
    SC_FIELD(t, endSize);
    SC_FIELD(t, endColor);
    SC_FIELD(t, fadeToEndColor);
    SC_OP(t, Play);
    SC_OP(t, Stop);
    SC_OP(t, StopAndClear);
    SC_OP(t, Pause);
    SC_OP(t, Clear);
    SC_OP(t, Emit);
  }

 private:
  struct Burst {
    double bornAt;
    int count;
  };
  int Deliver(SceneObject& receiver, SceneObject& other);
  double EmissionEnd() const;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  // When emission ended early (Stop), in play time; < 0 while emitting.
  double stoppedAt_ = -1;
  // Emission before this play time does not count (Clear).
  double clearedAt_ = 0;
  std::vector<Burst> bursts_;
  const SceneObject* collisionWith_ = nullptr;
  ParticleCollisionEvent collision_;
};

}  // namespace sc
