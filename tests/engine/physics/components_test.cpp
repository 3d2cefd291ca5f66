// RigidBody and Collider components under the World's frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"

namespace sc::test {
namespace {

constexpr double kFrame = 0.02;  // one physics tick per frame

// Writes every contact callback as "<label> <event> <other object>".
class ContactLog : public Component {
  SC_COMPONENT(ContactLog, Component)
 public:
  std::string label = "log";
  std::vector<std::string>* sink = nullptr;
  Collision last;
  std::vector<ContactPoint> lastPoints;

  void Note(const char* what, const SceneObject& other) {
    if (sink) sink->push_back(label + " " + what + " " + other.Name());
  }
  void OnTriggerEnter(Collider& other) override { Note("enter", other.Object()); }
  void OnTriggerStay(Collider& other) override { Note("stay", other.Object()); }
  void OnTriggerExit(Collider& other) override { Note("exit", other.Object()); }
  void OnCollisionEnter(const Collision& c) override {
    Note("hit", *c.object);
    last = c;
    lastPoints.assign(c.contacts.begin(), c.contacts.end());
  }
};

class PhysicsComponents : public ::testing::Test {
 protected:
  PhysicsComponents() : physics(InstallPhysics(world)) {}

  SceneObject& Make(const char* name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent);
    o.SetPosition(position);
    return o;
  }

  ContactLog& Log(SceneObject& o, const char* label) {
    auto* log = o.AddComponent<ContactLog>();
    log->label = label;
    log->sink = &journal;
    return *log;
  }

  BoxCollider& Box(SceneObject& o, Vec3 size, bool trigger = false) {
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return *box;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  // Journal lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    lines.swap(journal);
    return lines;
  }

  World world;
  PhysicsService& physics;
  std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

// Every component of both objects hears of the pair, naming the other side's object.
TEST_F(PhysicsComponents, TriggerCallbacksReachEveryComponentOfBothObjects) {
  SceneObject& zone = Make("zone", {0, 0, 0});
  Box(zone, {4, 4, 4}, true);
  Log(zone, "zone1");
  Log(zone, "zone2");
  SceneObject& car = Make("car", {10, 0, 0});
  car.AddComponent<RigidBody>()->SetKinematic(true);
  car.AddComponent<SphereCollider>();
  Log(car, "car");
  Frames(2);
  EXPECT_TRUE(Take().empty());

  car.SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"zone1 enter car", "zone2 enter car", "car enter zone"}));
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"zone1 stay car", "zone2 stay car", "car stay zone"}));
  car.SetPosition({10, 0, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"zone1 exit car", "zone2 exit car", "car exit zone"}));
}

// Each side's Collision names the other collider and its object; normals and relative
// velocity are as seen by the receiver.
TEST_F(PhysicsComponents, CollisionNamesTheOtherColliderAndItsObject) {
  SceneObject& street = Make("street", {0, -0.5f, 0});
  BoxCollider& streetBox = Box(street, {50, 1, 50});
  ContactLog& streetLog = Log(street, "street");
  SceneObject& crate = Make("crate", {0, 3, 0});
  auto* body = crate.AddComponent<RigidBody>();
  body->SetConstraints(kFreezeRotation);
  BoxCollider& crateBox = Box(crate, {1, 1, 1});
  ContactLog& crateLog = Log(crate, "crate");
  Frames(60);
  EXPECT_EQ(Take(), (Lines{"street hit crate", "crate hit street"}));
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);

  EXPECT_EQ(crateLog.last.collider, &streetBox);
  EXPECT_EQ(crateLog.last.object, &street);
  EXPECT_EQ(crateLog.last.rigidBody, nullptr);
  EXPECT_EQ(crateLog.last.thisCollider, &crateBox);
  EXPECT_GT(crateLog.last.relativeVelocity.y, 5.0f);  // dropped 2.5 m: about 7 m/s
  ASSERT_FALSE(crateLog.lastPoints.empty());
  EXPECT_NEAR(crateLog.lastPoints[0].normal.y, 1, 1e-3f);

  EXPECT_EQ(streetLog.last.collider, &crateBox);
  EXPECT_EQ(streetLog.last.rigidBody, body);
  EXPECT_EQ(streetLog.last.thisCollider, &streetBox);
  EXPECT_LT(streetLog.last.relativeVelocity.y, -5.0f);
  ASSERT_FALSE(streetLog.lastPoints.empty());
  EXPECT_NEAR(streetLog.lastPoints[0].normal.y, -1, 1e-3f);
}

