/*
 * Tests a walking robot, the camera that follows it and a health component, by stepping a world
 * and checking positions and values. Movement reaches the controller in two ways: through input
 * axes read by a ThirdPersonInput, or directly through SetMoveInput in the wall tests. The camera
 * copies a named state into currentState, which tests may also edit, and places itself from that
 * state and its own pitch and yaw. Health is checked through its return values and the two events
 * it raises.
 */
#include <vector>

#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"
#include "packages/character_controller/health.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/character_controller/third_person_controller.h"
#include "packages/character_controller/third_person_input.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

class RobotTest : public StandInWorld {
 protected:
  // The member initializers below run before this body, so robot already exists when its
  // components are added.
  RobotTest() {
    controller = robot.AddComponent<ThirdPersonController>();
    robotInput = robot.AddComponent<ThirdPersonInput>();
  }
  SceneObject& robot = world.CreateObject("Robot");
  ThirdPersonController* controller = nullptr;
  ThirdPersonInput* robotInput = nullptr;
};

TEST_F(RobotTest, WalksForwardOnVerticalAndTurnsToWhereItGoes) {
  input->SetAxis("Vertical", 1);
  Seconds(1);
  Vec3 p = robot.Position();
  // One second of full input covers runSpeed metres; the tolerance leaves room for about a tick at
  // the start. Running is the pace here because walkByDefault has not been set.
  EXPECT_NEAR(p.z, controller->runSpeed * 1.0f, 0.1f);
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_EQ(p.y, 0);
  EXPECT_TRUE(controller->IsGrounded());

  input->SetAxis("Vertical", 0);
  input->SetAxis("Horizontal", 1);
  Seconds(0.5);
  EXPECT_GT(robot.Position().x, 1.5f);
  EXPECT_NEAR(robot.Position().z, p.z, controller->runSpeed * kFrame + 1e-4f)
      << "at most the tick before the new input counts";
  EXPECT_NEAR(robot.EulerAngles().y, 90, 0.5f) << "faces the way it walks";

  // The horizontal axis is still held at 1. Disabling the input component must therefore also
  // clear the movement it last gave to the controller, or the robot would walk on.
  robotInput->SetEnabled(false);
  Vec3 stopped = robot.Position();
  Seconds(0.5);
  EXPECT_EQ(robot.Position(), stopped) << "no input component, no walking";
}

TEST_F(RobotTest, MovesRelativeToTheCameraAndFallsWithExtraGravity) {
  SceneObject& cam = world.CreateObject("Cam");
  // The camera looks 20 degrees down as well as along +x. The robot must still cover the full
  // walkSpeed horizontally, so the pitch must not shorten the direction taken from the camera.
  cam.SetEulerAngles({20, 90, 0});
  controller->cameraTransform = &cam;
  controller->walkByDefault = true;
  robot.SetPosition({0, 5, 0});
  input->SetAxis("Vertical", 1);
  Seconds(0.5);
  EXPECT_NEAR(robot.Position().x, controller->walkSpeed * 0.5f, 0.1f) << "camera forward is +x";
  EXPECT_NEAR(robot.Position().z, 0, 1e-3f);
  EXPECT_FALSE(controller->IsGrounded());
  float withoutExtra = robot.Position().y;

  // The same fall with a harder pull ends lower.
  World other;
  SceneObject& heavy = other.CreateObject("Heavy");
  auto* c = heavy.AddComponent<ThirdPersonController>();
  c->extraGravity = -10;
  heavy.SetPosition({0, 5, 0});
  // 25 ticks of 0.02 s are the same half second the first robot has fallen, so the two heights can
  // be compared.
  for (int i = 0; i < 25; ++i) other.Step(kFrame);
  EXPECT_LT(heavy.Position().y, withoutExtra);
  // Two more seconds bring the first robot down. It has to end at exactly 0, not slightly below
  // from its last falling step.
  Seconds(2);
  EXPECT_EQ(robot.Position().y, 0);
  EXPECT_TRUE(controller->IsGrounded());
}

class CameraTest : public StandInWorld {
 protected:
  CameraTest() {
    target.SetPosition({10, 0, 5});
    camera = cameraObject.AddComponent<ThirdPersonCamera>();
    camera->target = &target;
    // Without smoothing the camera is at its final rotation after a single tick, so the tests need
    // not wait for it to settle.
    camera->smoothCameraRotation = 0;
  }
  // Starts at the point s.height above the target and goes back along the view direction by the
  // distance. With all angles 0 and the target at (10, 0, 5), the camera belongs at (10, height, 5
  // - distance). Pitch and yaw are taken from the camera itself, so this checks where it stands,
  // not how look input turns it.
  Vec3 Expected() const {
    const auto& s = camera->currentState;
    Quat r =
        Quat::Euler(camera->Pitch() + s.rotationOffset.x, camera->Yaw() + s.rotationOffset.y, 0);
    return target.Position() + Vec3::Up() * s.height - r * Vec3::Forward() * s.defaultDistance;
  }
  SceneObject& target = world.CreateObject("Target");
  SceneObject& cameraObject = world.CreateObject("Camera");
  ThirdPersonCamera* camera = nullptr;
};

