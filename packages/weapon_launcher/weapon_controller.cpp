/*
 * Turns a held button or a direct call into at most one ray shot per interval. A shot is booked
 * first (next allowed time, counter, default end point), then the ray is traced and damage is
 * handed to whatever receiver the hit leads to.
 */
#include "packages/weapon_launcher/weapon_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/runtime_services.h"
#include "packages/weapon_launcher/damage_receiver.h"
#include "packages/weapon_launcher/object_pool.h"
#include "packages/weapon_launcher/weapon_system.h"

namespace sc::pkg {

namespace {

// A muzzle inside its shooter's own collider: the ray steps past it, a few times at most.
constexpr int kMaxSelfSkips = 4;
constexpr float kSkipStep = 0.05f;  // metres

}  // namespace

void WeaponController::Awake() {
  // The button is looked up once here, so a name set later has no effect.
  if (fireButton.empty()) return;
  button_ = GetInput(GetWorld()).FindButton(fireButton);
  hasButton_ = true;
}

void WeaponController::Update() {
  if (hasButton_ && GetInput(GetWorld()).GetButton(button_)) Shoot();
}

// Comparing roots makes every collider in the shooter's hierarchy count as its own.
bool WeaponController::HitsSelf(SceneObject& hit) { return &hit.Root() == &Object().Root(); }

bool WeaponController::Shoot() {
  World& world = GetWorld();
  if (!IsShootingEnabled(world)) return false;
  const double now = world.Time().Time();
  if (now < nextShot_) return false;
  nextShot_ = now + fireInterval;
  // Counted before the physics lookup, so a shot in a world without physics still counts.
  ++shots_;
  lastHit_ = nullptr;
  const SceneObject& from = muzzle ? *muzzle : Object();
  Vec3 origin = from.Position();
  const Vec3 dir = from.Forward();
  lastEnd_ = origin + dir * range;
  PhysicsService* physics = PhysicsService::Find(world);
  if (!physics) return true;
  float left = range;
  PhysicsHit hit;
  for (int skip = 0; skip <= kMaxSelfSkips; ++skip) {
    if (!physics->Raycast(origin, dir, left, static_cast<uint32_t>(hitMask), false, hit)) {
      return true;
    }
    SceneObject& touched = hit.collider->Object();
    if (!HitsSelf(touched)) {
      lastHit_ = &touched;
      lastEnd_ = hit.point;
      if (DamageReceiver* receiver = FindDamageReceiver(touched)) {
        receiver->ReceiveDamage({damage, Ref<SceneObject>(&Object().Root())});
      }
      return true;
    }
    // Restart just past the own collider. A hit at 0.3 with 60 left leaves 59.65.
    origin = hit.point + dir * kSkipStep;
    left -= hit.distance + kSkipStep;
    if (left <= 0) return true;
  }
  return true;
}

void RegisterWeaponLauncher(Registry& registry) {
  registry.Add<WeaponController>();
  registry.Add<ObjectPool>();
  registry.Add<PooledObject>();
}

}  // namespace sc::pkg
