// The physics world: rigid bodies, colliders, contacts and queries on Bullet, behind
// generation-checked handles. Single-threaded and deterministic: the same calls in the same
// order give bit-identical results.
//
// A tick, as the caller drives it:
//   1. push poses: SetBodyPose for kinematic bodies (and teleported dynamic ones),
//      SetColliderPose for static colliders that moved;
//   2. Step(0.02f);
//   3. read back MovedBodies() poses; drain Events(), then ClearEvents().
//
// Contacts. Pairs are tracked per collider. A pair is considered only when at least one side
// is attached to a body (dynamic or kinematic): static against static raises nothing, and a
// kinematic or static solid against another kinematic or static solid raises nothing either
// (only triggers see them). Triggers need real overlap (a contact point with separation < 0),
// not bounding-box overlap. Contacts found by a tick reflect the poses at its start, so an
// Enter arrives one tick after the shapes first touch. Disabling or destroying a collider, or
// disabling or destroying its body, raises Exit at once for each pair it was in; enabling it
// again inside a volume raises Enter at the next tick. Stay follows every tick after Enter
// while the pair still touches, for triggers and solids alike. Events are kept, in order, until
// ClearEvents; within a tick they are sorted by the pair's (a, b) creation order.
// Only pairs with a side that reports contacts (ColliderDesc::reportContacts) are followed;
// the others raise nothing. A collider that starts reporting while it touches goes on as if
// its pairs had been followed all along (Stay, not Enter); one that stops drops its unheard
// pairs without an Exit.
//
// Handles of destroyed things are ignored by every call (getters return defaults). Calls
// must not be made from another thread; none of them may be made while Step runs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/physics_types.h"

namespace sc {

class PhysicsWorld {
 public:
  static constexpr float kGravity = -9.81f;  // m/s² along y

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- Bodies
  BodyId CreateBody(const BodyDesc& desc);
  // Colliders still attached become static colliders at their current world pose.
  void DestroyBody(BodyId id);
  // Whether the body still exists (a null or destroyed id: false).
  bool IsAlive(BodyId id) const;
  // A disabled body (its owner deactivated) leaves the simulation with its colliders.
  void SetBodyEnabled(BodyId id, bool enabled);
  bool IsBodyEnabled(BodyId id) const;

  // Dynamic: a teleport (velocities kept). Kinematic: the pose to reach by the next tick;
  // the body moves there during Step, pushing what is in its way.
  void SetBodyPose(BodyId id, Vec3 position, Quat rotation);
  // A jump with no motion in between: a kinematic body arrives at rest (it pushes nothing
  // on the way, as a respawn should); for a dynamic body the same as SetBodyPose.
  void TeleportBody(BodyId id, Vec3 position, Quat rotation);
  Vec3 GetBodyPosition(BodyId id) const;
  Quat GetBodyRotation(BodyId id) const;

  void SetMass(BodyId id, float mass);
  float GetMass(BodyId id) const;
  void SetDrag(BodyId id, float drag);
  float GetDrag(BodyId id) const;
  void SetAngularDrag(BodyId id, float drag);
  void SetFriction(BodyId id, float friction);  // 0..1
  float GetAngularDrag(BodyId id) const;
  void SetUseGravity(BodyId id, bool use);
  bool GetUseGravity(BodyId id) const;
  void SetKinematic(BodyId id, bool kinematic);
  bool IsKinematic(BodyId id) const;
  void SetConstraints(BodyId id, uint32_t constraints);  // BodyConstraints bits
  uint32_t GetConstraints(BodyId id) const;
  void SetInterpolate(BodyId id, bool interpolate);
  bool GetInterpolate(BodyId id) const;

  // Linear m/s, angular rad/s, world axes. Setting wakes the body; frozen axes read zero.
  Vec3 GetVelocity(BodyId id) const;
  void SetVelocity(BodyId id, Vec3 velocity);
  Vec3 GetAngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, Vec3 velocity);
  // Velocity of a world point moving with the body.
  Vec3 GetPointVelocity(BodyId id, Vec3 worldPoint) const;