// A collider on a child object belongs to the parent's body; its callbacks reach the child
// and the body's object.
TEST_F(PhysicsComponents, ChildCollidersMoveWithTheBodyAndTellBothObjects) {
  SceneObject& zone = Make("zone", {0, -2, 0});
  Box(zone, {4, 1, 4}, true);
  SceneObject& truck = Make("truck", {0, 3, 0});
  auto* body = truck.AddComponent<RigidBody>();
  Log(truck, "truck");
  SceneObject& bumper = Make("bumper", {0, 3, 1}, &truck);
  auto& bumperBox = Box(bumper, {1, 1, 1});
  Log(bumper, "bumper");
  EXPECT_EQ(bumperBox.AttachedRigidBody(), body);
  Frames(90);  // falls through the zone
  EXPECT_LT(truck.Position().y, -4.0f);
  EXPECT_NEAR(bumper.Position().z, 1, 1e-3f);
  Lines lines = Take();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "bumper enter zone");
  EXPECT_EQ(lines[1], "truck enter zone");
  EXPECT_EQ(lines[lines.size() - 2], "bumper exit zone");
  EXPECT_EQ(lines.back(), "truck exit zone");
}

struct StopCase {
  const char* name;
  void (*stop)(World&, SceneObject& car, Collider& carCollider);
  void (*restart)(World&, SceneObject& car, Collider& carCollider);  // null: gone for good
  Lines exitLines;  // heard at once, inside the stopping call
};

// Whatever takes the car out of the zone ends the pair at once; the car hears nothing when
// its object is no longer active. Coming back inside enters again at the next tick.
TEST(PhysicsComponentsStop, LeavingInsideAZoneTellsThePartnerAtOnce) {
  const StopCase cases[] = {
      {"collider disabled",
       [](World&, SceneObject&, Collider& c) { c.SetEnabled(false); },
       [](World&, SceneObject&, Collider& c) { c.SetEnabled(true); },
       {"zone exit car", "car exit zone"}},
      {"object deactivated",
       [](World&, SceneObject& car, Collider&) { car.SetActive(false); },
       [](World&, SceneObject& car, Collider&) { car.SetActive(true); },
       {"zone exit car"}},
      {"body disabled",
       [](World&, SceneObject& car, Collider&) {
         car.GetComponent<RigidBody>()->SetEnabled(false);
       },
       nullptr,
       {"zone exit car", "car exit zone"}},
      {"object destroyed",
       [](World& w, SceneObject& car, Collider&) { w.DestroyImmediate(&car); },
       nullptr,
       {"zone exit car"}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    InstallPhysics(world);
    std::vector<std::string> journal;
    SceneObject& zone = world.CreateObject("zone");
    zone.AddComponent<BoxCollider>()->SetTrigger(true);
    auto* zoneLog = zone.AddComponent<ContactLog>();
    zoneLog->label = "zone";
    zoneLog->sink = &journal;
    SceneObject& car = world.CreateObject("car");
    car.AddComponent<RigidBody>()->SetKinematic(true);
    Collider& carCollider = *car.AddComponent<SphereCollider>();
    auto* carLog = car.AddComponent<ContactLog>();
    carLog->label = "car";
    carLog->sink = &journal;
    world.Step(kFrame);
    ASSERT_EQ(journal, (Lines{"zone enter car", "car enter zone"}));
    journal.clear();

    c.stop(world, car, carCollider);
    EXPECT_EQ(journal, c.exitLines);
    journal.clear();
    world.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    if (!c.restart) continue;
    c.restart(world, car, carCollider);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Lines{"zone enter car", "car enter zone"}));
  }
}

struct LateLogCase {
  const char* name;
  void (*join)(World&, SceneObject& zone, SceneObject& car, SceneObject& wheel,
               std::vector<std::string>& journal);
  Lines atOnce;
  Lines next;
};

ContactLog& JoinLog(SceneObject& o, const char* label, std::vector<std::string>& journal) {
  auto* log = o.AddComponent<ContactLog>();
  log->label = label;
  log->sink = &journal;
  return *log;
}

// Nothing follows a contact nobody overrides a hook for; a log that arrives while the car
// sits in the zone hears the contact go on (stay, not enter), or end at once.
TEST(PhysicsComponentsLateLog, ALogJoiningMidContactHearsItGoOn) {
  const LateLogCase cases[] = {
      {"on the collider's object",
       [](World&, SceneObject&, SceneObject&, SceneObject& wheel, std::vector<std::string>& j) {
         JoinLog(wheel, "wheel", j);
       },
       {},
       {"wheel stay zone"}},
      {"on the body's object",
       [](World&, SceneObject&, SceneObject& car, SceneObject&, std::vector<std::string>& j) {
         JoinLog(car, "car", j);
       },
       {},
       {"car stay zone"}},
      {"on the zone, as the wheel stops",
       [](World&, SceneObject& zone, SceneObject&, SceneObject& wheel,
          std::vector<std::string>& j) {
         JoinLog(zone, "zone", j);
         wheel.GetComponent<Collider>()->SetEnabled(false);
       },
       {"zone exit wheel"},
       {}},
  };
  for (const LateLogCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    InstallPhysics(world);
    std::vector<std::string> journal;
    SceneObject& zone = world.CreateObject("zone");
    zone.AddComponent<BoxCollider>()->SetTrigger(true);
    SceneObject& car = world.CreateObject("car");
    car.AddComponent<RigidBody>()->SetKinematic(true);
    SceneObject& wheel = world.CreateObject("wheel", &car);
    wheel.AddComponent<SphereCollider>();
    world.Step(kFrame);
    world.Step(kFrame);
    c.join(world, zone, car, wheel, journal);
    EXPECT_EQ(journal, c.atOnce);
    journal.clear();
    world.Step(kFrame);
    EXPECT_EQ(journal, c.next);
  }
}

