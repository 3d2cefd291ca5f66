// Rigid bodies: kinematic motion, drag, constraints, forces, sleep, handles, determinism.
#include <cmath>
#include <cstring>
#include <random>

#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

// The pusher's pose is set before each step, and its velocity is derived from how far that pose
// moved in the tick. The plate hangs on the pusher, so it sweeps the ball along +x.
TEST_F(PhysicsTest, KinematicBodyFollowsItsPoseAndPushesDynamicOnes) {
  Ground(world);
  BodyDesc pusherDesc;
  pusherDesc.position = {-3, 1, 0};
  pusherDesc.isKinematic = true;
  BodyId pusher = world.CreateBody(pusherDesc);
  ColliderDesc plate;
  plate.shape.size = {0.5f, 2, 4};
  plate.body = pusher;
  world.CreateCollider(plate);
  Ball ball = MakeBall(world, {0, 0.5f, 0});
  // Lets the ball settle on the ground first, so any later travel along x comes from the plate.
  Tick(world, 20);
  for (int i = 1; i <= 100; ++i) {
    // Runs from x = -2.95 on the first pass to x = 2 on the last, in equal steps of 0.05.
    Vec3 target{-3 + 0.05f * static_cast<float>(i), 1, 0};
    world.SetBodyPose(pusher, target, Quat::Identity());
    world.Step(kTick);
    // Exactly where it was told, untouched by gravity or the ball.
    ASSERT_EQ(world.GetBodyPosition(pusher), target);
  }
  EXPECT_NEAR(world.GetVelocity(pusher).x, 2.5f, 1e-3f);  // 5 cm per 20 ms tick
  // The pusher ends at x = 2 with a plate half-thickness of 0.25 and a ball radius of 0.5. A
  // centre below 1.25 would mean the plate had passed right through the ball.
  EXPECT_GT(world.GetBodyPosition(ball.body).x, 2.0f - 0.25f - 0.5f);
  EXPECT_FALSE(world.IsSleeping(pusher));
  // A teleport arrives at rest; a move derives the speed of the jump.
  world.TeleportBody(pusher, {40, 1, 0}, Quat::Identity());
  world.Step(kTick);
  EXPECT_EQ(world.GetVelocity(pusher), Vec3{});
  // One metre in one 20 ms tick gives 1 / 0.02 = 50 m/s.
  world.SetBodyPose(pusher, {41, 1, 0}, Quat::Identity());
  world.Step(kTick);
  EXPECT_NEAR(world.GetVelocity(pusher).x, 50, 1e-2f);
}

// Linear and angular velocity shrink by 1 / (1 + drag * dt) each tick.
TEST(PhysicsBodies, DragFollowsTheGameFormula) {
  // Zero drag is the edge case: the factor is exactly 1 and the speed must not change.
  for (float drag : {0.0f, 0.5f, 2.0f, 10.0f}) {
    SCOPED_TRACE(drag);
    PhysicsWorld w;
    BodyDesc d;
    d.useGravity = false;
    d.drag = drag;
    d.angularDrag = drag;
    BodyId b = w.CreateBody(d);
    w.SetVelocity(b, {10, 0, 0});
    w.SetAngularVelocity(b, {0, 4, 0});
    float distance = 0;
    for (int i = 1; i <= 25; ++i) {
      w.Step(kTick);
      // Drag is applied before the position moves, so the sum starts at i = 1. With drag 2 the
      // first tick covers 10 / 1.04 * 0.02 = 0.192 m, not 0.2 m.
      distance += 10 * std::pow(1 / (1 + drag * kTick), static_cast<float>(i)) * kTick;
    }
    // For drag 2 this is 1.04 to the power -25, about 0.375, which leaves 3.75 of the linear 10
    // and 1.5 of the angular 4.
    float factor = std::pow(1 / (1 + drag * kTick), 25.0f);
    EXPECT_NEAR(w.GetVelocity(b).x, 10 * factor, 1e-3f);
    EXPECT_NEAR(w.GetAngularVelocity(b).y, 4 * factor, 1e-3f);
    EXPECT_NEAR(w.GetBodyPosition(b).x, distance, 1e-3f);
  }
}

