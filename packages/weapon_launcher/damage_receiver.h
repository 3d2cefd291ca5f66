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
};

// The first enabled receiver on `touched` or its nearest parent with one; null when none.
DamageReceiver* FindDamageReceiver(SceneObject& touched);

}  // namespace sc::pkg
