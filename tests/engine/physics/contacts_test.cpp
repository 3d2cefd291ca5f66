// Trigger and collision events read from the physics world.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

using K = ContactEventKind;

// A kinematic ball slides through a static trigger box, one pose per tick.
TEST_F(PhysicsTest, TriggerEntersStaysEveryTickAndExitsOnce) {
  ColliderId zone = StaticBox(world, {0, 0, 0}, {2, 2, 2}, true);
  Ball ball = MakeBall(world, {-3.1f, 0, 0}, {.kinematic = true});
  std::string timeline;
  for (int i = 0; i < 22; ++i) {
    float x = -3.1f + 0.3f * static_cast<float>(i);
    world.SetBodyPose(ball.body, {x, 0, 0}, Quat::Identity());
    world.Step(kTick);
    EXPECT_LE(world.Events().size(), 1u);
    char mark = '.';
    if (CountEvents(world, K::TriggerEnter, zone, ball.collider)) mark = 'E';
    if (CountEvents(world, K::TriggerStay, zone, ball.collider)) mark = 's';
    if (CountEvents(world, K::TriggerExit, zone, ball.collider)) mark = 'X';
    timeline += mark;
    world.ClearEvents();
  }
  // Overlap while |x| < 1.5: ticks 6..15.
  EXPECT_EQ(timeline, "......EsssssssssX.....");
}

// Bounding boxes overlap near the corner, the shapes do not: no event.
TEST_F(PhysicsTest, TriggerNeedsRealOverlapNotBoundingBoxes) {
  StaticSphere(world, {0, 0, 0}, 1.0f, true);
  Ball ball = MakeBall(world, {1.1f, 1.1f, 0}, {.kinematic = true});
  Tick(world, 3);
  EXPECT_TRUE(world.Events().empty());
  world.SetBodyPose(ball.body, {0.9f, 0.9f, 0}, Quat::Identity());
  world.Step(kTick);
  EXPECT_NE(FindEvent(world, K::TriggerEnter), nullptr);
}

using Action = std::function<void(PhysicsWorld&, const Ball&, ColliderId zone)>;

struct StopCase {
  const char* name;
  Action stop;
  Action restart;  // null: nothing comes back
};

// Whatever takes a collider out of a volume raises Exit at once, exactly once; bringing it
// back inside raises Enter at the next tick.
TEST(PhysicsContacts, LeavingInsideAVolumeRaisesExitAndComingBackRaisesEnter) {
  const StopCase cases[] = {
      {"ball collider disabled",
       [](PhysicsWorld& w, const Ball& b, ColliderId) { w.SetColliderEnabled(b.collider, false); },
       [](PhysicsWorld& w, const Ball& b, ColliderId) { w.SetColliderEnabled(b.collider, true); }},
      {"zone disabled",
       [](PhysicsWorld& w, const Ball&, ColliderId z) { w.SetColliderEnabled(z, false); },
       [](PhysicsWorld& w, const Ball&, ColliderId z) { w.SetColliderEnabled(z, true); }},
      {"body disabled",
       [](PhysicsWorld& w, const Ball& b, ColliderId) { w.SetBodyEnabled(b.body, false); },
       [](PhysicsWorld& w, const Ball& b, ColliderId) { w.SetBodyEnabled(b.body, true); }},
      {"zone turned solid",
       [](PhysicsWorld& w, const Ball&, ColliderId z) { w.SetColliderTrigger(z, false); },
       [](PhysicsWorld& w, const Ball&, ColliderId z) { w.SetColliderTrigger(z, true); }},
      {"ball collider destroyed",
       [](PhysicsWorld& w, const Ball& b, ColliderId) { w.DestroyCollider(b.collider); }, nullptr},
      {"zone destroyed",
       [](PhysicsWorld& w, const Ball&, ColliderId z) { w.DestroyCollider(z); }, nullptr},
      {"body destroyed",
       [](PhysicsWorld& w, const Ball& b, ColliderId) { w.DestroyBody(b.body); }, nullptr},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_unique<PhysicsWorld>();
    ColliderId zone = StaticBox(*w, {0, 0, 0}, {4, 4, 4}, true);
    Ball ball = MakeBall(*w, {0, 0, 0}, {.kinematic = true});
    Tick(*w, 3);
    ASSERT_EQ(CountEvents(*w, K::TriggerEnter, zone, ball.collider), 1);
    w->ClearEvents();

    c.stop(*w, ball, zone);
    ASSERT_EQ(w->Events().size(), 1u);
    const ContactEvent& exit = w->Events()[0];
    EXPECT_EQ(exit.kind, K::TriggerExit);
    EXPECT_EQ(exit.a, zone);
    EXPECT_EQ(exit.b, ball.collider);
    w->ClearEvents();
    Tick(*w, 2);
    EXPECT_TRUE(w->Events().empty());
    if (!c.restart) continue;

    c.restart(*w, ball, zone);
    EXPECT_TRUE(w->Events().empty());
    w->Step(kTick);
    EXPECT_EQ(CountEvents(*w, K::TriggerEnter, zone, ball.collider), 1);
  }
}