TEST(PhysicsBodies, ConstraintsFreezeTheirAxes) {
  struct Case {
    uint32_t constraints;
    bool moves[3];
    bool turns[3];
  };
  const Case cases[] = {
      {kFreezeNone, {true, true, true}, {true, true, true}},
      {kFreezeAll, {false, false, false}, {false, false, false}},
      {kFreezePositionY | kFreezeRotationX | kFreezeRotationZ,
       {true, false, true},
       {false, true, false}},
      {kFreezeRotation, {true, true, true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constraints);
    PhysicsWorld w;
    BodyDesc d;
    d.constraints = c.constraints;
    BodyId b = w.CreateBody(d);
    ColliderDesc box;
    box.body = b;
    w.CreateCollider(box);
    w.AddForce(b, {50, 0, 50});
    w.AddTorque(b, {5, 5, 5});
    w.SetVelocity(b, {1, 1, 1});  // direct sets obey the freeze too
    Tick(w, 10);
    Vec3 p = w.GetBodyPosition(b);
    Vec3 euler = w.GetBodyRotation(b).EulerAngles();
    const float moved[3] = {p.x, p.y, p.z};
    const float turned[3] = {euler.x, euler.y, euler.z};
    for (int axis = 0; axis < 3; ++axis) {
      // Comparing the two booleans checks both directions: a free axis has to move and a frozen
      // one has to stay put.
      EXPECT_EQ(std::fabs(moved[axis]) > 1e-4f, c.moves[axis]) << "axis " << axis;
      // A small negative turn can read as an angle just under 360, so the shorter way round is
      // taken: 359.5 becomes 0.5.
      float angle = std::min(turned[axis], 360 - turned[axis]);
      EXPECT_EQ(angle > 1e-2f, c.turns[axis]) << "axis " << axis;
    }
  }
}

TEST(PhysicsBodies, ForceModesScaleByMassAndTime) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // after one tick, 2 kg body, vector of 10
  };
  // In table order the expected speeds are 0.1, 0.2, 5 and 10 m/s. Only Force and Impulse divide
  // by the mass, and only Force and Acceleration scale with the tick.
  const Case cases[] = {{ForceMode::Force, 10.0f / 2 * kTick},
                        {ForceMode::Acceleration, 10.0f * kTick},
                        {ForceMode::Impulse, 10.0f / 2},
                        {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PhysicsWorld w;
    BodyDesc d;
    d.mass = 2;
    d.useGravity = false;
    d.rotation = Quat::Euler(0, 90, 0);  // its forward is world +x
    BodyId b = w.CreateBody(d);
    w.AddRelativeForce(b, {0, 0, 10}, c.mode);
    w.Step(kTick);
    EXPECT_NEAR(w.GetVelocity(b).x, c.expectedVelocity, 1e-4f);
    // A force wrongly applied along world z would show up here.
    EXPECT_NEAR(w.GetVelocity(b).z, 0, 1e-4f);
  }
}

TEST(PhysicsBodies, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
  PhysicsWorld w;
  BodyDesc d;
  d.useGravity = false;
  // Any angular drag would shrink the 3 rad/s during the step and break the tight check below.
  d.angularDrag = 0;
  d.rotation = Quat::Euler(0, 90, 0);  // own forward (+z) is world +x
  BodyId b = w.CreateBody(d);
  // VelocityChange leaves inertia out, so the 3 arrives unchanged as angular velocity.
  w.AddRelativeTorque(b, {0, 0, 3}, ForceMode::VelocityChange);
  w.Step(kTick);
  EXPECT_NEAR(w.GetAngularVelocity(b).x, 3, 1e-4f);
  EXPECT_NEAR(w.GetAngularVelocity(b).z, 0, 1e-4f);
}

TEST_F(PhysicsTest, KinematicAndGravityFlagsSwitchAtRunTime) {
  Ball ball = MakeBall(world, {0, 10, 0}, {.gravity = false});
  Tick(world, 10);
  EXPECT_EQ(world.GetBodyPosition(ball.body).y, 10);
  world.SetUseGravity(ball.body, true);
  Tick(world, 10);
  EXPECT_LT(world.GetBodyPosition(ball.body).y, 9.9f);
  world.SetKinematic(ball.body, true);
  // Read after the switch and before any tick, so the exact comparison below catches even the
  // smallest drift.
  Vec3 held = world.GetBodyPosition(ball.body);
  Tick(world, 10);
  EXPECT_EQ(world.GetBodyPosition(ball.body), held);
  world.SetKinematic(ball.body, false);
  world.SetMass(ball.body, 3);
  EXPECT_EQ(world.GetMass(ball.body), 3);
  Tick(world, 10);
  EXPECT_LT(world.GetBodyPosition(ball.body).y, held.y);
}

// A resting body falls asleep and leaves the moved list; moving the ground away wakes it.
TEST_F(PhysicsTest, SleepingBodiesStayOffTheMovedListUntilWoken) {
  // The top face lies at y = 0 and spans x from -2 to 2, so the ball at x = 20 misses it and keeps
  // falling.
  ColliderId floor = StaticBox(world, {0, -0.5f, 0}, {4, 1, 4});
  Ball resting = MakeBall(world, {0, 0.5f, 0});
  Ball falling = MakeBall(world, {20, 50, 0});
  Tick(world, 150);
  EXPECT_TRUE(world.IsSleeping(resting.body));
  EXPECT_EQ(world.MovedBodies(), (std::vector<BodyId>{falling.body}));
  // The floor now spans x from 8 to 12, clear of both balls.
  world.SetColliderPose(floor, {10, -0.5f, 0}, Quat::Identity());
  Tick(world, 10);
  EXPECT_FALSE(world.IsSleeping(resting.body));
  EXPECT_LT(world.GetBodyPosition(resting.body).y, 0.3f);
  // Vector equality also checks order: the body created first comes first.
  EXPECT_EQ(world.MovedBodies(), (std::vector<BodyId>{resting.body, falling.body}));
}

