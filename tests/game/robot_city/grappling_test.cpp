// The grappling hook and its rope: which layer a shot takes, the reel and the pull, the
// rope's spring kick and its settling to a straight line.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/core.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/robot_city/abilities/grappling_hook.h"
#include "game/robot_city/abilities/grappling_rope.h"
#include "game/robot_city/abilities/spring.h"

namespace sc::game::testing {
namespace {

// The tests shoot the hook from a robot standing at the origin, advance the world in frames of a
// sixtieth of a second, and read the outcome from the hook's flags, the rigid body and the line's
// points. The fixture wires hook, rope and line together once, and each test then adds its own
// targets before it calls ShootHook, because the shot picks its target from what is standing there
// at that moment. The spring and the rope's curve are also checked on bare objects, with no world
// around them.
constexpr int kGrappleLayer = 4;
constexpr int kPullLayer = 2;
constexpr double kFrame = 1.0 / 60;

TEST(RopeSpring, KickedItSwingsAndDiesDownToItsTarget) {
  Spring spring;
  spring.SetStrength(800);
  spring.SetDamper(14);
  spring.SetTarget(0);
  spring.SetVelocity(15);
  spring.Update(0.01f);
  // With the value still at its target the strength adds nothing, so only the damper acts: 15 - 15
  // * 14 * 0.01 = 12.9. The value then moves with the new velocity, to 0.129, not with the old
  // one, which would give 0.15.
  EXPECT_NEAR(spring.velocity, 15 - 15 * 14 * 0.01f, 1e-4f);
  EXPECT_NEAR(spring.Value(), spring.velocity * 0.01f, 1e-6f);
  float peak = 0;
  for (int i = 0; i < 300; ++i) {
    spring.Update(0.01f);
    // The absolute value is kept so that a swing to either side counts.
    peak = std::max(peak, std::fabs(spring.Value()));
  }
  EXPECT_GT(peak, 0.2f);
  EXPECT_NEAR(spring.Value(), 0, 1e-3f);
  spring.Reset();
  EXPECT_EQ(spring.Value(), 0);
  EXPECT_EQ(spring.velocity, 0);
}

// A robot with one hand facing +z down a range, a camera behind it, and targets placed per test.
class Grappling : public ::testing::Test {
 protected:
  // The robot stays inactive until hand, hook and rope refer to each other, so its components
  // first become active with their fields set. Gravity is off so that any movement of the robot
  // comes from the hook.
  Grappling() {
    InstallPhysics(world);
    SceneObject& cam = world.CreateObject("Camera");
    cam.SetPosition({0, 1.5f, -3});
    camera = cam.AddComponent<Camera>();

    SceneObject& r = world.CreateObject("Robot");
    r.SetActive(false);
    r.SetLayer(8);
    body = r.AddComponent<RigidBody>();
    body->isKinematic = false;
    body->useGravity = false;
    robot = &r;
    SceneObject& hand = world.CreateObject("Hand");
    hand.SetParent(&r);
    hand.SetLocalPosition({0.7f, 1.5f, 0});
    SceneObject& hookObject = world.CreateObject("Hook");
    hookObject.SetParent(&hand);
    hookObject.SetLocalPosition({0, 0, 0.2f});
    SceneObject& arm = world.CreateObject("Arm");
    arm.SetParent(&hand);
    arm.SetActive(false);
    hook = hand.AddComponent<GrapplingHook>();
    hook->camera = camera;
    hook->_rb = body;
    hook->_grapplingHook = &hookObject;
    hook->_arm = &arm;
    hook->_handPos = &hand;
    hook->_playerBody = &r;
    // The layer fields are bit masks, not layer numbers: layer 4 becomes 16 and layer 2 becomes 4.
    hook->_grappleLayer = 1 << kGrappleLayer;
    hook->_pullLayer = 1 << kPullLayer;
    hook->_maxGrappleDistance = 60;
    hook->_hookSpeed = 8;
    line = hand.AddComponent<LineRenderer>();
    rope = hand.AddComponent<GrapplingRope>();
    rope->grapplingHook = hook;
    rope->lr = line;
    rope->quality = 20;
    // The factor is 0 at both ends of the rope and 1 halfway along.
    rope->affectCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
    r.SetActive(true);
    world.Step(kFrame);
  }

  // Every target is centred on the camera's axis, x 0 and y 1.5, and is 1 m deep, so a ray from
  // the camera meets its face at z - 0.5. The closing step puts the target into the running world
  // before a test shoots.
  SceneObject& Target(const char* name, int layer, float z, bool movable) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    o.SetLayer(layer);
    o.SetPosition({0, 1.5f, z});
    o.AddComponent<BoxCollider>()->size = {4, 4, 1};
    if (movable) o.AddComponent<RigidBody>()->useGravity = false;
    o.SetActive(true);
    world.Step(kFrame);
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  bool ArmShown() const { return hook->_arm->ActiveSelf(); }