  bool IsSleeping(BodyId id) const;
  void WakeUp(BodyId id);
  void Sleep(BodyId id);

  // Forces act on dynamic bodies only, and wake them.
  void AddForce(BodyId id, Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(BodyId id, Vec3 localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyId id, Vec3 force, Vec3 worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(BodyId id, Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(BodyId id, Vec3 localTorque, ForceMode mode = ForceMode::Force);

  // ---- Colliders
  // Solid colliders of one body form one compound; the body's mass is spread over them
  // with its centre of mass at the body's origin. Triangle meshes belong on static
  // colliders or kinematic bodies; moving dynamic bodies should use convex meshes.
  ColliderId CreateCollider(const ColliderDesc& desc);
  void DestroyCollider(ColliderId id);
  // Whether the collider still exists (a null or destroyed id: false).
  bool IsAlive(ColliderId id) const;
  void SetColliderEnabled(ColliderId id, bool enabled);
  bool IsColliderEnabled(ColliderId id) const;
  void SetColliderTrigger(ColliderId id, bool isTrigger);
  bool IsColliderTrigger(ColliderId id) const;
  void SetColliderLayer(ColliderId id, int layer);  // 0..31, others ignored
  int GetColliderLayer(ColliderId id) const;
  void SetColliderUserValue(ColliderId id, uint64_t value);
  // Whether the collider's pairs raise events (a pair does while either side reports).
  void SetColliderReportContacts(ColliderId id, bool report);
  bool GetColliderReportContacts(ColliderId id) const;
  uint64_t GetColliderUserValue(ColliderId id) const;
  void SetColliderShape(ColliderId id, const ShapeDesc& shape);
  ShapeKind GetColliderShapeKind(ColliderId id) const;
  // Pose of a static collider's owner (the shape sits at centre/localRotation from it).
  void SetColliderPose(ColliderId id, Vec3 position, Quat rotation);
  void SetColliderLocalPose(ColliderId id, Vec3 center, Quat localRotation);
  // Moves a collider to another body; an invalid body makes it static where it is now.
  void AttachCollider(ColliderId id, BodyId body);
  BodyId GetColliderBody(ColliderId id) const;
  // World-space box around the shape as it is now.
  Aabb GetColliderBounds(ColliderId id) const;

  // ---- Layers: which layer pairs collide (symmetric; all do by default).
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // ---- Simulation
  // One fixed tick of dt seconds (the game uses 0.02).
  void Step(float dt);
  // Dynamic bodies whose pose changed during the last Step, in body creation order. The
  // list is reused; it is valid until the next Step.
  const std::vector<BodyId>& MovedBodies() const;
  int64_t TickCount() const;

  // ---- Contact events
  const std::vector<ContactEvent>& Events() const;
  std::span<const ContactPoint> EventPoints(const ContactEvent& event) const;
  void ClearEvents();

  // ---- Queries. dir need not be unit (zero gives no hit); layerMask bit i = layer i.
  // Rays and casts starting inside a collider do not hit it.
  bool Raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask, bool includeTriggers,
               RaycastHit& hit) const;
  // Every hit, nearest first (equal distances by collider creation order). Returns the count.
  int RaycastAll(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask, bool includeTriggers,
                 std::vector<RaycastHit>& out) const;
  // Sweeps a sphere; colliders it overlaps at the start are not reported.
  bool SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance, uint32_t layerMask,
                  bool includeTriggers, RaycastHit& hit) const;
  // Every enabled collider touching the sphere, in collider creation order (oldest first).
  // `out` is cleared first; returns the count. Triangle meshes count only where their
  // surface touches the sphere. Static colliders are found through a grid index.
  int OverlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool includeTriggers,
                    std::vector<ColliderId>& out) const;
  // The same answer by testing every collider: the reference for tests and benchmarks.
  int OverlapSphereScan(Vec3 centre, float radius, uint32_t layerMask, bool includeTriggers,
                        std::vector<ColliderId>& out) const;

  int BodyCount() const;
  int ColliderCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sc
