/*
 * Watches the weapon's shot counter once a frame: when it differs from the last value seen, the
 * flash and tracer come on and a countdown starts, which later frames run down.
 */
#include "packages/weapon_launcher/shot_flash.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc::pkg {

void ShotFlash::Start() {
  if (!weapon) weapon = GetComponent<WeaponController>();
  // Shots fired before this point count as already seen, so they raise no flash.
  if (weapon) seen_ = weapon->ShotsFired();
  if (tracer) tracer->SetPositionCount(2);
  Show(false);
}

void ShotFlash::Show(bool on) {
  if (flash && flash->ActiveSelf() != on) flash->SetActive(on);
  if (tracer && tracer->Object().ActiveSelf() != on) tracer->Object().SetActive(on);
}

void ShotFlash::LateUpdate() {
  const WeaponController* gun = weapon.Get();
  if (!gun) return;
  if (gun->ShotsFired() != seen_) {
    seen_ = gun->ShotsFired();
    left_ = showFor;
    if (tracer) {
      const SceneObject* muzzle = gun->muzzle ? gun->muzzle.Get() : &gun->Object();
      tracer->SetPosition(0, muzzle->Position());
      tracer->SetPosition(1, gun->LastShotEnd());
    }
    Show(true);
    return;
  }
  if (left_ <= 0) return;
  left_ -= GetWorld().Time().DeltaTime();
  if (left_ <= 0) Show(false);
}

}  // namespace sc::pkg