enum class Owner { Static, Kinematic, Dynamic };

struct PairCase {
  Owner first;
  bool firstTrigger;
  Owner second;
  bool secondTrigger;
  const char* expected;  // "none", "trigger", "collision"
};

ColliderId MakeSide(PhysicsWorld& w, Owner owner, bool trigger, Vec3 at) {
  if (owner == Owner::Static) return StaticBox(w, at, {1, 1, 1}, trigger);
  BallOptions options{
      .kinematic = owner == Owner::Kinematic, .trigger = trigger, .gravity = false};
  return MakeBall(w, at, options).collider;
}

// A pair needs a body on one side; two non-dynamic sides meet only through a trigger.
TEST(PhysicsContacts, WhichPairsRaiseEvents) {
  const PairCase cases[] = {
      {Owner::Static, true, Owner::Static, false, "none"},
      {Owner::Static, true, Owner::Static, true, "none"},
      {Owner::Static, true, Owner::Kinematic, false, "trigger"},
      {Owner::Static, false, Owner::Kinematic, false, "none"},
      {Owner::Kinematic, false, Owner::Kinematic, false, "none"},
      {Owner::Kinematic, true, Owner::Kinematic, false, "trigger"},
      {Owner::Static, true, Owner::Dynamic, false, "trigger"},
      {Owner::Static, false, Owner::Dynamic, true, "trigger"},
      {Owner::Static, false, Owner::Dynamic, false, "collision"},
      {Owner::Kinematic, false, Owner::Dynamic, false, "collision"},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.first) << c.firstTrigger << " vs "
                                      << static_cast<int>(c.second) << c.secondTrigger);
    PhysicsWorld w;
    ColliderId a = MakeSide(w, c.first, c.firstTrigger, {0, 0, 0});
    ColliderId b = MakeSide(w, c.second, c.secondTrigger, {0.3f, 0, 0});
    Tick(w, 2);
    std::string got = "none";
    if (CountEvents(w, K::TriggerEnter, a, b) == 1) got = "trigger";
    if (CountEvents(w, K::CollisionEnter, a, b) == 1) got = "collision";
    EXPECT_EQ(got, c.expected);
  }
}

// The kinds of the events naming the pair, in order, then the events are cleared.
std::string PairKinds(PhysicsWorld& w, ColliderId x, ColliderId y) {
  static const char* const kNames[] = {"enter", "stay", "exit", "hit", "touch", "part"};
  std::string out;
  for (const ContactEvent& e : w.Events()) {
    if (!((e.a == x && e.b == y) || (e.a == y && e.b == x))) continue;
    if (!out.empty()) out += ' ';
    out += kNames[static_cast<int>(e.kind)];
  }
  w.ClearEvents();
  return out;
}

