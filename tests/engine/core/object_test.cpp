/*
 * Checks the scene tree and its objects: poses and parents, active state, lookups, copying,
 * messages and unloading. Each test builds its own small World and asks it questions directly,
 * mostly without stepping a frame. Small component types defined here supply a type hierarchy for
 * the lookups and a set of reference fields for the copying.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_components.h"

namespace sc::test {
namespace {

// Common base for the lookup tests. The second macro argument names the parent type, and IsA and
// the lookups are expected to follow that link.
class Ai : public Component {
  SC_COMPONENT(Ai, Component)
};
class MeleeAi : public Ai {
  SC_COMPONENT(MeleeAi, Ai)
};
class ShooterAi : public Ai {
  SC_COMPONENT(ShooterAi, Ai)
};

// Holds one reference of each shape that copying must handle: to an object, to a component, and in
// a list. Describe registers the fields by name, so a new field needs its own line there.
class Linker : public Component {
  SC_COMPONENT(Linker, Component)
 public:
  Ref<SceneObject> target;
  Ref<Recorder> recorder;
  std::vector<Ref<SceneObject>> list;
  float speed = 1;
  static void Describe(TypeBuilder<Linker>& t) {
    SC_FIELD(t, target);
    SC_FIELD(t, recorder);
    SC_FIELD(t, list);
    SC_FIELD(t, speed);
  }
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Objects, TransformsAndReparenting) {
  World w;
  SceneObject& parent = w.CreateObject("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quat::Euler(0, 90, 0));
  SceneObject& child = w.CreateObject("child", &parent);
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.Position(), {11, 0, 0});  // forward of a 90° yaw is +x
  ExpectNear(child.Forward(), {1, 0, 0});

  // With true the world pose is kept. With false, further down, the local numbers are kept, so the
  // old world position (11, 0, 0) becomes an offset from the parent.
  child.SetParent(nullptr, true);
  ExpectNear(child.Position(), {11, 0, 0});
  child.SetParent(&parent, false);
  ExpectNear(child.LocalPosition(), {11, 0, 0});
  EXPECT_EQ(&child.Root(), &parent);
  EXPECT_EQ(parent.Child(0), &child);
  // An index past the last child gives null.
  EXPECT_EQ(parent.Child(1), nullptr);
  parent.SetParent(&child);  // refused: a cycle
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST(Objects, TransformVersionMovesWithEveryPoseChangeUpTheTree) {
  World w;
  SceneObject& root = w.CreateObject("root");
  SceneObject& mid = w.CreateObject("mid", &root);
  SceneObject& leaf = w.CreateObject("leaf", &mid);
  // The read before each sample matters: changes made with no read in between may share one bump,
  // so only a change after a read is sure to raise the version.
  leaf.Position();
  uint64_t v = leaf.TransformVersion();
  leaf.Position();
  EXPECT_EQ(leaf.TransformVersion(), v) << "reading is not a change";
  root.SetPosition({1, 0, 0});
  root.SetPosition({2, 0, 0});  // leaf not read in between: one bump is enough
  EXPECT_GT(leaf.TransformVersion(), v);
  v = leaf.TransformVersion();
  EXPECT_NEAR(leaf.Position().x, 2, 1e-6);
  root.SetPosition({3, 0, 0});
  EXPECT_GT(leaf.TransformVersion(), v) << "each change after a read is seen";
  v = leaf.TransformVersion();
  // Reads the pose again, so that the new parent below must show up as a bump of its own.
  leaf.Position();
  leaf.SetParent(nullptr, false);
  EXPECT_GT(leaf.TransformVersion(), v) << "a new parent is a new pose";
}

TEST(Objects, HidingAParentHidesChildrenAndLookupsSkipThem) {
  World w;
  SceneObject& holder = w.CreateObject("All Audio Sources");
  SceneObject& source = w.CreateObject("music", &holder);
  source.SetTag("BGSource");
  holder.SetActive(false);
  // Hiding the parent leaves the child's own flag alone. Only the hierarchy state combines the
  // two, which is why the child returns by itself when the holder is shown.
  EXPECT_TRUE(source.ActiveSelf());
  EXPECT_FALSE(source.ActiveInHierarchy());
  EXPECT_EQ(w.Find("All Audio Sources"), nullptr);
  EXPECT_EQ(w.FindWithTag("BGSource"), nullptr);
  holder.SetActive(true);
  // A slash in the name walks from parent to child.
  EXPECT_EQ(w.Find("All Audio Sources/music"), &source);
  EXPECT_EQ(w.FindWithTag("BGSource"), &source);
}

TEST(Objects, TypeLookupsMatchDerivedKinds) {
  World w;
  SceneObject& a = w.CreateObject("a");
  a.AddComponent<MeleeAi>();
  SceneObject& b = w.CreateObject("b", &a);
  b.AddComponent<ShooterAi>();
  // Asks for the base type, although only derived components exist.
  std::vector<Ai*> all;
  w.FindAllOfType<Ai>(all);
  EXPECT_EQ(all.size(), 2u);
  EXPECT_NE(b.GetComponentInParent<MeleeAi>(), nullptr);
  EXPECT_NE(a.GetComponentInChildren<ShooterAi>(), nullptr);
  EXPECT_TRUE(MeleeAi::StaticType().IsA(Ai::StaticType()));
  // Both objects match; the one on a, created first and higher in the tree, is returned.
  EXPECT_EQ(w.FindFirstOfType(Ai::StaticType()), a.GetComponent<Ai>());
}

TEST(Objects, InstantiateCopiesFieldsAndRemapsInternalRefs) {
  World w;
  SceneObject& outside = w.CreateObject("outside");
  SceneObject& tpl = w.CreateTemplate("car");
  SceneObject& wheel = w.CreateTemplate("wheel");
  wheel.SetParent(&tpl, false);
  auto* rec = wheel.AddComponent<Recorder>();
  rec->label = "wheel";
  auto* link = tpl.AddComponent<Linker>();
  link->target = &wheel;
  link->recorder = rec;
  // One reference into the copied tree and one out of it. The first kind must point at the copy's
  // own wheel, or all cars would share the template's; the second must go on pointing at the same
  // outside object.
  link->list = {&wheel, &outside};
  link->speed = 7;

  SceneObject& copy = w.Instantiate(tpl, Vec3{1, 2, 3}, Quat::Identity());
  auto* l = copy.GetComponent<Linker>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->speed, 7);
  EXPECT_EQ(l->target.Get(), copy.Child(0));
  EXPECT_EQ(l->recorder.Get(), copy.Child(0)->GetComponent<Recorder>());
  EXPECT_EQ(l->recorder->label, "wheel");
  EXPECT_EQ(l->list[1].Get(), &outside);
  // The pose passed to Instantiate is the one the copy ends up with.
  ExpectNear(copy.Position(), {1, 2, 3});
  EXPECT_TRUE(copy.ActiveInHierarchy());
  EXPECT_FALSE(tpl.ActiveInHierarchy()) << "templates never run";
}

TEST(Objects, MessagesNeedNoReceiver) {
  World w;
  SceneObject& o = w.CreateObject("o");
  auto* r = o.AddComponent<Recorder>();
  r->label = "m";
  // The object was active when the component was added, so lines may have been logged before the
  // label was set.
  Journal().clear();
  // The result is the number of receivers; a message nobody handles gives 0 and is not an error.
  EXPECT_EQ(o.SendMessage("Ping"), 1);
  EXPECT_EQ(o.SendMessage("OnDead"), 0);
  EXPECT_EQ(Journal(), std::vector<std::string>{"m.Ping"});
}

TEST(Objects, PersistentObjectsSurviveUnload) {
  World w;
  SceneObject& keep = w.CreateObject("service");
  w.MarkPersistent(keep);
  w.CreateObject("level");
  w.UnloadSceneObjects();
  EXPECT_EQ(w.Find("level"), nullptr);
  // The same object must survive, not a new one of the same name, so the address is compared.
  EXPECT_EQ(w.Find("service"), &keep);
}

}  // namespace
}  // namespace sc::test
