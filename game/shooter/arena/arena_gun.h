// ArenaGun: a hitscan gun of an arena fighter. Each shot is a ray of `range` metres; the first
// solid collider it meets stops it, and when that belongs to a living fighter of the other
// team, the shot deals `damage` through the fighter's Health with the shooter as sender.
// Shots are at least fireInterval apart (scaled time), so nothing fires while the game is
// frozen. The tracer, when set, shows the last shot for tracerTime seconds.
//
// The gun set in hand is the one whose object is shown: the shooters fire the first active gun
// of their list.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/render/line_renderer.h"

namespace sc {
class PhysicsService;
}

namespace sc::game {

class ArenaFighter;

class ArenaGun : public sc::Component {
  SC_COMPONENT(ArenaGun, sc::Component)

 public:
  static constexpr float kMuzzleClearance = 0.6f;  // m: rays start outside the shooter's body

  int damage = 10;
  float fireInterval = 0.15f;  // s
  float range = 60;            // m
  sc::Ref<sc::LineRenderer> tracer;
  float tracerTime = 0.06f;  // s

  // Every shot made, with its direction (unit length), before it lands.
  sc::Event<Vec3> onFired;
  // Every shot that meets a collider, with that collider's object, after any damage is dealt.
  sc::Event<sc::SceneObject&> onHitObject;

  void Start() override;
  void Update() override;

  bool Ready() const { return cooldown_ <= 0; }
  // Fires from the shooter's chest along `direction` (need not be unit length). False while
  // cooling down or when no shot could be made.
  bool Fire(ArenaFighter& shooter, Vec3 direction);

  static void Describe(sc::TypeBuilder<ArenaGun>& t) {
    SC_FIELD(t, damage);
    SC_FIELD(t, fireInterval);
    SC_FIELD(t, range);
    SC_FIELD(t, tracer);
    SC_FIELD(t, tracerTime);
  }

 private:
  void ShowTracer(Vec3 from, Vec3 to);

  sc::PhysicsService* physics_ = nullptr;
  float cooldown_ = 0;
  float tracerLeft_ = 0;
};

// The first gun of `guns` that is shown and enabled, or null.
ArenaGun* GunInHand(const std::vector<sc::Ref<ArenaGun>>& guns);

}  // namespace sc::game
