/*
 * Turns the camera's view into an aim point, and the aim point into a fire order for each arm.
 * Every IK pass takes a raw point from AimPoint, eases `target` towards it, and lets ArmsFor judge
 * the eased point, so the arms follow the smoothed aim and not the raw view. The guns come from
 * RobotArms, which writes them into the robot in its Start; until then the empty references are
 * skipped.
 */
#include "game/robot_city/abilities/player_robot.h"

#include "engine/physics/physics_service.h"
#include "engine/scene/runtime_services.h"

namespace sc::game {

ArmsFiring ArmsFor(sc::Vec3 d, sc::Vec3 forward, sc::Vec3 right, bool firing) {
  ArmsFiring arms;
  // An offset of 0.1 m or less is too short to give a direction. Beyond that, a target 140 degrees
  // off forward is 40 degrees off straight behind, within the 45 degree limit, so no arm fires.
  const bool notBehind =
      d.Length() > 0.1f && sc::Angle(d, forward * -1.0f) > PlayerRobot::kBehindAngle;
  if (!firing || !notBehind) return arms;
  // In a level aim, 30 degrees to the right is inside the front cone, so both guns fire. At 60
  // degrees the front test fails, but the target is 30 degrees off the right axis, so only the
  // right gun fires.
  arms.front = sc::Angle(d, forward) < PlayerRobot::kFrontAngle;
  arms.left = sc::Angle(d, right * -1.0f) < PlayerRobot::kSideAngle;
  arms.right = sc::Angle(d, right) < PlayerRobot::kSideAngle;
  return arms;
}

void PlayerRobot::Start() {
  fire_ = sc::GetInput(GetWorld()).FindButton("Fire1");
  if (const sc::pkg::ThirdPersonCamera* c = cam.Get()) {
    // Starts the eased point on the view line, so the first pass does not swing in from an
    // unrelated position.
    target = c->Object().Position() + c->Object().Forward() * kAimLength;
  }
}

sc::Vec3 PlayerRobot::AimPoint() const {
  const sc::SceneObject& view = cam->Object();
  const sc::Vec3 origin = view.Position();
  const sc::Vec3 forward = view.Forward();
  sc::PhysicsHit hit;
  const sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  // The default targetLayers of -1 becomes a mask with every bit set. A miss, or a world without
  // physics, falls through to the far end of the view line.
  if (physics && physics->SphereCast(origin, detectionRadius, forward, kAimLength,
                                     static_cast<uint32_t>(targetLayers), false, hit)) {
    return hit.point;
  }
  return origin + forward * kAimLength;
}

void PlayerRobot::OnAnimatorIK(int /*layer*/) {
  // AimPoint uses `cam` without a test of its own, so this check must come first.
  if (!cont || !cam) return;
  _target = AimPoint();
  const sc::Vec3 wanted{_target.x, _target.y - kAimDrop, _target.z};
  // The step is capped: with a fixed step of 0.02 s, the point moves at most 2 m per pass.
  target = sc::MoveTowards(target, wanted, kAimSpeed * GetWorld().Time().FixedDeltaTime());
  const sc::SceneObject& self = Object();
  const bool firing = sc::GetInput(GetWorld()).GetButton(fire_);
  const ArmsFiring arms = ArmsFor(target - self.Position(), self.Forward(), self.Right(), firing);
  sc::Animator* animator = anim.Get();
  // Shoot is called on passes that do not fire too, with false, so the gun hears of a release.
  if (ArmGun* left = LeftGun.Get()) left->Shoot(animator, arms.left || arms.front, target);
  if (ArmGun* right = RightGun.Get()) right->Shoot(animator, arms.right || arms.front, target);
  shooting = arms.left || arms.front || arms.right;
}

void PlayerRobot::Describe(sc::TypeBuilder<PlayerRobot>& t) {
  SC_FIELD(t, cont);
  SC_FIELD(t, isDummy);
  SC_FIELD(t, cam);
  SC_FIELD(t, anim);
  SC_FIELD(t, detectionRadius);
  SC_FIELD(t, targetLayers);
  SC_FIELD(t, LeftGun);
  SC_FIELD(t, RightGun);
  SC_FIELD(t, target);
  SC_FIELD(t, _target);
  SC_FIELD(t, shooting);
}

ArmGun* RobotArms::Fit(sc::pkg::WeaponController& launcher, sc::AvatarIKGoal hand) {
  // Each call adds a new ArmGun to the launcher's object, so Fit should run once per launcher.
  auto* arm = launcher.Object().AddComponent<ArmGun>();
  arm->ik = hand;
  arm->launcher = &launcher;
  launcher.showCrosshair = false;
  launcher.owner = robot ? &robot->Object() : nullptr;
  return arm;
}

void RobotArms::Start() {
  PlayerRobot* body = robot.Get();
  if (!body || body->isDummy) return;
  if (sc::pkg::WeaponController* l = Left_Gun.Get()) {
    body->LeftGun = Fit(*l, sc::AvatarIKGoal::LeftHand);
  }
  if (sc::pkg::WeaponController* r = Right_Gun.Get()) {
    body->RightGun = Fit(*r, sc::AvatarIKGoal::RightHand);
  }
}

}  // namespace sc::game
