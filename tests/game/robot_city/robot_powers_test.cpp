// The robot's powers where a play script cannot see: which arm cannons fire for an aim
// direction, a strike pushing a many-collider car once per swing, the camera lock's timing and
// the standing robot turning to the view, and the orbit camera's limits.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/runtime_services.h"
#include "game/enemies/damage_manager.h"
#include "game/robot_city/abilities/camera_lock_handler.h"
#include "game/robot_city/abilities/camera_rotate.h"
#include "game/robot_city/abilities/player_robot.h"
#include "game/robot_city/abilities/power_hits.h"
#include "game/robot_city/abilities/translate_towards_robot.h"

namespace sc::game {
namespace {

constexpr double kFrame = 0.02;

// An aim point `deg` degrees to the robot's left (negative: right), level with it.
Vec3 LeftOf(float deg) {
  const float r = deg * 3.14159265f / 180.0f;
  return {-std::sin(r), 0, std::cos(r)};
}

TEST(ArmCannons, FireByWhereTheTargetLies) {
  struct Case {
    float degLeft;
    bool fire;
    ArmsFiring want;
  };
  const Case cases[] = {
      {0, true, {false, true, false}},     // ahead: both arms
      {30, true, {false, true, false}},    // still ahead
      {60, true, {true, false, false}},    // the left arm alone
      {100, true, {true, false, false}},   // beside and a little behind
      {-60, true, {false, false, true}},   // the right arm alone
      {160, true, {false, false, false}},  // within 45 degrees of straight behind
      {180, true, {false, false, false}},  // straight behind
      {0, false, {false, false, false}},   // nothing without the fire input
  };
  for (const Case& c : cases) {
    ArmsFiring a = ArmsFor(LeftOf(c.degLeft) * 10, Vec3::Forward(), Vec3::Right(), c.fire);
    EXPECT_EQ(a.left, c.want.left) << c.degLeft;
    EXPECT_EQ(a.front, c.want.front) << c.degLeft;
    EXPECT_EQ(a.right, c.want.right) << c.degLeft;
  }
  EXPECT_FALSE(ArmsFor({0, 0, 0.05f}, Vec3::Forward(), Vec3::Right(), true).front)
      << "a target on top of the robot fires nothing";
}

class PowersWorld : public ::testing::Test {
 protected:
  PowersWorld() {
    auto& service = world.AddService(std::make_unique<InputService>());
    input = &static_cast<InputService&>(service).State();
    InstallPhysics(world);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      input->BeginFrame();
      world.Step(kFrame);
    }
  }
  World world;
  InputState* input = nullptr;
};

// A car whose body is two boxes, both inside the fist's reach: one swing pushes it once, with
// the limb's forward x 50; the next swing pushes it again.
TEST_F(PowersWorld, AStrikePushesACarOncePerSwing) {
  SceneObject& robot = world.CreateObject("robot");
  robot.AddComponent<RigidBody>()->isKinematic = true;
  SceneObject& fist = world.CreateObject("fist", &robot);
  fist.SetLocalPosition({0, 1, 1});
  fist.AddComponent<SphereCollider>()->SetRadius(1.5f);
  fist.GetComponent<SphereCollider>()->SetTrigger(true);
  auto* punch = fist.AddComponent<PowerPunch>();
  punch->_sphereCollider = fist.GetComponent<SphereCollider>();
  punch->SetEnabled(false);

  SceneObject& car = world.CreateObject("car");
  car.SetTag("Vehicle");
  car.SetPosition({0, 1, 2.5f});
  auto* body = car.AddComponent<RigidBody>();
  body->isKinematic = true;
  body->useGravity = false;
  car.AddComponent<DamageManager>();
  for (float x : {-0.6f, 0.6f}) {
    SceneObject& part = world.CreateObject("part", &car);
    part.SetTag("Vehicle");
    part.SetLocalPosition({x, 0, 0});
    part.AddComponent<BoxCollider>()->SetSize({1, 1, 2});
  }
  Frames(2);

  punch->SetEnabled(true);
  Frames(3);
  punch->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_NEAR(body->Velocity().z, PowerLimb::kVehiclePush, 1.0f);

  car.SetPosition({0, 1, 2.5f});
  body->SetVelocity({});
  Frames(1);
  punch->SetEnabled(true);
  Frames(3);
  EXPECT_NEAR(body->Velocity().z, PowerLimb::kVehiclePush, 1.0f) << "a new swing pushes anew";
}

class CameraLock : public PowersWorld {
 protected:
  CameraLock() {
    controller = robot.AddComponent<pkg::ThirdPersonController>();
    tpInput = robot.AddComponent<pkg::ThirdPersonInput>();
    tpInput->controller = controller;
    camera = cameraObject.AddComponent<pkg::ThirdPersonCamera>();
    tpInput->tpCamera = camera;
    lock = robot.AddComponent<CameraLockHandler>();
    lock->gameCamera = camera;
    Frames(1);
  }
  SceneObject& robot = world.CreateObject("Robot");
  SceneObject& cameraObject = world.CreateObject("Camera");
  pkg::ThirdPersonController* controller = nullptr;
  pkg::ThirdPersonInput* tpInput = nullptr;
  pkg::ThirdPersonCamera* camera = nullptr;
  CameraLockHandler* lock = nullptr;
};

TEST_F(CameraLock, LocksTwoSecondsAfterMovementUnlessTheViewIsDragged) {
  input->SetAxis("Vertical", 1);
  Frames(1);
  input->SetAxis("Vertical", 0);
  EXPECT_TRUE(controller->useRootMotion);
  Frames(95);  // 1.92 s after the step
  EXPECT_FALSE(camera->lockCamera);
  Frames(5);
  EXPECT_TRUE(camera->lockCamera);
  EXPECT_EQ(camera->smoothCameraRotation, CameraLockHandler::kLockedSmoothing);

  // A drag unlocks at once and cancels the locks that movement had asked for.
  input->SetAxis("Vertical", 1);
  Frames(10);
  input->SetAxis("Vertical", 0);
  input->SetAxis("Mouse X", 2);
  Frames(1);
  EXPECT_FALSE(camera->lockCamera);
  EXPECT_EQ(camera->smoothCameraRotation, CameraLockHandler::kFreeSmoothing);
  Frames(150);
  EXPECT_FALSE(camera->lockCamera);
}

TEST_F(CameraLock, ADragTurnsAStandingRobotHalfwayToTheView) {
  cameraObject.SetRotation(Quat::Euler(0, 90, 0));
  input->SetAxis("Mouse X", 1);
  Frames(1);
  EXPECT_NEAR(robot.EulerAngles().y, 45, 0.5f);

  // While moving, a drag only unlocks the camera.
  robot.SetRotation(Quat());
  input->SetAxis("Vertical", 1);
  input->SetAxis("Mouse X", 1);
  Frames(1);
  EXPECT_FALSE(camera->lockCamera);
  EXPECT_LT(std::fabs(DeltaAngle(0, robot.EulerAngles().y)), 5.0f);
}

TEST_F(PowersWorld, TheOrbitCameraKeepsItsPitchAndZoomLimits) {
  EXPECT_EQ(CameraRotate::ClampAngle(-400, -80, 80), -40);
  EXPECT_EQ(CameraRotate::ClampAngle(370, -80, 80), 10);
  EXPECT_EQ(CameraRotate::ClampAngle(200, -80, 80), 80);

  SceneObject& target = world.CreateObject("target");
  SceneObject& cam = world.CreateObject("cam");
  cam.SetPosition({0, 0, -5});
  auto* orbit = cam.AddComponent<CameraRotate>();
  orbit->targetObject = &target;
  Frames(1);
  for (int i = 0; i < 20; ++i) {
    input->SetAxis("Mouse Y", -100);
    input->SetAxis("Mouse ScrollWheel", -100);
    Frames(1);
  }
  EXPECT_EQ(orbit->yDeg, 80);
  EXPECT_EQ(orbit->desiredDistance, orbit->maxDistance);
  for (int i = 0; i < 20; ++i) {
    input->SetAxis("Mouse Y", 100);
    input->SetAxis("Mouse ScrollWheel", 100);
    Frames(1);
  }
  EXPECT_EQ(orbit->yDeg, -80);
  EXPECT_EQ(orbit->desiredDistance, orbit->minDistance);
  EXPECT_NEAR((cam.Position() - target.Position()).Length(), orbit->currentDistance, 0.01f);
}

TEST_F(PowersWorld, ADisplayRobotGetsNoArmCannons) {
  SceneObject& robot = world.CreateObject("robot");
  auto* body = robot.AddComponent<PlayerRobot>();
  body->isDummy = true;
  SceneObject& arm = world.CreateObject("arm", &robot);
  auto* launcher = arm.AddComponent<pkg::WeaponController>();
  auto* arms = robot.AddComponent<RobotArms>();
  arms->robot = body;
  arms->Left_Gun = launcher;
  Frames(1);
  EXPECT_EQ(arm.GetComponent<ArmGun>(), nullptr);
  EXPECT_FALSE(body->LeftGun);
}

// The hand's IK weight eases in at 3 per second while the arm fires and out when it stops; the
// animator's IK goal takes the target at the current weight.
TEST_F(PowersWorld, AnArmCannonEasesItsHandOntoTheTarget) {
  SceneObject& robot = world.CreateObject("robot");
  auto* anim = robot.AddComponent<Animator>();
  SceneObject& arm = world.CreateObject("arm", &robot);
  auto* gun = arm.AddComponent<ArmGun>();
  gun->ik = AvatarIKGoal::LeftHand;
  gun->Shoot(anim, true, {0, 2, 30});
  Frames(10);  // 0.2 s of ticks
  EXPECT_NEAR(gun->weight, 0.6f, 0.07f);
  gun->Shoot(anim, true, {0, 2, 30});
  EXPECT_EQ(anim->GetIKPosition(AvatarIKGoal::LeftHand), (Vec3{0, 2, 30}));
  EXPECT_NEAR(anim->GetIKPositionWeight(AvatarIKGoal::LeftHand), gun->weight, 1e-5f);
  Frames(20);
  EXPECT_EQ(gun->weight, 1);
  gun->Shoot(anim, false, {0, 2, 30});
  Frames(40);
  EXPECT_EQ(gun->weight, 0);
  EXPECT_EQ(arm.LocalRotation(), Quat()) << "an idle arm hangs straight";
}

// A kicked body goes free, takes its push, and is wrecked 2 s later; the flying power wrecks
// at once, and never the player's own body.
TEST_F(PowersWorld, AKickedBodyIsWreckedTwoSecondsLater) {
  SceneObject& enemy = world.CreateObject("enemy");
  enemy.SetTag("Enemy");
  auto* body = enemy.AddComponent<RigidBody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* hp = enemy.AddComponent<DamageManager>();
  hp->HP = 6000;
  auto* drawn = enemy.AddComponent<TranslateTowardsRobot>();
  Frames(1);
  drawn->ApplyKick({0, 0, 1});
  Frames(2);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_NEAR(body->Velocity().z, TranslateTowardsRobot::kEnemyKick / body->mass, 0.5f);
  EXPECT_EQ(hp->HP, 6000);
  Frames(100);
  EXPECT_EQ(hp->HP, 1000);

  SceneObject& player = world.CreateObject("player");
  auto* own = player.AddComponent<DamageManager>();
  own->isPlayer = true;
  player.AddComponent<TranslateTowardsRobot>()->FyingPower();
  EXPECT_EQ(own->HP, 100);
}

}  // namespace
}  // namespace sc::game
