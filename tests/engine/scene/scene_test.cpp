/*
 * Loads small scenes from a data folder into a real World and checks the objects, fields and
 * references that come out. Each test gets a new registry, world and SceneManager from the
 * fixture, with the build list already read. The first tests cover what a load creates, keeps,
 * replaces or refuses. The later ones cover when it happens: a load asked for inside a callback or
 * a frame stays pending, and is completed at the end of a frame or by ApplyPendingLoad outside
 * callbacks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_types.h"

namespace sc {

enum class Pace { Slow, Fast };

}  // namespace sc

// The names stand in the order of the enumerators. The namespace is closed around this line, hence
// the qualified sc::Pace.
SC_ENUM_NAMES(sc::Pace, "Slow", "Fast");

namespace sc {
namespace {

// Carries fields of many kinds, from plain numbers to lists of references, so that one component
// can show how each is filled from a scene file.
class Holder : public Component {
  SC_COMPONENT(Holder, Component)
 public:
  // Shared by all holders and all tests in the process, so the fixture sets it back to zero before
  // each test.
  static int awakes;
  int count = 0;
  float speed = 0;
  std::string label;
  bool flag = false;
  Pace mode = Pace::Slow;
  Vec3 spot;
  Color tint;
  Ref<SceneObject> target;
  Ref<Holder> sibling;
  Ref<SceneObject> prefab;
  std::vector<Ref<SceneObject>> things;
  void Awake() override { ++awakes; }
  void Bump(int n) { count += n; }
  // Every data field of a holder is listed here; awakes is not, being a tally for the tests rather
  // than scene data.
  static void Describe(TypeBuilder<Holder>& t) {
    SC_OP(t, Bump);
    SC_FIELD(t, count);
    SC_FIELD(t, speed);
    SC_FIELD(t, label);
    SC_FIELD(t, flag);
    SC_FIELD(t, mode);
    SC_FIELD(t, spot);
    SC_FIELD(t, tint);
    SC_FIELD(t, target);
    SC_FIELD(t, sibling);
    SC_FIELD(t, prefab);
    SC_FIELD(t, things);
  }
};
int Holder::awakes = 0;

class SceneLoading : public ::testing::Test {
 protected:
  // Registers the component types before any scene is read. The world takes ownership of the
  // manager, and the pointer kept here only borrows it. The build list is checked with EXPECT
  // because ASSERT returns from the function, which a constructor does not allow.
  SceneLoading() {
    registry.Add<Holder>();
    RegisterUiTypes(registry);
    ContentPaths paths;
    paths.root = std::string(STEELCITY_SOURCE_DIR) + "/tests/engine/scene/data";
    scenes = static_cast<SceneManager*>(
        &world.AddService(std::make_unique<SceneManager>(world, registry, paths)));
    EXPECT_TRUE(scenes->LoadBuildList());
    Holder::awakes = 0;
  }
  // Declared before the world, which holds its address: members are destroyed in reverse order, so
  // the registry outlives the world.
  Registry registry;
  World world{&registry};
  SceneManager* scenes;
};

TEST_F(SceneLoading, FieldsOfEveryKindAndReferences) {
  ASSERT_TRUE(scenes->LoadScene("Alpha")) << scenes->LastError();
  SceneObject* mgr = world.Find("Manager");
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->Tag(), "GameController");
  Holder* h = mgr->GetComponent<Holder>();
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->label, "hello");
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->mode, Pace::Fast);
  EXPECT_EQ(h->spot, (Vec3{1, 2, 3}));
  // Alpha is a byte scaled to the range 0 to 1: 128 / 255 is about 0.502, hence a comparison with
  // a tolerance.
  EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
  ASSERT_TRUE(h->target);
  EXPECT_EQ(h->target->Path(), "Canvas/Panel");
  EXPECT_FALSE(h->target->ActiveSelf());
  ASSERT_TRUE(h->sibling);
  EXPECT_FALSE(h->sibling->IsEnabled());
  ASSERT_TRUE(h->prefab);
  EXPECT_FALSE(h->prefab->IsInScene()) << "templates stay outside the scene";
  ASSERT_EQ(h->things.size(), 3u);
  EXPECT_EQ(h->things[1].Get(), mgr);
  // An empty reference keeps its place in the list, so the size is still 3 and later indexes would
  // not shift.
  EXPECT_FALSE(h->things[2]);
  EXPECT_EQ(Holder::awakes, 2) << "the hidden panel's holder has not woken";
  EXPECT_EQ(world.Find("Canvas")->Layer(), 5);
}

TEST_F(SceneLoading, TemplatesSpawnWithTheirFieldsAndPose) {
  ASSERT_TRUE(scenes->LoadScene("Beta")) << scenes->LastError();
  SceneObject* coin = world.Find("Coin1");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->Tag(), "Pickup");
  EXPECT_EQ(coin->GetComponent<Holder>()->count, 7);
  EXPECT_EQ(coin->Position(), (Vec3{5, 0, 0}));
  EXPECT_NE(coin->FindChild("Sparkle"), nullptr);
}

// An unknown name resolves to -1, and the indexes that Resolve returns are the ones LoadScene
// accepts: "beta" gives 1, and loading 1 opens Beta.
TEST_F(SceneLoading, NamesMatchExactlyThenIgnoringCaseAndByIndex) {
  EXPECT_EQ(scenes->Resolve("Alpha"), 0);
  EXPECT_EQ(scenes->Resolve("ALPHA"), 0);
  EXPECT_EQ(scenes->Resolve("beta"), 1);
  EXPECT_EQ(scenes->Resolve("Delta"), -1);
  ASSERT_TRUE(scenes->LoadScene(1));
  EXPECT_EQ(scenes->ActiveSceneName(), "Beta");
}

TEST_F(SceneLoading, PersistentObjectsSurviveAndTheRestIsReplaced) {
  ASSERT_TRUE(scenes->LoadScene("Alpha"));
  ASSERT_TRUE(scenes->LoadScene("Beta"));
  EXPECT_EQ(world.Find("Manager"), nullptr);
  EXPECT_NE(world.Find("Service"), nullptr);
  EXPECT_NE(world.Find("Coin1"), nullptr);
}

// A scene opened by itself gets the first scene's persistent objects, and only those; a
// later load keeps them as it would have after the first scene.
TEST_F(SceneLoading, TheFirstScenesPersistentObjectsCanBePlacedAlone) {
  ASSERT_TRUE(scenes->LoadPersistentObjects(0));
  EXPECT_NE(world.Find("Service"), nullptr);
  EXPECT_EQ(world.Find("Manager"), nullptr);
  EXPECT_EQ(world.Find("Canvas"), nullptr);
  // Placing the objects does not make their scene the active one, so the index stays at -1,
  // meaning none.
  EXPECT_EQ(scenes->ActiveSceneIndex(), -1);
  ASSERT_TRUE(scenes->LoadScene("Beta"));
  EXPECT_NE(world.Find("Service"), nullptr);
  EXPECT_NE(world.Find("Coin1"), nullptr);
  LogCapture log;
  EXPECT_FALSE(scenes->LoadPersistentObjects(3));  // its file is missing
  EXPECT_FALSE(scenes->LoadPersistentObjects(9));
}

TEST_F(SceneLoading, ErrorsNameFileObjectAndFieldAndLeaveTheSceneRunning) {
  ASSERT_TRUE(scenes->LoadScene("Alpha"));
  // Counted before the failing load and compared after it, so that even an object left behind
  // under an unexpected name would show.
  int objects = world.ObjectCount();
  LogCapture log;
  EXPECT_FALSE(scenes->LoadScene("Broken"));
  EXPECT_NE(scenes->LastError().find("Broken.json: Root/Bad: Holder.count: expected a int"),
            std::string::npos)
      << scenes->LastError();
  EXPECT_EQ(scenes->ActiveSceneName(), "Alpha");
  EXPECT_EQ(world.ObjectCount(), objects) << "nothing half-loaded";
  EXPECT_EQ(world.Find("Fine"), nullptr);

  EXPECT_FALSE(scenes->LoadScene("MissingFile"));
  EXPECT_FALSE(scenes->LoadScene("Nowhere"));
  EXPECT_EQ(scenes->ActiveSceneName(), "Alpha");
  // One line for each of the three failed loads: a bad field, a missing file and an unknown name.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(SceneLoading, ButtonBindingsAreRecords) {
  ASSERT_TRUE(scenes->LoadScene("Gamma")) << scenes->LastError();
  Button* b = world.Find("Buy")->GetComponent<Button>();
  ASSERT_NE(b, nullptr);
  b->Click();
  // The test adds no listener of its own, so the count can only have changed through the binding
  // loaded with the scene, which reaches a component on another object.
  EXPECT_EQ(world.Find("Wallet")->GetComponent<Holder>()->count, 5 + 2);
}

// Asks for a load from inside its own Update. Switching at once would destroy the component while
// its method is still running.
class Switcher : public Component {
  SC_COMPONENT(Switcher, Component)
 public:
  void Update() override { GetSceneManager(GetWorld())->LoadScene("Beta"); }
};

TEST_F(SceneLoading, LoadAskedDuringAFrameHappensAtItsEnd) {
  ASSERT_TRUE(scenes->LoadScene("Alpha"));
  // Put on an object that the switch removes, which makes the asking component one of those to be
  // destroyed.
  world.Find("Manager")->AddComponent<Switcher>();
  world.Step(0.02);  // Start, then Update asks for the load
  EXPECT_EQ(scenes->ActiveSceneName(), "Beta");
  EXPECT_EQ(world.Find("Manager"), nullptr);
}

// A click between frames whose listener loads a scene must not destroy the button while
// its listeners are still being called (under ASan a direct switch here is a use after free).
struct ClickLoadCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool stepAFrame;  // else the app's safe point completes the load
};

class ClickThatLoads : public SceneLoading, public ::testing::WithParamInterface<ClickLoadCase> {};

TEST_P(ClickThatLoads, WaitsForTheClickToEndThenSwitches) {
  ASSERT_TRUE(scenes->LoadScene("Gamma")) << scenes->LastError();
  Button* button = world.Find("Buy")->GetComponent<Button>();
  int laterListeners = 0;
  // LoadScene returns true although the switch has yet to happen: it reports that the request was
  // accepted. The second listener is added after this one to show that the click carries on past
  // the request.
  button->AddListener([this] { EXPECT_TRUE(scenes->LoadScene("Beta")); });
  button->AddListener([&laterListeners] { ++laterListeners; });
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(laterListeners, 1) << "every listener of the click runs";
  EXPECT_EQ(scenes->ActiveSceneName(), "Gamma");
  EXPECT_NE(world.Find("Buy"), nullptr);
  EXPECT_TRUE(scenes->IsLoadPending());
  // Both ways of finishing a pending load must give the same result: the end of the next frame, or
  // an explicit call between frames.
  if (GetParam().stepAFrame) {
    world.Step(0.02);
  } else {
    EXPECT_TRUE(scenes->ApplyPendingLoad());
  }
  EXPECT_EQ(scenes->ActiveSceneName(), "Beta");
  EXPECT_EQ(world.Find("Buy"), nullptr);
  EXPECT_FALSE(scenes->IsLoadPending());
}

INSTANTIATE_TEST_SUITE_P(SceneLoading, ClickThatLoads,
                         ::testing::Values(ClickLoadCase{"AtTheSafePoint", false},
                                           ClickLoadCase{"AtTheNextFrameEnd", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoading, SafePointDoesNothingInsideACallbackOrWithoutALoad) {
  ASSERT_TRUE(scenes->LoadScene("Alpha"));
  EXPECT_FALSE(scenes->ApplyPendingLoad());
  {
    // Marks the world as being inside a callback until the block ends. The load is accepted but
    // held back, and the refused ApplyPendingLoad does not drop it: the same request goes through
    // once the scope has closed.
    World::CallbackScope scope(world);
    EXPECT_TRUE(scenes->LoadScene("Beta"));
    EXPECT_FALSE(scenes->ApplyPendingLoad());
    EXPECT_EQ(scenes->ActiveSceneName(), "Alpha");
  }
  EXPECT_TRUE(scenes->ApplyPendingLoad());
  EXPECT_EQ(scenes->ActiveSceneName(), "Beta");
}

}  // namespace
}  // namespace sc