struct ReportCase {
  const char* name;
  bool zoneReports, ballReports;
  const char* before;  // the first two ticks inside
  std::function<void(PhysicsWorld&, ColliderId zone, const Ball& ball)> change;
  const char* atOnce;  // raised by the change itself
  const char* next;    // the tick after the change
};

// A pair is followed while either side reports. Switching between ticks carries the pair
// on as if it had been followed all along: no Enter for a contact already going on, and an
// Exit at once when a collider that just started reporting stops.
TEST(PhysicsContacts, ReportingDecidesWhichPairsAreFollowed) {
  auto report = [](PhysicsWorld& w, ColliderId c, bool on) { w.SetColliderReportContacts(c, on); };
  const ReportCase cases[] = {
      {"nobody reports", false, false, "", [](auto&, auto, auto&) {}, "", ""},
      {"the zone reports", true, false, "enter stay", [](auto&, auto, auto&) {}, "", "stay"},
      {"the ball reports", false, true, "enter stay", [](auto&, auto, auto&) {}, "", "stay"},
      {"the ball starts reporting inside", false, false, "",
       [&](PhysicsWorld& w, ColliderId, const Ball& b) { report(w, b.collider, true); }, "",
       "stay"},
      {"the zone starts reporting after the ball's body was re-added", false, false, "",
       [&](PhysicsWorld& w, ColliderId z, const Ball& b) {
         w.SetMass(b.body, 2);
         report(w, z, true);
       },
       "", "stay"},
      {"the ball starts reporting, then is disabled", false, false, "",
       [&](PhysicsWorld& w, ColliderId, const Ball& b) {
         report(w, b.collider, true);
         w.SetColliderEnabled(b.collider, false);
       },
       "exit", ""},
      {"the ball stops reporting inside", false, true, "enter stay",
       [&](PhysicsWorld& w, ColliderId, const Ball& b) { report(w, b.collider, false); }, "", ""},
      {"the ball stops, its body is re-added, it starts again", false, true, "enter stay",
       [&](PhysicsWorld& w, ColliderId, const Ball& b) {
         report(w, b.collider, false);
         w.SetKinematic(b.body, false);
         w.SetKinematic(b.body, true);
         report(w, b.collider, true);
       },
       "", "stay"},
      {"a silent ball is disabled and enabled, then the zone starts", false, false, "",
       [&](PhysicsWorld& w, ColliderId z, const Ball& b) {
         w.SetBodyEnabled(b.body, false);
         w.SetBodyEnabled(b.body, true);
         report(w, z, true);
       },
       "", "enter"},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    ColliderDesc zone;
    zone.shape.size = {4, 4, 4};
    zone.isTrigger = true;
    zone.reportContacts = c.zoneReports;
    ColliderId z = w.CreateCollider(zone);
    Ball ball = MakeBall(w, {0, 0, 0}, {.kinematic = true});
    w.SetColliderReportContacts(ball.collider, c.ballReports);
    Tick(w, 2);
    EXPECT_EQ(PairKinds(w, z, ball.collider), c.before);
    c.change(w, z, ball);
    EXPECT_EQ(PairKinds(w, z, ball.collider), c.atOnce);
    Tick(w);
    EXPECT_EQ(PairKinds(w, z, ball.collider), c.next);
  }
}

