/*
 * Fires by raycast and keeps two countdowns, one until the next shot and one until the tracer is
 * hidden, both run down in Update. Fire works in a fixed order: cooldown, onFired, ray, tracer,
 * damage, onHitObject, so listeners to the last see the victim's health already changed. Start has
 * to find the physics service first; until then Fire returns false.
 */
#include "game/shooter/arena/arena_gun.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "game/shooter/arena/arena_fighter.h"

namespace sc::game {

namespace {

constexpr std::uint32_t kEveryLayer = 0xFFFFFFFFu;

}  // namespace

ArenaGun* GunInHand(const std::vector<sc::Ref<ArenaGun>>& guns) {
  for (const sc::Ref<ArenaGun>& gun : guns) {
    if (gun && gun->IsActiveAndEnabled()) return gun.Get();
  }
  return nullptr;
}

void ArenaGun::Start() {
  physics_ = sc::PhysicsService::Find(GetWorld());
  if (tracer) tracer->SetPositionCount(0);
}

void ArenaGun::Update() {
  float dt = GetWorld().Time().DeltaTime();
  if (cooldown_ > 0) cooldown_ -= dt;
  if (tracerLeft_ > 0) {
    tracerLeft_ -= dt;
    if (tracerLeft_ <= 0 && tracer) tracer->SetPositionCount(0);
  }
}

bool ArenaGun::Fire(ArenaFighter& shooter, Vec3 direction) {
  if (!Ready() || !physics_ || direction.LengthSquared() == 0) return false;
  cooldown_ = fireInterval;
  Vec3 dir = direction.Normalized();
  // The range counts from this point, so a range of 60 reaches 60.6 m from the chest.
  Vec3 origin = shooter.Chest() + dir * kMuzzleClearance;
  onFired.Invoke(dir);
  sc::PhysicsHit hit;
  if (!physics_->Raycast(origin, dir, range, kEveryLayer, false, hit)) {
    ShowTracer(origin, origin + dir * range);
    return true;
  }
  ShowTracer(origin, hit.point);
  sc::SceneObject& struck = hit.collider->Object();
  // The collider may sit on a child of the fighter, so the search goes up through the parents.
  ArenaFighter* victim = struck.GetComponentInParent<ArenaFighter>();
  if (victim && victim->IsFoeOf(shooter) && victim->IsAlive()) {
    if (sc::pkg::Health* health = victim->GetComponent<sc::pkg::Health>()) {
      sc::pkg::Damage shot;
      shot.damageValue = damage;
      shot.damageType = "bullet";
      shot.hitPosition = hit.point;
      shot.sender = &shooter.Object();
      health->TakeDamage(shot);
    }
  }
  onHitObject.Invoke(struck);
  return true;
}

void ArenaGun::ShowTracer(Vec3 from, Vec3 to) {
  if (!tracer) return;
  tracer->SetPositionCount(2);
  tracer->SetPosition(0, from);
  tracer->SetPosition(1, to);
  tracerLeft_ = tracerTime;
}

}  // namespace sc::game
