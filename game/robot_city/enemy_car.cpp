/*
 * Steers the car at the player's active body each frame and runs a timed laser cycle from the
 * distance to it. Damage goes through one handler, which updates the bars and, on the first drop
 * to zero, sets `isDead`, reports the kill and breaks the car up. From then on Update only holds
 * the laser off until the delayed destroy removes the object.
 */
#include "game/robot_city/enemy_car.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/robot_city/level_flow.h"
#include "game/robot_city/player_body.h"
#include "packages/car_physics/car_controller.h"

namespace sc::game {

void EnemyCar::Describe(sc::TypeBuilder<EnemyCar>& t) {
  SC_FIELD(t, agent);
  SC_FIELD(t, player);
  SC_FIELD(t, laser);
  SC_FIELD(t, health);
  SC_FIELD(t, healthBar);
  SC_FIELD(t, barWidth);
  SC_FIELD(t, currentHealth);
  SC_FIELD(t, called);
  SC_FIELD(t, canFire);
  SC_FIELD(t, isDead);
  SC_FIELD(t, isCalled);
  SC_OP(t, EnemyCarHealthHandler);
  SC_OP(t, StartFire);
}

void EnemyCar::Start() {
  agent = GetComponent<sc::pkg::CarAIController>();
  bodies_ = PlayerBodies::Live();
  isDead = false;
}

void EnemyCar::Update() {
  if (isDead) {
    canFire = false;
    SetLaser(false);
    return;
  }
  const PlayerBodies* bodies = bodies_.Get();
  // Looked up again each frame because the player can switch bodies; the chase then moves to the
  // new one.
  player = bodies ? ActivePlayerBody(*bodies) : nullptr;
  sc::SceneObject* target = player.Get();
  if (!target) return;
  if (sc::pkg::CarAIController* ai = agent.Get()) ai->SetDestination(target->Position());
  UpdateFireCycle(sc::Distance(Object().Position(), target->Position()),
                  GetWorld().Time().DeltaTime());
}

// A burst at once on coming close, then one every 4 s; leaving the range ends the cycle
// (a burst already on runs out).
void EnemyCar::UpdateFireCycle(float distance, float dt) {
  // At exactly kFireRange neither branch runs, so the cycle keeps its state.
  if (distance < kFireRange && !called) {
    called = true;
    // Zero makes the countdown below expire in this same frame, which gives the immediate first
    // burst.
    nextBurst_ = 0;
  } else if (distance > kFireRange) {
    called = false;
  }
  if (called) {
    nextBurst_ -= dt;
    if (nextBurst_ <= 0) {
      // Adding rather than assigning keeps the overshoot: a timer at -0.01 restarts at 3.99, so
      // bursts don't drift later.
      nextBurst_ += kCycleSeconds;
      StartFire();
      // Leaves before the burst countdown, so this frame's dt isn't taken off the new burst.
      return;
    }
  }
  if (canFire) {
    burstLeft_ -= dt;
    if (burstLeft_ <= 0) {
      canFire = false;
      SetLaser(false);
    }
  }
}

void EnemyCar::StartFire() {
  canFire = true;
  burstLeft_ = kBurstSeconds;
  SetLaser(true);
}

void EnemyCar::SetLaser(bool on) {
  if (sc::SceneObject* beam = laser.Get(); beam && beam->ActiveSelf() != on) beam->SetActive(on);
}

void EnemyCar::EnemyCarHealthHandler(float val) {
  currentHealth -= val;
  ShowHealth();
  // Hits on the wreck still lower the health, but `isCalled` keeps the kill from being reported
  // twice.
  if (currentHealth > 0 || isCalled) return;
  isCalled = true;
  isDead = true;
  if (LevelFlow* flow = LevelFlow::Live()) flow->EnemyKilled(100);
  BreakApart();
  if (auto* sound = GetComponent<sc::AudioSource>()) sound->Play();
  GetWorld().Destroy(&Object(), kWreckSeconds);
}

void EnemyCar::ShowHealth() {
  // Health 25 gives 0.25: a quarter fill and, with barWidth 2, an x scale of 0.5. The clamp keeps
  // overkill from giving a negative scale.
  const float left = sc::Clamp(currentHealth / 100, 0.0f, 1.0f);
  if (sc::Image* bar = health.Get()) bar->SetFillAmount(left);
  if (sc::SceneObject* bar = healthBar.Get()) {
    sc::Vec3 scale = bar->LocalScale();
    scale.x = barWidth * left;
    bar->SetLocalScale(scale);
    if (left <= 0) bar->SetActive(false);
  }
}

// The loose parts fly off under physics; the car itself stops driving where it is.
void EnemyCar::BreakApart() {
  canFire = false;
  SetLaser(false);
  if (sc::pkg::CarAIController* ai = agent.Get()) {
    ai->Stop();
    ai->SetEnabled(false);
  }
  if (auto* car = GetComponent<sc::pkg::CarController>()) car->KillEngine();
  sc::SceneObject& self = Object();
  // Direct children only; those without a rigid body stay attached as they are.
  for (int i = 0; i < self.ChildCount(); ++i) {
    sc::SceneObject* part = self.Child(i);
    auto* body = part->GetComponent<sc::RigidBody>();
    if (!body) continue;
    if (auto* collider = part->GetComponent<sc::Collider>()) collider->SetEnabled(true);
    body->SetKinematic(false);
  }
}

}  // namespace sc::game