TEST_F(CameraTest, FollowsItsTargetAtTheCurrentStateDistanceAndHeight) {
  Frames(1);
  EXPECT_LT(Distance(cameraObject.Position(), Expected()), 1e-4f);
  // The target jumps far away, and one tick later the camera must be in place again: it follows
  // without lag.
  target.SetPosition({-3, 0, 40});
  Frames(1);
  EXPECT_LT(Distance(cameraObject.Position(), Expected()), 1e-4f);

  // What the game writes on a robot reset.
  camera->currentState.defaultDistance = 3;
  camera->currentState.height = 2.6f;
  camera->currentState.rotationOffset.x = 7.92f;
  camera->currentState.yMinLimit = -20;
  camera->currentState.yMaxLimit = 15;
  camera->AddLookInput({0, -100});  // far below the limit
  Frames(1);
  // Negative vertical look input raises the pitch, so it is yMaxLimit that stops it here, not
  // yMinLimit.
  EXPECT_EQ(camera->Pitch(), 15);
  // Rotating the offset does not change its length, so the distance to the point 2.6 above the
  // target is 3 whatever the angles are.
  EXPECT_NEAR(Distance(cameraObject.Position(), target.Position() + Vec3{0, 2.6f, 0}), 3, 1e-4f);
}

TEST_F(CameraTest, StatesByNameAndTheLockHoldTheView) {
  Frames(1);
  camera->ChangeState("fixed");
  camera->AddLookInput({50, 0});
  EXPECT_EQ(camera->Yaw(), 0) << "the fixed state takes no look input";
  camera->ChangeState("Default");
  camera->lockCamera = true;
  camera->AddLookInput({50, 0});
  EXPECT_EQ(camera->Yaw(), 0);
  camera->lockCamera = false;
  // The yaw equals this input alone, so what came in during the fixed state and the lock was
  // dropped, not saved up. AddLookInput takes effect at once, without a tick.
  camera->AddLookInput({10, 0});
  EXPECT_EQ(camera->Yaw(), 10 * camera->horizontalRotationSpeed);

  // An unknown name leaves the current state as it was.
  camera->ChangeState("NoSuchState");
  EXPECT_EQ(camera->CurrentStateName(), "Default");
  float before = camera->currentState.defaultDistance;
  // The smooth change switches the name at once, while the values move over the following ticks.
  // The distance of OctopusState is 6: after one tick it lies between the old value and 6, and at
  // the end it must be exactly 6, not just close to it.
  camera->ChangeStateSmooth("OctopusState");
  EXPECT_EQ(camera->CurrentStateName(), "OctopusState");
  Frames(1);
  float mid = camera->currentState.defaultDistance;
  EXPECT_GT(mid, before);
  EXPECT_LT(mid, 6);
  Seconds(5);
  EXPECT_EQ(camera->currentState.defaultDistance, 6);
}

TEST(Health, TakesDamageOnlyWhileAliveAndMortalAndDiesOnce) {
  World world;
  auto* health = world.CreateObject("Enemy").AddComponent<Health>();
  health->maxHealth = 100;
  // maxHealth is set before the first step, and the checks below count on currentHealth being 100
  // after it.
  world.Step(0.02);
  std::vector<int> hits;
  std::vector<SceneObject*> deaths;
  health->onReceiveDamage.Subscribe([&](const Damage& d) { hits.push_back(d.damageValue); });
  health->onDead.Subscribe([&](SceneObject* o) { deaths.push_back(o); });

  health->isImmortal = true;
  health->TakeDamageAmount(30);
  EXPECT_EQ(health->currentHealth, 100);
  health->isImmortal = false;
  health->TakeDamageAmount(30);
  EXPECT_EQ(health->AddHealth(80), 100) << "healing stops at the maximum";
  health->TakeDamageAmount(60);
  health->TakeDamageAmount(60);
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_TRUE(health->IsDead());
  health->TakeDamageAmount(10);
  EXPECT_EQ(health->AddHealth(50), 0) << "the dead are not healed";
  // Health runs 100, 70, back up to 100, 40, 0. The last hit is reported as the full 60 although
  // just 40 were left. The 30 while immortal and the 10 after death raise no event.
  EXPECT_EQ(hits, (std::vector<int>{30, 60, 60}));
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0], &health->Object());

  // ResetHealth brings the object back to life, which lets onDead fire a second time.
  health->ResetHealth();
  health->SetHealth(0);
  EXPECT_EQ(deaths.size(), 2u) << "setting health to 0 kills too";
}

}  // namespace
}  // namespace sc::pkg::test

