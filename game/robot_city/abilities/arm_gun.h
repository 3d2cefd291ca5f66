// ArmGun: one of the robot's arm cannons, added at run time to a launcher's object by
// RobotArms. PlayerRobot tells it each IK pass whether to fire and where; the hand's IK weight
// eases in while it fires and out when it stops, and while firing the arm points at the target
// and pulls the trigger (the launcher keeps its own rate of fire).
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::game {

class ArmGun : public sc::Component {
  SC_COMPONENT(ArmGun, sc::Component)

 public:
  static constexpr float kWeightRate = 3;  // IK weight per second

  sc::AvatarIKGoal ik = sc::AvatarIKGoal::RightHand;
  bool shoot = false;
  sc::Vec3 target;
  float weight = 0;  // 0..1
  sc::Ref<sc::pkg::WeaponController> launcher;

  void Shoot(sc::Animator* anim, bool _shoot, sc::Vec3 _target);

  void FixedUpdate() override;
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<ArmGun>& t) {
    SC_FIELD(t, ik);
    SC_FIELD(t, shoot);
    SC_FIELD(t, target);
    SC_FIELD(t, weight);
    SC_FIELD(t, launcher);
  }
};

// ArmStretching: stretches an arm mesh along its length so that it reaches the hand.
class ArmStretching : public sc::Component {
  SC_COMPONENT(ArmStretching, sc::Component)

 public:
  sc::Ref<sc::SceneObject> hand;
  float distance = 0;
  float size = 5;

  void Update() override;

  static void Describe(sc::TypeBuilder<ArmStretching>& t) {
    SC_FIELD(t, hand);
    SC_FIELD(t, distance);
    SC_FIELD(t, size);
  }
};

}  // namespace sc::game