// The event names the pair in creation order; the normal points from b to a and the
// relative velocity is b's minus a's, as it was before the impact was resolved.
TEST_F(PhysicsTest, CollisionReportsImpactSpeedPointsAndNormal) {
  ColliderId ground = Ground(world);
  Ball ball = MakeBall(world, {0, 5.5f, 0});  // falls 5 m: about 9.9 m/s at impact
  const ContactEvent* hit = nullptr;
  for (int i = 0; i < 100 && !hit; ++i) {
    world.ClearEvents();
    world.Step(kTick);
    hit = FindEvent(world, K::CollisionEnter);
  }
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->a, ground);
  EXPECT_EQ(hit->b, ball.collider);
  EXPECT_NEAR(hit->relativeVelocity.y, -std::sqrt(2 * 9.81f * 5), 0.3f);
  EXPECT_NEAR(hit->relativeVelocity.x, 0, 1e-3f);
  auto points = world.EventPoints(*hit);
  ASSERT_FALSE(points.empty());
  EXPECT_NEAR(points[0].point.y, 0, 0.05f);
  EXPECT_NEAR(points[0].normal.y, -1, 1e-3f);
  // Resting afterwards raises one Stay a tick and nothing else.
  world.ClearEvents();
  Tick(world, 100);
  EXPECT_EQ(CountEvents(world, K::CollisionStay, ground, ball.collider), 100);
  EXPECT_EQ(world.Events().size(), 100u);
  EXPECT_NEAR(world.GetBodyPosition(ball.body).y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, HeadOnBodiesReportTheirClosingSpeed) {
  Ball left = MakeBall(world, {-2, 0, 0}, {.gravity = false});
  Ball right = MakeBall(world, {2, 0, 0}, {.gravity = false});
  world.SetVelocity(left.body, {5, 0, 0});
  world.SetVelocity(right.body, {-5, 0, 0});
  const ContactEvent* hit = nullptr;
  for (int i = 0; i < 50 && !hit; ++i) {
    world.ClearEvents();
    world.Step(kTick);
    hit = FindEvent(world, K::CollisionEnter);
  }
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->a, left.collider);
  EXPECT_NEAR(hit->relativeVelocity.x, -10, 0.05f);
}

// Turning a layer pair off drops the resting contact (Exit) and the ball falls through.
TEST_F(PhysicsTest, LayerMatrixDecidesWhatCollides) {
  ColliderId ground = Ground(world, 0);
  Ball ball = MakeBall(world, {0, 1, 0}, {.layer = 3});
  Tick(world, 60);
  EXPECT_NEAR(world.GetBodyPosition(ball.body).y, 0.5f, 0.02f);
  world.ClearEvents();
  world.SetLayerCollision(3, 0, false);
  EXPECT_FALSE(world.GetLayerCollision(0, 3));
  Tick(world, 30);
  EXPECT_EQ(CountEvents(world, K::CollisionExit, ground, ball.collider), 1);
  EXPECT_LT(world.GetBodyPosition(ball.body).y, -0.5f);
  world.ClearEvents();
  Tick(world, 10);
  EXPECT_TRUE(world.Events().empty());
}

// A body's children each collide by their own layer, and contacts name the child touched.
TEST_F(PhysicsTest, CompoundChildrenCollideByTheirOwnLayer) {
  world.SetLayerCollision(0, 2, false);
  ColliderId ground = Ground(world, 0);
  BodyDesc bd;
  bd.position = {0, 3, 0};
  bd.constraints = kFreezeRotation;
  BodyId body = world.CreateBody(bd);
  ColliderDesc box;
  box.shape.size = {1, 1, 1};
  box.body = body;
  ColliderId boxId = world.CreateCollider(box);
  ColliderDesc foot;
  foot.shape.kind = ShapeKind::Sphere;
  foot.shape.radius = 0.5f;
  foot.center = {0, -1, 0};  // lowest: it would land first if it collided
  foot.layer = 2;
  foot.body = body;
  ColliderId footId = world.CreateCollider(foot);
  Tick(world, 100);
  EXPECT_NEAR(world.GetBodyPosition(body).y, 0.5f, 0.02f);
  EXPECT_EQ(CountEvents(world, K::CollisionEnter, ground, boxId), 1);
  EXPECT_EQ(CountEvents(world, K::CollisionEnter, ground, footId), 0);
}

}  // namespace
}  // namespace sc::test