namespace sc::pkg::test {
namespace {

// A robot walking into a wall stops in front of it and slides along it; triggers and
// colliders on its own layer let it through.
class RobotWallTest : public StandInWorld {
 protected:
  RobotWallTest() {
    InstallPhysics(world);
    robot.SetLayer(8);
    controller = robot.AddComponent<ThirdPersonController>();
  }
  // The box is 10 wide, 4 high and 1 deep, so a centre at y = 2 stands it on the ground and its
  // faces lie 0.5 before and behind its z.
  SceneObject& Wall(Vec3 position, bool trigger, int layer = 0) {
    SceneObject& wall = world.CreateObject("Wall");
    wall.SetPosition(position);
    wall.SetLayer(layer);
    auto* box = wall.AddComponent<BoxCollider>();
    box->SetSize({10, 4, 1});
    box->SetTrigger(trigger);
    return wall;
  }
  SceneObject& robot = world.CreateObject("Robot");
  ThirdPersonController* controller = nullptr;
};

TEST_F(RobotWallTest, AWallStopsTheRobotAndItSlidesAlongIt) {
  Wall({0, 2, 3}, false);  // front face at z = 2.5
  // This robot has no ThirdPersonInput, and the move input set here stays in force for all the
  // ticks that follow.
  controller->SetMoveInput({0, 1});
  Seconds(2);
  // The controller keeps the robot's centre collisionRadius away from the wall. The two checks
  // below bound it from both sides, so stopping much too early fails as well.
  const float stop = 2.5f - controller->collisionRadius;
  EXPECT_LT(robot.Position().z, stop + 1e-3f);
  EXPECT_GT(robot.Position().z, stop - 0.1f);

  controller->SetMoveInput({0.7f, 0.7f});  // into the wall at 45°: slides to the right
  Seconds(1);
  EXPECT_GT(robot.Position().x, 1);
  EXPECT_LT(robot.Position().z, stop + 1e-3f);
}

TEST_F(RobotWallTest, TriggersAndItsOwnLayerDoNotBlock) {
  struct Case {
    bool trigger;
    int layer;
  };
  for (Case c : {Case{true, 0}, Case{false, 8}}) {
    SceneObject& wall = Wall({0, 2, 3}, c.trigger, c.layer);
    robot.SetPosition(Vec3::Zero());
    controller->SetMoveInput({0, 1});
    Seconds(2);
    // The far side of the wall is at z = 3.5, so a robot beyond 5 has walked right through it.
    EXPECT_GT(robot.Position().z, 5) << "trigger " << c.trigger << " layer " << c.layer;
    world.Destroy(&wall);
    // A tick passes after Destroy, so the old wall is gone before the next case puts another in
    // the same place.
    Frames(1);
  }
}

}  // namespace
}  // namespace sc::pkg::test

namespace sc::pkg::test {
namespace {

TEST(ThirdPersonCameraData, PresetsComeFromSceneDataAsRecords) {
  World world;
  auto* camera = world.CreateObject("Cam").AddComponent<ThirdPersonCamera>();
  const FieldInfo* states = ThirdPersonCamera::StaticType().FindField("states");
  ASSERT_NE(states, nullptr);
  // A record is read by position: name, distance, height, rotation offset, lower and upper pitch
  // limit, and whether the state follows input. Fields at the end may be left off, as the first
  // record does with the last one, and an empty Value in the middle keeps the default of that
  // field.
  ValueList presets{Value(ValueList{Value("Default"), Value(3), Value(2.6f), Value(Vec2{7.92f, 0}),
                                    Value(-20), Value(15)}),
                    Value(ValueList{Value("fixed"), Value(), Value(), Value(), Value(), Value(),
                                    Value(false)})};
  ASSERT_TRUE(states->set(*camera, Value(presets)));
  // ChangeState copies the preset into currentState, so the values just loaded can be seen there
  // only after this call.
  camera->ChangeState("Default");
  EXPECT_EQ(camera->currentState.defaultDistance, 3);
  EXPECT_EQ(camera->currentState.height, 2.6f);
  EXPECT_EQ(camera->currentState.yMaxLimit, 15);
  EXPECT_TRUE(camera->currentState.followsInput);
  camera->ChangeState("fixed");
  EXPECT_EQ(camera->currentState.defaultDistance, 2.5f) << "left out: the package's value";
  EXPECT_FALSE(camera->currentState.followsInput);
  EXPECT_FALSE(states->set(*camera, Value(ValueList{Value(ValueList{Value(4)})})))
      << "a preset needs its name";
}

}  // namespace
}  // namespace sc::pkg::test
