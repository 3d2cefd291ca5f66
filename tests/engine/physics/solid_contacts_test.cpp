// Touching solids under the World's frame loop: OnCollisionEnter, Stay and Exit, in the
// order the physics world delivers them, also when one side stops while they touch.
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
using Lines = std::vector<std::string>;

// Writes "<label> hit|touch|apart <other object>"; an apart also notes whether points came.
class SolidLog : public Component {
  SC_COMPONENT(SolidLog, Component)
 public:
  std::string label;
  Lines* sink = nullptr;
  size_t exitPoints = 0;

  void Note(const char* what, const Collision& c) {
    sink->push_back(label + " " + what + " " + c.object->Name());
  }
  void OnCollisionEnter(const Collision& c) override { Note("hit", c); }
  void OnCollisionStay(const Collision& c) override {
    Note("touch", c);
    if (c.contacts.empty()) sink->push_back(label + " touch without points");
  }
  void OnCollisionExit(const Collision& c) override {
    Note("apart", c);
    exitPoints += c.contacts.size();
  }
};

// A street, and a crate dropped on it that has come to rest; the journal is empty.
struct RestingCrate {
  World world;
  Lines journal;
  SceneObject* street = nullptr;
  SceneObject* crate = nullptr;
  Collider* crateBox = nullptr;

  RestingCrate() {
    InstallPhysics(world);
    street = &world.CreateObject("street");
    street->SetPosition({0, -0.5f, 0});
    street->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    Log(*street, "street");
    crate = &world.CreateObject("crate");
    crate->SetPosition({0, 1, 0});
    crate->AddComponent<RigidBody>()->SetConstraints(kFreezeRotation);
    crateBox = crate->AddComponent<BoxCollider>();
    Log(*crate, "crate");
  }
  SolidLog& Log(SceneObject& o, const char* label) {
    auto* log = o.AddComponent<SolidLog>();
    log->label = label;
    log->sink = &journal;
    return *log;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  Lines Take() {
    Lines lines;
    lines.swap(journal);
    return lines;
  }
};

TEST(SolidContacts, EnterThenStayEveryTickThenExitOnceWhenApart) {
  RestingCrate s;
  Lines first;
  for (int i = 0; i < 60 && first.empty(); ++i) {
    s.Frames(1);
    first = s.Take();
  }
  EXPECT_EQ(first, (Lines{"street hit crate", "crate hit street"}));
  for (int tick = 0; tick < 30; ++tick) {
    s.Frames(1);
    ASSERT_EQ(s.Take(), (Lines{"street touch crate", "crate touch street"})) << "tick " << tick;
  }
  s.crate->SetPosition({0, 10, 0});  // a teleport: the next tick finds them apart
  s.Frames(1);
  EXPECT_EQ(s.Take(), (Lines{"street apart crate", "crate apart street"}));
  s.Frames(5);
  EXPECT_TRUE(s.Take().empty());  // still falling, not yet back
  EXPECT_EQ(s.crate->GetComponent<SolidLog>()->exitPoints, 0u);
}

struct SolidStopCase {
  const char* name;
  void (*stop)(World&, SceneObject& crate, Collider& crateBox);
  Lines exitLines;  // heard at once, inside the stopping call
};

// Whatever stops the crate while it rests on the street ends the contact at once, exactly
// once; the crate hears it only while its object is still active.
TEST(SolidContacts, StoppingOneSideWhileTouchingExitsAtOnce) {
  const SolidStopCase cases[] = {
      {"collider disabled", [](World&, SceneObject&, Collider& c) { c.SetEnabled(false); },
       {"street apart crate", "crate apart street"}},
      {"object deactivated", [](World&, SceneObject& o, Collider&) { o.SetActive(false); },
       {"street apart crate"}},
      {"body disabled",
       [](World&, SceneObject& o, Collider&) { o.GetComponent<RigidBody>()->SetEnabled(false); },
       {"street apart crate", "crate apart street"}},
      {"object destroyed", [](World& w, SceneObject& o, Collider&) { w.DestroyImmediate(&o); },
       {"street apart crate"}},
      {"destroyed at the end of the frame",
       [](World& w, SceneObject& o, Collider&) {
         w.Destroy(&o);
         w.Step(kFrame);
       },
       {"street touch crate", "street apart crate"}},
  };
  for (const SolidStopCase& c : cases) {
    SCOPED_TRACE(c.name);
    RestingCrate s;
    s.Frames(60);
    ASSERT_EQ(s.Take().back(), "crate touch street");
    c.stop(s.world, *s.crate, *s.crateBox);
    EXPECT_EQ(s.Take(), c.exitLines);
    s.Frames(3);
    EXPECT_TRUE(s.Take().empty());
  }
}

// The partner's side hears the exit from a callback that stops it, inside that callback,
// and the loop goes on with the events after it.
class StopOnHit : public Component {
  SC_COMPONENT(StopOnHit, Component)
 public:
  void OnCollisionEnter(const Collision&) override { Object().SetActive(false); }
};

TEST(SolidContacts, ACallbackThatStopsItsObjectEndsTheContact) {
  RestingCrate s;
  s.crate->AddComponent<StopOnHit>();
  s.Frames(60);
  Lines lines = s.Take();
  EXPECT_EQ(lines, (Lines{"street hit crate", "crate hit street", "street apart crate"}));
}

}  // namespace
}  // namespace sc::test
