// Colliders: the shapes of scene objects in the physics world. A collider moves with the
// RigidBody on its own object or the nearest parent (while that body is live); without one
// it is static and follows its object's transform, tick by tick. Sizes scale with the
// object's lossy scale. The collider's layer is its object's layer.
//
// Contact callbacks (OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit) go to every component of
// the collider's object, and of its body's object when that is another one, while the
// object is active. Scene fields are read when the collider goes live; at run time use the
// setters. See physics_service.h for when callbacks run.
#pragma once

#include <cstdint>

#include "engine/core/core.h"
#include "engine/physics/physics_types.h"

namespace sc {

class PhysicsService;
class RigidBody;

class Collider : public Component {
  SC_COMPONENT(Collider, Component)
 public:
  ~Collider() override;

  bool isTrigger = false;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  // The live body this collider moves with, or null when it is static.
  RigidBody* AttachedRigidBody() const { return body_; }
  // World-space box around the shape; empty until the collider first goes live.
  Aabb GetBounds() const;
  // The handle in the physics world (invalid until the collider first goes live).
  ColliderId Id() const { return id_; }
  // The shape as the physics world has it (world sizes, scale baked in) and the world pose
  // of its frame. Mesh spans point into this collider and stay valid until its shape or
  // scale changes.
  ShapeDesc WorldShape(Vec3& position, Quat& rotation) const;

  static void Describe(TypeBuilder<Collider>& t) { SC_FIELD(t, isTrigger); }

 protected:
  // The shape at the given lossy scale (absolute values), and its centre in the object's
  // own units.
  virtual ShapeDesc ScaledShape(Vec3 scale) = 0;
  virtual Vec3 LocalCenter() const { return {}; }
  // Subclasses call this after a setter changed the shape or centre.
  void ShapeChanged();

 private:
  friend class PhysicsService;

  PhysicsService* service_ = nullptr;
  ColliderId id_;
  uint32_t slot_ = 0;    // in the service's table
  int liveIndex_ = -1;   // in the service's live list
  RigidBody* body_ = nullptr;
  bool attachDirty_ = false;
  bool reportsContacts_ = true;  // what the physics world was last told
  // Last state handed to the physics world, to notice changes.
  ShapeDesc shape_;
  Vec3 pushedScale_;
  Vec3 pushedPosition_;
  Quat pushedRotation_;
  int pushedLayer_ = -1;
  uint64_t pushedVersion_ = 0;      // the object's transform version last pushed
  uint64_t pushedBodyVersion_ = 0;  // and its body object's
};

}  // namespace sc
