/*
 * Checks when the world calls each component callback, and in what order, as objects are spawned,
 * hidden, disabled and destroyed. Recorder components write "label.Callback" lines into one shared
 * Journal(), and the tests compare that journal with an exact list. Since the journal outlives a
 * single world, it has to be cleared before each scenario, and labels must be set before Awake
 * runs or the first lines would carry the wrong name.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_components.h"

namespace sc::test {
namespace {

using Lines = std::vector<std::string>;

// Creates one Recorder from inside Update, while the world is in the middle of its own frame. The
// object is hidden until the label is set, so its Awake is already logged as "n".
class Spawner : public Component {
  SC_COMPONENT(Spawner, Component)
 public:
  Recorder* spawned = nullptr;
  void Update() override {
    if (spawned) return;
    SceneObject& o = GetWorld().CreateObject("late");
    o.SetActive(false);
    spawned = o.AddComponent<Recorder>();
    spawned->label = "n";
    o.SetActive(true);
  }
};


class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  // Added while the object is hidden so the label is set before Awake.
  Recorder& Add(SceneObject& o, const char* label) {
    // The earlier flag is restored rather than forced to true, so an object that was hidden stays
    // hidden.
    bool wasActive = o.ActiveSelf();
    o.SetActive(false);
    auto* r = o.AddComponent<Recorder>();
    r->label = label;
    o.SetActive(wasActive);
    return *r;
  }
  // Template objects get no callbacks until spawned.
  SceneObject& Template(const char* name) { return world.CreateTemplate(name); }
  World world;
};

struct OrderCase {
  const char* name;
  std::function<void(World&, SceneObject& root)> act;
  Lines expected;
};

TEST_F(Lifecycle, OrderTable) {
  // Each row: a spawned tree root{a, b} with child{c}; then an action; then the journal.
  std::vector<OrderCase> cases = {
      {"spawn runs Awake/OnEnable per component, parents first; Start next frame",
       [](World& w, SceneObject&) { w.Step(0.02); },
       {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start",
        "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
        "c.LateUpdate"}},
      {"hiding the root disables the whole tree; showing it again does not re-run Awake",
       [](World&, SceneObject& root) {
         // Drops the lines logged by the spawn. The second SetActive(true) below changes nothing
         // and must log nothing.
         Journal().clear();
         root.SetActive(false);
         root.SetActive(true);
         root.SetActive(true);
       },
       {"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnEnable", "b.OnEnable", "c.OnEnable"}},
      {"destroy takes effect at the end of the frame",
       [](World& w, SceneObject& root) {
         // This frame uses up the Start calls, so they don't appear in the frame that follows
         // Destroy.
         w.Step(0.02);
         Journal().clear();
         w.Destroy(&root);
         Journal().push_back("after Destroy call");
         w.Step(0.02);
       },
       {"after Destroy call", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
        "c.LateUpdate", "a.OnDisable", "b.OnDisable", "c.OnDisable", "c.OnDestroy", "a.OnDestroy",
        "b.OnDestroy"}},
  };
  for (const OrderCase& row : cases) {
    SCOPED_TRACE(row.name);
    Journal().clear();
    // Each row gets its own world in place of the fixture's, so nothing left by one action reaches
    // the next.
    World w;
    SceneObject& tpl = w.CreateTemplate("root");
    // Setting the label after AddComponent is early enough here, because a template gets no Awake;
    // the copies wake with the label already in place.
    tpl.AddComponent<Recorder>()->label = "a";
    tpl.AddComponent<Recorder>()->label = "b";
    SceneObject& child = w.CreateTemplate("child");
    child.AddComponent<Recorder>()->label = "c";
    child.SetParent(&tpl, false);
    SceneObject& root = w.Instantiate(tpl);
    row.act(w, root);
    EXPECT_EQ(Journal(), row.expected);
  }
}

TEST_F(Lifecycle, HidingSelfInsideOnEnableGetsDisableStraightAfter) {
  SceneObject& tpl = Template("banner");
  Recorder& r = Add(tpl, "x");
  r.hideSelfOnEnable = true;
  Add(tpl, "y");
  SceneObject& copy = world.Instantiate(tpl);
  // There is no y line at all: x hides the object during its own OnEnable, before y's turn, so y
  // is not even woken.
  EXPECT_EQ(Journal(), (Lines{"x.Awake", "x.OnEnable", "x.OnDisable"}));
  EXPECT_FALSE(copy.ActiveSelf());
  world.Step(0.02);
  EXPECT_EQ(Journal().size(), 3u) << "no Start or Update for a hidden object";
}

TEST_F(Lifecycle, DisablingSelfOnFirstFrameRaisesDisableAtOnce) {
  SceneObject& o = world.CreateObject("tornado");
  Recorder& r = Add(o, "t");
  r.disableSelfOnStart = true;
  world.Step(0.02);
  world.Step(0.02);
  // Disabling inside Start takes effect before the same frame's Update, so neither Update nor
  // LateUpdate is logged.
  EXPECT_EQ(Journal(), (Lines{"t.Awake", "t.OnEnable", "t.Start", "t.OnDisable"}));
}

TEST_F(Lifecycle, StartRunsOnlyOnceTheObjectIsActive) {
  // A spawned model hidden at once has its Start when first shown, not before.
  SceneObject& o = world.CreateObject("model");
  Recorder& r = Add(o, "m");
  o.SetActive(false);
  world.Step(0.02);
  EXPECT_EQ(r.updates, 0);
  o.SetActive(true);
  world.Step(0.02);
  EXPECT_EQ(Journal(), (Lines{"m.Awake", "m.OnEnable", "m.OnDisable", "m.OnEnable", "m.Start",
                              "m.Update", "m.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateJoinNextFrame) {
  SceneObject& o = world.CreateObject("spawner");
  auto* s = o.AddComponent<Spawner>();
  world.Step(0.02);
  ASSERT_NE(s->spawned, nullptr);
  // The new object is woken at once, inside the spawner's Update, but this frame's ticks pass it
  // by.
  EXPECT_EQ(Journal(), (Lines{"n.Awake", "n.OnEnable"}));
  world.Step(0.02);
  EXPECT_EQ(Journal(), (Lines{"n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedObjectsReadAsAbsentThroughEveryRef) {
  SceneObject& o = world.CreateObject("victim");
  Recorder& r = Add(o, "v");
  // The refs are what can be asked after the step, when o and r name destroyed objects.
  Ref<SceneObject> objRef(&o);
  Ref<Recorder> compRef(&r);
  world.Destroy(&o);
  EXPECT_TRUE(objRef) << "still there until the end of the frame";
  world.Step(0.02);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyAndComponentDestroy) {
  SceneObject& o = world.CreateObject("box");
  Recorder& a = Add(o, "a");
  Add(o, "b");
  world.Destroy(&a);
  world.Destroy(&o, 0.5f);
  world.Step(0.02);
  // Only the component without a delay has gone by the end of the first frame.
  EXPECT_EQ(o.ComponentCount(), 1);
  Ref<SceneObject> ref(&o);
  // With the step above this makes 24 frames, or 0.48 s, just short of the delay. Two more reach
  // 0.52 s, one frame beyond 0.5, so rounding in the summed time can't decide the result.
  for (int i = 0; i < 23; ++i) world.Step(0.02);
  EXPECT_TRUE(ref);
  for (int i = 0; i < 2; ++i) world.Step(0.02);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, PerFrameListsHoldOnlyOverridingTypes) {
  SceneObject& o = world.CreateObject("q");
  auto* q = o.AddComponent<Quiet>();
  world.Step(0.02);
  world.Step(0.02);
  EXPECT_EQ(q->starts, 1);
  // Hooks() is a set of bits for the per-frame callbacks a type overrides. Quiet has none and yet
  // its Start ran once, so Start does not depend on them.
  EXPECT_EQ(Quiet::StaticType().Hooks(), 0u);
  EXPECT_EQ(Recorder::StaticType().Hooks(), kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
}

TEST_F(Lifecycle, DisabledComponentsGetNoTicks) {
  SceneObject& o = world.CreateObject("d");
  Recorder& r = Add(o, "d");
  world.Step(0.02);
  r.SetEnabled(false);
  world.Step(0.02);
  EXPECT_EQ(r.updates, 1);
  r.SetEnabled(true);
  world.Step(0.02);
  EXPECT_EQ(r.updates, 2);
}

}  // namespace
}  // namespace sc::test