  World world;
  Camera* camera = nullptr;
  SceneObject* robot = nullptr;
  RigidBody* body = nullptr;
  GrapplingHook* hook = nullptr;
  LineRenderer* line = nullptr;
  GrapplingRope* rope = nullptr;
};

TEST_F(Grappling, NothingOnEitherLayerLeavesTheHandAtRest) {
  Target("Wall", 0, 20, false);  // a surface of neither layer
  hook->ShootHook();
  EXPECT_TRUE(hook->AtRest());
  EXPECT_FALSE(ArmShown());
  EXPECT_EQ(hook->_grapplingHook->Parent(), hook->_handPos.Get());
  Frames(3);
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(Grappling, TheHookSticksAndReelsTheRobotInThenComesHome) {
  Target("Plate", kGrappleLayer, 20, false);
  hook->ShootHook();
  ASSERT_TRUE(hook->IsGrappling());
  EXPECT_FALSE(hook->isPulling);
  EXPECT_NEAR(hook->GetGrapplePoint().z, 19.5f, 1e-3f);
  EXPECT_TRUE(ArmShown());
  // The hook has no parent while it is out, so it does not move along with the hand.
  EXPECT_EQ(hook->_grapplingHook->Parent(), nullptr);

  hook->ShootHook();  // out already: a second shot changes nothing
  Frames(2);
  // A quality of 20 means 20 segments, which need 21 points.
  EXPECT_EQ(line->PositionCount(), rope->quality + 1);
  EXPECT_FALSE(body->isKinematic) << "the robot waits until the hook holds";

  bool heldKinematic = false;
  // The limit of 600 frames, 10 s, makes a hook that never arrives fail the check below instead of
  // hanging the test. The kinematic state is sampled on the way because it is undone by the time
  // the loop ends.
  for (int i = 0; i < 600 && hook->IsGrappling(); ++i) {
    Frames(1);
    heldKinematic = heldKinematic || body->isKinematic;
  }
  EXPECT_FALSE(hook->IsGrappling());
  EXPECT_TRUE(heldKinematic);
  EXPECT_FALSE(body->isKinematic) << "given back as it was";
  EXPECT_GT(robot->Position().z, 18);
  EXPECT_FALSE(ArmShown());
  EXPECT_EQ(hook->_grapplingHook->Parent(), hook->_handPos.Get());
  // The rope gets one more frame after the grapple ends to empty its line.
  Frames(1);
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(Grappling, APullYanksTheObjectTowardsTheRobot) {
  SceneObject& crate = Target("Crate", kPullLayer, 12, true);
  hook->ShootHook();
  ASSERT_TRUE(hook->isPulling);
  EXPECT_FALSE(hook->IsGrappling());
  EXPECT_EQ(hook->pullObj.Get(), &crate);
  for (int i = 0; i < 300 && hook->isPulling; ++i) Frames(1);
  EXPECT_FALSE(hook->isPulling);
  EXPECT_FALSE(ArmShown());
  EXPECT_EQ(line->PositionCount(), 0) << "no rope on a pull";
  // The crate has no gravity, so the frames after the pull show whether the yank left it moving
  // towards the robot. The robot itself must stay where it was.
  Frames(10);
  EXPECT_LT(crate.Position().z, 11.9f);
  EXPECT_NEAR(robot->Position().z, 0, 1e-4f);
}

// The crate stands in front of the plate on the same ray, yet both flags are set, so the nearer
// object does not hide the farther one. The shared point is the crate's face at 12 - 0.5 = 11.5,
// not the plate's at 29.5.
TEST_F(Grappling, ARayThroughBothLayersReelsAndPullsTowardsThePullHit) {
  Target("Plate", kGrappleLayer, 30, false);
  Target("Crate", kPullLayer, 12, true);
  hook->ShootHook();
  EXPECT_TRUE(hook->IsGrappling());
  EXPECT_TRUE(hook->isPulling);
  EXPECT_NEAR(hook->GetGrapplePoint().z, 11.5f, 1e-3f);
}

TEST_F(Grappling, TheRopeStartsKickedAndSettlesStraight) {
  Target("Plate", kGrappleLayer, 40, false);
  hook->_hookSpeed = 0.5f;  // a slow hook, so the rope is up for a while
  hook->ShootHook();
  Frames(1);
  ASSERT_EQ(line->PositionCount(), rope->quality + 1);
  EXPECT_GT(std::fabs(rope->spring.Value()), 0) << "kicked by the start velocity";
  float largest = 0;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    largest = std::max(largest, std::fabs(rope->spring.Value()));
  }
  EXPECT_GT(largest, 0.1f);
  Frames(240);
  // The comparison below needs a rope that is still out, since the line has no points once the
  // grapple is over.
  ASSERT_TRUE(hook->IsGrappling());
  // Every point sits on the straight line from the hand to the rope's head.
  const Vec3 hand = hook->_handPos->Position();
  // The far end is the rope's own head, not GetGrapplePoint(), so the check does not depend on the
  // head having reached the target.
  const Vec3 head = rope->currentGrapplePosition;
  for (int i = 0; i <= rope->quality; ++i) {
    float d = static_cast<float>(i) / static_cast<float>(rope->quality);
    EXPECT_LT(Distance(line->GetPosition(i), Lerp(hand, head, d)), 0.01f) << "point " << i;
  }
}

// Halfway between the keys (0, 0) and (0.5, 1), at 0.25, the factor is 0.5. Positions before the
// first key or after the last take that key's factor, and without keys the factor is 1, which
// leaves whatever it multiplies unchanged.
TEST(RopeCurve, KeysAreJoinedByStraightPiecesAndAnEmptyCurveIsOne) {
  GrapplingRope rope;
  EXPECT_EQ(rope.Affect(0.3f), 1);
  rope.affectCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
  struct Case {
    float d, factor;
  } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {1, 0}, {2, 0}};
  for (const Case& c : cases) EXPECT_NEAR(rope.Affect(c.d), c.factor, 1e-6f) << "at " << c.d;
}

}  // namespace
}  // namespace sc::game::testing
