// The kung-fu hit components on the staff, the fist and the foot. KickBoxingHandler enables
// one for the live window of its strike's animation; while enabled, its trigger collider is on
// and whatever enemy or vehicle enters it is knocked away, once per swing however many of its
// colliders the trigger brushes.
//
// Enemies get the "ApplyForce" message (a receiver is optional); vehicles are pushed through
// the damage receiver among their parents, which sets them free and wrecks them shortly after.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::game {

// What one swing already knocked away. Capacity is reserved up front, so a swing never
// allocates; a swing that brushes more bodies than that still pushes each of them.
class SwingTargets {
 public:
  static constexpr int kCapacity = 16;
  SwingTargets() { hit_.reserve(kCapacity); }
  void Clear() { hit_.clear(); }
  // True the first time `target` is seen in this swing.
  bool FirstHit(const sc::SceneObject& target);

 private:
  std::vector<const sc::SceneObject*> hit_;
};

// Knocks `other` away: an enemy by the message with `enemyPush`, a vehicle through its
// receiver with `vehiclePush`. Anything else, or a second touch in the swing, is left alone.
void KnockAway(sc::Collider& other, SwingTargets& swing, sc::Vec3 enemyPush, sc::Vec3 vehiclePush);
// The normalised forward of `o`, zero when it has none.
sc::Vec3 FlatForward(const sc::SceneObject& o);

// Shared by the fist and the foot: the robot's forward x 25 for enemies, the limb's own
// forward x 50 for vehicles.
class PowerLimb : public sc::Component {
  SC_COMPONENT(PowerLimb, sc::Component)

 public:
  static constexpr float kEnemyPush = 25;
  static constexpr float kVehiclePush = 50;

  sc::Ref<sc::Collider> _sphereCollider;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<PowerLimb>& t) { SC_FIELD(t, _sphereCollider); }

 private:
  SwingTargets swing_;
};

class PowerPunch : public PowerLimb {
  SC_COMPONENT(PowerPunch, PowerLimb)
 public:
  static void Describe(sc::TypeBuilder<PowerPunch>&) {}
};

class PowerKick : public PowerLimb {
  SC_COMPONENT(PowerKick, PowerLimb)
 public:
  static void Describe(sc::TypeBuilder<PowerKick>&) {}
};

// The staff: the plain strike lifts its targets, the rolling strike pushes them flat; with
// neither strike running it does nothing.
class PowerStick : public sc::Component {
  SC_COMPONENT(PowerStick, sc::Component)

 public:
  static constexpr float kLift = 0.75f;
  static constexpr float kEnemyPush = 15;
  static constexpr float kVehiclePush = 50;

  sc::Ref<sc::Collider> capsuleCollider;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<PowerStick>& t) { SC_FIELD(t, capsuleCollider); }

 private:
  SwingTargets swing_;
};

}  // namespace sc::game