// Game code moving a dynamic body's object teleports the body; after each tick the body
// writes its pose back to the object.
TEST_F(PhysicsComponents, DynamicBodiesWriteTheirTransformAndFollowTeleports) {
  SceneObject& ball = Make("ball", {0, 10, 0});
  auto* body = ball.AddComponent<RigidBody>();
  ball.AddComponent<SphereCollider>();
  Frames(10);
  EXPECT_LT(ball.Position().y, 9.9f);
  EXPECT_EQ(ball.Position(), physics.Physics().GetBodyPosition(body->Id()));
  ball.SetPosition({5, 20, 0});
  Frames(1);
  EXPECT_NEAR(ball.Position().x, 5, 1e-4f);
  EXPECT_NEAR(ball.Position().y, 20, 0.1f);
  EXPECT_LT(body->Velocity().y, -1.0f);  // the teleport kept its speed
}

// Static colliders follow their object: moved, rescaled, put on another layer.
TEST_F(PhysicsComponents, StaticCollidersFollowTheirObject) {
  SceneObject& wall = Make("wall", {0, 0, 10});
  BoxCollider& box = Box(wall, {4, 4, 1});
  PhysicsHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, &box);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  wall.SetPosition({0, 0, 20});
  wall.SetLocalScale({1, 1, 3});
  Frames(1);
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, hit));
  EXPECT_NEAR(hit.distance, 18.5f, 1e-3f);
  wall.SetLayer(6);
  Frames(1);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 6), true, hit));
  std::vector<Collider*> found;
  physics.OverlapSphere({0, 0, 20}, 1, 1u << 6, true, found);
  EXPECT_EQ(found, (std::vector<Collider*>{&box}));
}

// A collider added before the body on the same object joins it; removing the body leaves
// the collider standing alone where it is.
TEST_F(PhysicsComponents, CollidersJoinALateBodyAndStayWhenItGoes) {
  SceneObject& crate = Make("crate", {0, 5, 0});
  BoxCollider& box = Box(crate, {1, 1, 1});
  EXPECT_EQ(box.AttachedRigidBody(), nullptr);
  auto* body = crate.AddComponent<RigidBody>();
  EXPECT_EQ(box.AttachedRigidBody(), body);
  EXPECT_EQ(physics.Physics().GetColliderBody(box.Id()), body->Id());
  Frames(10);
  EXPECT_LT(crate.Position().y, 4.9f);
  world.Destroy(body);  // at the end of this frame, after its tick
  Frames(1);
  float dropped = crate.Position().y;
  Frames(2);
  EXPECT_EQ(box.AttachedRigidBody(), nullptr);
  EXPECT_TRUE(physics.Physics().GetColliderBody(box.Id()).IsNull());
  EXPECT_EQ(crate.Position().y, dropped);
  Aabb b = box.GetBounds();
  EXPECT_NEAR(b.Center().y, dropped, 1e-3f);
}

// Two worlds built and run the same way end in the same state.
TEST(PhysicsComponentsDeterminism, TwoRunsEndInTheSameState) {
  auto run = [] {
    World world;
    InstallPhysics(world);
    SceneObject& street = world.CreateObject("street");
    street.SetPosition({0, -0.5f, 0});
    street.AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int i = 0; i < 30; ++i) {
      SceneObject& crate = world.CreateObject("crate");
      crate.SetPosition({static_cast<float>(i % 5) * 0.7f, 1 + static_cast<float>(i) * 0.8f,
                         static_cast<float>(i % 3) * 0.4f});
      crate.SetRotation(Quat::Euler(static_cast<float>(i) * 7, static_cast<float>(i) * 13, 0));
      crate.AddComponent<RigidBody>();
      crate.AddComponent<BoxCollider>()->SetSize({1, 0.6f, 1.4f});
    }
    for (int f = 0; f < 150; ++f) world.Step(kFrame);
    return world.StateHash();
  };
  EXPECT_EQ(run(), run());
}

TEST(PhysicsRegistry, TypesAndFieldsAreRegistered) {
  Registry registry;
  RegisterPhysicsTypes(registry);
  for (const char* name : {"RigidBody", "Collider", "BoxCollider", "SphereCollider",
                           "CapsuleCollider", "MeshCollider"}) {
    EXPECT_NE(registry.Find(name), nullptr) << name;
  }
  const TypeInfo& box = *registry.Find("BoxCollider");
  EXPECT_NE(box.FindField("size"), nullptr);
  EXPECT_NE(box.FindField("isTrigger"), nullptr);  // from Collider
  EXPECT_TRUE(registry.Find("Collider")->IsAbstract());
  EXPECT_NE(registry.Find("RigidBody")->FindField("isKinematic"), nullptr);
}

}  // namespace
}  // namespace sc::test
