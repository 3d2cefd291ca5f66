// What the weapon package's weapons hit: a component that takes a damage package. Weapons
// find the receiver on the object they touch or the nearest parent that has one.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

// One hit: whole hit points (>= 0) and who dealt it (may be empty).
struct DamagePackage {
  int damage = 0;
  Ref<SceneObject> sender;
};

class DamageReceiver {
 public:
  virtual ~DamageReceiver() = default;
  virtual void ReceiveDamage(const DamagePackage& package) = 0;
  // A hit that names no sender (melee powers, blasts). By default a package without one.
  virtual void ReceiveHit(int damage) { ReceiveDamage(DamagePackage{damage, {}}); }
  // Knock-back: the receiver turns free and is pushed by `push` x its mass (m/s of change).
  virtual void ReceiveForce(Vec3 /*push*/) {}
  // The player's own body: area attacks of the player pass it by.
  virtual bool IsPlayerBody() const { return false; }
};

// The first enabled receiver on `touched` or its nearest parent with one; null when none.
DamageReceiver* FindDamageReceiver(SceneObject& touched);

}  // namespace sc::pkg
