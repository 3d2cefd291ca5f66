// The physics colliders of one object as shapes of the 3D view: solid boxes, spheres and
// capsules coloured by the object's tag; mesh colliders as their bounds; triggers as wire
// boxes, so a large trigger zone does not hide the scene inside it. Trigger outlines are a
// debug aid: they are drawn only when asked for.
#pragma once

#include "app/window/draw_list.h"
#include "engine/core/scene_object.h"

namespace sc::app {

// Adds the object's live colliders (triggers only with `outlineTriggers`); true when it
// added any.
bool AddColliderShapes(const SceneObject& object, bool outlineTriggers, DrawList& out);

}  // namespace sc::app