TEST_F(PhysicsTest, HandlesOfDestroyedThingsStayDead) {
  Ball first = MakeBall(world, {0, 5, 0});
  world.DestroyBody(first.body);
  EXPECT_FALSE(world.IsAlive(first.body));
  EXPECT_TRUE(world.IsAlive(first.collider));  // left behind as a static collider
  EXPECT_TRUE(world.GetColliderBody(first.collider).IsNull());
  world.DestroyCollider(first.collider);
  Ball second = MakeBall(world, {0, 5, 0});
  // The slot is reused, so the handles can differ only by something other than the index.
  EXPECT_EQ(second.body.index, first.body.index);
  EXPECT_NE(second.body, first.body);
  // Calls through dead handles must do nothing. If only the index were checked, this speed would
  // land on the second ball, which sits in the same slot.
  world.SetVelocity(first.body, {100, 0, 0});
  world.SetColliderEnabled(first.collider, false);
  Tick(world, 1);
  EXPECT_EQ(world.GetVelocity(first.body), Vec3{});
  // Only x is compared, because gravity has already changed y.
  EXPECT_EQ(world.GetVelocity(second.body).x, 0);
  EXPECT_TRUE(world.IsColliderEnabled(second.collider));
  EXPECT_EQ(world.BodyCount(), 1);
  EXPECT_EQ(world.ColliderCount(), 1);
}

// The same calls in the same order give bit-identical poses and the same events.
TEST(PhysicsDeterminism, TwoIdenticalRunsMatchBitForBit) {
  auto run = [](std::vector<float>& poses, std::vector<ContactEvent>& events) {
    PhysicsWorld w;
    Ground(w);
    StaticSphere(w, {0, 1, 0}, 3, true);
    // Seeded anew in each run, so both draw the same numbers.
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> u(-3, 3);
    std::vector<BodyId> bodies;
    for (int i = 0; i < 40; ++i) {
      BodyDesc d;
      // Braced initialisers are evaluated left to right, so x is drawn before z.
      d.position = {u(rng), 2 + static_cast<float>(i) * 0.6f, u(rng)};
      d.rotation = Quat::Euler(u(rng) * 30, u(rng) * 30, 0);
      d.drag = 0.1f;
      BodyId b = w.CreateBody(d);
      ColliderDesc c;
      c.body = b;
      c.shape.kind = i % 2 ? ShapeKind::Box : ShapeKind::Capsule;
      c.shape.size = {0.8f, 0.5f, 1.2f};
      c.shape.radius = 0.3f;
      w.CreateCollider(c);
      bodies.push_back(b);
    }
    for (int t = 0; t < 200; ++t) {
      w.Step(kTick);
      events.insert(events.end(), w.Events().begin(), w.Events().end());
      // Events pile up until cleared; without this, each tick would copy the earlier ones again.
      w.ClearEvents();
    }
    for (BodyId b : bodies) {
      Vec3 p = w.GetBodyPosition(b);
      Quat q = w.GetBodyRotation(b);
      poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
  };
  std::vector<float> posesA, posesB;
  std::vector<ContactEvent> eventsA, eventsB;
  run(posesA, eventsA);
  run(posesB, eventsB);
  // Equal sizes must hold first, or memcmp could read past the shorter array.
  ASSERT_EQ(posesA.size(), posesB.size());
  // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal.
  EXPECT_EQ(std::memcmp(posesA.data(), posesB.data(), posesA.size() * sizeof(float)), 0);
  ASSERT_EQ(eventsA.size(), eventsB.size());
  // Guards against a match that means little because hardly anything touched.
  EXPECT_GT(eventsA.size(), 40u);
  for (size_t i = 0; i < eventsA.size(); ++i) {
    ASSERT_EQ(eventsA[i].kind, eventsB[i].kind) << i;
    ASSERT_EQ(eventsA[i].a, eventsB[i].a) << i;
    ASSERT_EQ(eventsA[i].b, eventsB[i].b) << i;
    ASSERT_EQ(std::memcmp(&eventsA[i].relativeVelocity, &eventsB[i].relativeVelocity, sizeof(Vec3)),
              0)
        << i;
  }
}

}  // namespace
}  // namespace sc::test
