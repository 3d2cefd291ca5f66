// What Component::OnCollisionEnter, OnCollisionStay and OnCollisionExit receive.
#pragma once

#include <span>

#include "engine/physics/physics_types.h"

namespace sc {

class Collider;
class RigidBody;
class SceneObject;

// Everything but thisCollider describes the other side of the contact, as seen by the
// object receiving the callback. Valid only during the callback: keep Refs, not pointers.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  SceneObject* object = nullptr;     // the other collider's object
  RigidBody* rigidBody = nullptr;    // the other collider's body; null for a static collider
  Collider* thisCollider = nullptr;  // the receiving side's own collider
  // The other's velocity minus ours at the first contact point, before the impact was
  // resolved (m/s): a falling crate landing on the street reads about (0, +v, 0).
  Vec3 relativeVelocity;
  // Normals point from the other collider towards ours.
  std::span<const ContactPoint> contacts;
};

}  // namespace sc
