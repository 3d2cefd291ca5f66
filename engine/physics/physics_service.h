// The World's physics service: owns the PhysicsWorld, keeps it in step with the scene's
// RigidBody and Collider components, and delivers contact callbacks.
//
// Each physics tick (after FixedUpdate):
//   1. transforms go in: bodies whose object was moved by game code (kinematic ones every
//      time they move) and static colliders whose object moved, turned, rescaled or changed
//      layer;
//   2. the world steps by the fixed delta;
//   3. dynamic bodies that moved write their pose to their object;
//   4. contact callbacks run, in the world's event order (pairs by creation order).
//
// Callbacks. Both sides of a pair hear of it: TriggerEnter/Stay/Exit pass the other
// collider, OnCollisionEnter/Stay/Exit pass a Collision naming the other collider and its
// object (an Exit's has no contact points).
// They go to every component of the collider's object (and of its body's object, once,
// when that is another object) that is not being destroyed, while the object is active.
// A collider that stops (disabled, deactivated, destroyed, its body gone) ends its pairs
// at once: Exit reaches the partner synchronously, inside the call that stopped it; the
// stopping side, if its object is inactive, hears nothing. This holds for touching solids
// as for triggers.
// Callbacks may enable, disable and destroy things; changes apply as the World documents.
//
// Pairs where no receiver on either side overrides a contact hook are not followed at all
// (nothing would hear them); a receiver that arrives mid-contact hears Stay, as before.
//
// Triggers need a RigidBody (dynamic or kinematic) on at least one side; two static
// colliders never meet, and kinematic or static solids meet only through triggers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace sc {

class Collider;
struct Collision;
class Registry;
class RigidBody;

struct PhysicsHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
};

class PhysicsService : public EngineService {
 public:
  PhysicsWorld& Physics() { return physics_; }
  const PhysicsWorld& Physics() const { return physics_; }

  // The World's service, or null when none is installed.
  static PhysicsService* Find(const World& world);

  // Queries answering with components (see PhysicsWorld for the rules and orders).
  bool Raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t layerMask,
               bool includeTriggers, PhysicsHit& hit) const;
  bool SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance, uint32_t layerMask,
                  bool includeTriggers, PhysicsHit& hit) const;
  // `out` is cleared first; creation order of the colliders.
  int OverlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool includeTriggers,
                    std::vector<Collider*>& out);
  // The component behind a collider handle (null for stale handles).
  Collider* FindCollider(ColliderId id) const;

  void OnFixedStep(World& world) override;
  void OnComponentLive(World& world, Component& component, bool live) override;
  void OnContactHooksChanged(World& world, SceneObject& object) override;

  // Used by Collider and RigidBody.
  void ReleaseCollider(Collider& collider);
  void ReleaseBody(RigidBody& body);
  void ColliderShapeChanged(Collider& collider);
  void ColliderTriggerChanged(Collider& collider);
  // Runs the callbacks of pending events (a no-op inside a delivery: the outer one goes on).
  void DeliverEvents();

 private:
  template <class T>
  static void AddLive(std::vector<T*>& list, T& item);
  template <class T>
  static void RemoveLive(std::vector<T*>& list, T& item);
  void ColliderLive(Collider& c);
  void ColliderDead(Collider& c);
  void BodyLive(RigidBody& b);
  void BodyDead(RigidBody& b);
  RigidBody* FindBody(const Collider& c) const;
  void Reattach(Collider& c);
  // Contacts are followed only for colliders whose receivers override a contact hook.
  static bool Heard(const Collider& c);
  void SyncReporting(Collider& c);
  void PushFrame(Collider& c, bool force);
  void PushBodies();
  void PushColliders();
  void PullBodies();
  uint64_t UserValueOf(const Collider& c) const;
  Collider* FromUserValue(uint64_t value) const;
  void SendTrigger(void (Component::*hook)(Collider&), Collider& self, Collider& other);
  void SendCollision(void (Component::*hook)(const Collision&), const ContactEvent& e,
                     Collider& a, Collider& b);

  PhysicsWorld physics_;
  // Collider slots, for the user values carried by events: slot + generation.
  std::vector<Ref<Collider>> slots_;
  std::vector<uint32_t> slotGenerations_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Collider*> liveColliders_;
  std::vector<RigidBody*> liveBodies_;
  std::vector<RigidBody*> bodyByIndex_;  // by BodyId::index, while the component exists
  std::vector<ColliderId> overlapScratch_;
  std::vector<ContactPoint> pointsA_, pointsB_;
  bool delivering_ = false;
};

// Adds a PhysicsService to the World and returns it.
PhysicsService& InstallPhysics(World& world);
// Adds RigidBody, Collider and the concrete colliders to the registry.
void RegisterPhysicsTypes(Registry& registry);

}  // namespace sc
