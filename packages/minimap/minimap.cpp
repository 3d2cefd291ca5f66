/*
 * Holds its object `height` above the target, pitched 90 degrees; without a target it stays where
 * it was.
 */
#include "packages/minimap/minimap.h"

#include "engine/core/type_info.h"

namespace sc::pkg {

void Minimap::LateUpdate() {
  SceneObject* t = target.Get();
  if (!t) return;
  float yaw = rotateWithTarget ? t->EulerAngles().y : 0;
  Object().SetPositionAndRotation(t->Position() + Vec3::Up() * height, Quat::Euler(90, yaw, 0));
}

void RegisterMinimap(Registry& registry) { registry.Add<Minimap>(); }

}  // namespace sc::pkg
