/*
 * Lets a tagged object pick the item up once, through its trigger.
 */
#include "packages/chase_car/collectible_item.h"

namespace sc::pkg {

bool CollectibleItem::IsCollector(const SceneObject& object) const {
  for (const std::string& tag : collectorTags) {
    if (object.CompareTag(tag)) return true;
  }
  return false;
}

void CollectibleItem::OnTriggerEnter(Collider& other) {
  if (collected_ || !IsCollector(other.Object())) return;
  // Set before OnCollected, since the item outlives this call and further colliders may still
  // enter.
  collected_ = true;
  OnCollected(other.Object());
  SceneObject& self = Object();
  if (pickupEffect) GetWorld().Instantiate(*pickupEffect, self.Position(), self.Rotation());
  GetWorld().Destroy(&self);
}

}  // namespace sc::pkg
