#include "engine/nav/nav_collect_colliders.h"

#include "engine/core/scene_object.h"
#include "engine/nav/nav_shapes.h"
#include "engine/physics/collider.h"

namespace sc {

// Triggers are volumes nobody stands on or bumps into; disabled colliders are not there.
void AppendColliders(const SceneObject& object, NavAreaKind kind, NavMeshBuildInput& out) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* collider = dynamic_cast<const Collider*>(object.ComponentAt(i));
    if (collider == nullptr || !collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
    Vec3 position;
    Quat rotation;
    const ShapeDesc shape = collider->WorldShape(position, rotation);
    if (kind == NavAreaKind::Walkable) {
      AddWalkableShape(shape, position, rotation, out);
    } else {
      AddObstacleShape(shape, position, rotation, out);
    }
  }
}

}  // namespace sc
