// Engine-internal: reads one object's own colliders (not its children's) into the
// navigation build input as ground or obstacles. The only part of engine/nav that knows
// the physics components.
#pragma once

#include "engine/nav/nav_area.h"
#include "engine/nav/nav_build_input.h"

namespace sc {

class SceneObject;

void AppendColliders(const SceneObject& object, NavAreaKind kind, NavMeshBuildInput& out);

}  // namespace sc
