/*
 * Two countdowns pace the bot: on one Update has Think pick a target, strafe side and wander
 * point, on the other Shoot tries a shot, and Steer turns the latest choice into move input every
 * frame. They share target_, and since that fighter can die between two thoughts, Steer and Shoot
 * each test it again.
 */
#include "game/shooter/arena/arena_bot.h"

#include <cmath>

#include "engine/core/random.h"

namespace sc::game {

void ArenaBot::Awake() {
  self_ = GetComponent<ArenaFighter>();
  controller_ = GetComponent<sc::pkg::ThirdPersonController>();
}

// A bot back from a respawn looks round before it shoots again.
void ArenaBot::OnEnable() {
  target_ = nullptr;
  thinkLeft_ = 0;
  fireLeft_ = fireInterval;
}

void ArenaBot::Update() {
  float dt = GetWorld().Time().DeltaTime();
  if (dt <= 0 || hold || !self_ || !self_->IsAlive()) {
    if (controller_) controller_->SetMoveInput({});
    return;
  }
  thinkLeft_ -= dt;
  if (thinkLeft_ <= 0) {
    thinkLeft_ = thinkInterval;
    Think();
  }
  Steer();
  fireLeft_ -= dt;
  if (fireLeft_ <= 0) {
    // Restarts even when Shoot finds nothing to fire at, so a target that steps into range waits
    // out the rest of the interval.
    fireLeft_ = fireInterval;
    Shoot();
  }
}

ArenaFighter* ArenaBot::Nearest() const {
  ArenaFighter* best = nullptr;
  float bestDistance = 0;
  Vec3 here = Object().Position();
  for (const sc::Ref<ArenaFighter>& t : targets) {
    if (!t || t.Get() == self_.Get() || !t->IsAlive()) continue;
    float d = Distance(here, t->Object().Position());
    if (!best || d < bestDistance) best = t.Get(), bestDistance = d;
  }
  return best;
}

void ArenaBot::Think() {
  sc::Random& rng = GetWorld().Rng();
  target_ = Nearest();
  strafe_ = rng.Range(0, 2) == 0 ? -1.0f : 1.0f;
  if (!target_) {
    Vec2 p = rng.InsideUnitCircle() * wanderRadius;
    wanderPoint_ = Vec3(p.x, 0, p.y);
  }
}

void ArenaBot::Steer() {
  if (!controller_) return;
  if (target_ && !target_->IsAlive()) target_ = nullptr;
  Vec3 goal = target_ ? target_->Object().Position() : wanderPoint_;
  Vec3 to = goal - Object().Position();
  to.y = 0;
  float distance = to.Length();
  if (distance < 0.5f) {
    controller_->SetMoveInput({});
    return;
  }
  Vec3 ahead = to / distance;
  if (target_ && distance <= keepDistance) {
    // For ahead (0, 0, 1) the cross product is (1, 0, 0), so strafe_ 1 gives the input (0.6, 0).
    Vec3 side = Cross(Vec3::Up(), ahead) * strafe_;
    controller_->SetMoveInput({side.x * 0.6f, side.z * 0.6f});
    return;
  }
  controller_->SetMoveInput({ahead.x, ahead.z});
}

void ArenaBot::Shoot() {
  ArenaGun* gun = GunInHand(guns);
  if (!gun || !target_ || !target_->IsAlive()) return;
  Vec3 aim = target_->Chest() - self_->Chest();
  if (aim.Length() > gun->range) return;
  sc::Random& rng = GetWorld().Rng();
  Vec3 turn(rng.Range(-aimError, aimError), rng.Range(-aimError, aimError), 0);
  // The error turns the forward axis first and the look rotation then carries it to the target, so
  // aimError is measured around the line of aim, not the world's axes.
  Vec3 direction = Quat::LookRotation(aim.Normalized()) * Quat::Euler(turn) * Vec3::Forward();
  gun->Fire(*self_, direction);
}

}  // namespace sc::game
