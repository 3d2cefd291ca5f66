/*
 * Passes hits on to Health and runs the shooter's frame loop. Update counts down two separate
 * timers: one lets Think choose a target and strafe side, the other lets Shoot fire, while Steer
 * moves on every active frame by Think's latest choice. Awake must have found both the controller
 * and the shooter, or Update does nothing.
 */
#include "packages/character_controller/ai_characters.h"

namespace sc::pkg {

void AICharacter::TakeDamage(const Damage& damage) {
  if (!IsActiveAndEnabled()) return;
  ++hits_;
  lastSender_ = damage.sender;
  // The lookup is retried on later hits for as long as no Health is found.
  if (!health_) health_ = GetComponent<Health>();
  if (Health* h = health_.Get()) h->TakeDamage(damage);
}

}  // namespace sc::pkg

namespace sc::pkg {

void AIShooter::Awake() {
  controller_ = GetComponent<ThirdPersonController>();
  shooter_ = GetComponent<ShooterCharacter>();
  own_ = GetComponent<Health>();
}

// Back from a respawn it looks round before it shoots again.
void AIShooter::OnEnable() {
  target_ = nullptr;
  thinkLeft_ = 0;
  fireLeft_ = fireInterval;
}

bool AIShooter::Fightable(const Health* h) {
  return h && !h->IsDead() && h->Object().ActiveInHierarchy();
}

void AIShooter::Update() {
  if (!controller_ || !shooter_) return;
  float dt = GetWorld().Time().DeltaTime();
  // Both timers stand still here, and the zero input replaces the last movement. A missing own
  // Health does not stop the shooter.
  if (dt <= 0 || hold || (own_ && !Fightable(own_.Get()))) {
    controller_->SetMoveInput({});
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
    fireLeft_ = fireInterval;
    Shoot();
  }
}

Health* AIShooter::Nearest() const {
  Health* best = nullptr;
  float bestDistance = 0;
  Vec3 here = Object().Position();
  for (const Ref<Health>& t : targets) {
    if (!Fightable(t.Get()) || t.Get() == own_.Get()) continue;
    float d = Distance(here, t->Object().Position());
    if (!best || d < bestDistance) best = t.Get(), bestDistance = d;
  }
  return best;
}

void AIShooter::Think() {
  Random& rng = GetWorld().Rng();
  target_ = Nearest();
  strafe_ = rng.Range(0, 2) == 0 ? -1.0f : 1.0f;
  if (!target_) {
    Vec2 p = rng.InsideUnitCircle() * wanderRadius;
    wanderPoint_ = Vec3(p.x, 0, p.y);
  }
}

void AIShooter::Steer() {
  // A target that falls between two Thinks is dropped at once; until the next Think the last
  // wander point is the goal.
  if (target_ && !Fightable(target_.Get())) target_ = nullptr;
  Vec3 goal = target_ ? target_->Object().Position() : wanderPoint_;
  Vec3 to = goal - Object().Position();
  to.y = 0;
  float distance = to.Length();
  // Stopping this close also keeps the division below away from a zero length.
  if (distance < 0.5f) {
    controller_->SetMoveInput({});
    return;
  }
  Vec3 ahead = to / distance;
  if (target_ && distance <= keepDistance) {
    // With ahead (0, 0, 1) and strafe_ -1 the side is (-1, 0, 0), giving a move input of (-0.6,
    // 0).
    Vec3 side = Cross(Vec3::Up(), ahead) * strafe_;
    controller_->SetMoveInput({side.x * 0.6f, side.z * 0.6f});
    return;
  }
  controller_->SetMoveInput({ahead.x, ahead.z});
}

void AIShooter::Shoot() {
  const WeaponItem* gun = shooter_->Weapon();
  if (!gun || !Fightable(target_.Get())) return;
  Vec3 chest = target_->Object().Position() + Vec3::Up() * targetChestHeight;
  Vec3 aim = chest - shooter_->Chest();
  if (aim.Length() > gun->range) return;
  Random& rng = GetWorld().Rng();
  // The error is applied in the aim's own frame, so it tilts the shot alike whichever way the
  // shooter faces.
  Vec3 turn(rng.Range(-aimError, aimError), rng.Range(-aimError, aimError), 0);
  shooter_->Fire(Quat::LookRotation(aim.Normalized()) * Quat::Euler(turn) * Vec3::Forward());
}

}  // namespace sc::pkg
