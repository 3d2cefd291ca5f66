// PlayerRobot: aims the robot's two arm cannons. Each IK pass sweeps a sphere along the view
// for something to aim at, eases the aim point there, and tells each arm whether to fire:
// while "Fire1" is held, a target ahead fires both arms, one to a side fires that side's arm,
// and nothing fires at a target behind the robot. RobotArms fits the cannons on the first
// frame; a display robot (`isDummy`) gets none.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "game/robot_city/abilities/arm_gun.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/character_controller/third_person_controller.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::game {

// Which arms fire for an aim direction `d` from a robot facing `forward` with `right` at its
// side, while the fire input is `firing`.
struct ArmsFiring {
  bool left = false;
  bool front = false;
  bool right = false;
};
ArmsFiring ArmsFor(sc::Vec3 d, sc::Vec3 forward, sc::Vec3 right, bool firing);

class PlayerRobot : public sc::Component {
  SC_COMPONENT(PlayerRobot, sc::Component)

 public:
  static constexpr float kAimLength = 100;   // m
  static constexpr float kAimDrop = 2;       // m below the aim point
  static constexpr float kAimSpeed = 100;    // m per second of physics ticks
  static constexpr float kBehindAngle = 45;  // degrees off straight behind
  static constexpr float kFrontAngle = 40;   // degrees
  static constexpr float kSideAngle = 50;    // degrees

  sc::Ref<sc::pkg::ThirdPersonController> cont;
  bool isDummy = false;
  sc::Ref<sc::pkg::ThirdPersonCamera> cam;
  sc::Ref<sc::Animator> anim;
  float detectionRadius = 5;
  int targetLayers = -1;
  sc::Ref<ArmGun> LeftGun;
  sc::Ref<ArmGun> RightGun;
  sc::Vec3 target;
  sc::Vec3 _target;
  bool shooting = false;

  void Start() override;
  void OnAnimatorIK(int layer) override;

  static void Describe(sc::TypeBuilder<PlayerRobot>& t);

 private:
  sc::Vec3 AimPoint() const;

  sc::ButtonId fire_{};
};

// RobotArms: fits an ArmGun on each arm's launcher on the first frame.
class RobotArms : public sc::Component {
  SC_COMPONENT(RobotArms, sc::Component)

 public:
  sc::Ref<PlayerRobot> robot;
  sc::Ref<sc::pkg::WeaponController> Left_Gun;
  sc::Ref<sc::pkg::WeaponController> Right_Gun;

  void Start() override;

  static void Describe(sc::TypeBuilder<RobotArms>& t) {
    SC_FIELD(t, robot);
    SC_FIELD(t, Left_Gun);
    SC_FIELD(t, Right_Gun);
  }

 private:
  ArmGun* Fit(sc::pkg::WeaponController& launcher, sc::AvatarIKGoal hand);
};

}  // namespace sc::game
