/*
 * Checks that a held screen element runs its press bindings once and its release bindings once,
 * however the hold ends. Each test drives a pointer component on a button object, whose bindings
 * call a recording component on a separate object. The recorded calls show both the number and the
 * order of what ran. Hiding, disabling or destroying the element during a hold must release it
 * just as lifting the pointer does.
 */
#include "engine/ui/pointer_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace sc {
namespace {

// Stands in for a held car control: records what the bindings told it.
class Pedal : public Component {
  SC_COMPONENT(Pedal, Component)
 public:
  std::vector<std::string> calls;
  void OnPress() { calls.push_back("press"); }
  void OnRelease() { calls.push_back("release"); }
  void Pressed(bool on) { calls.push_back(on ? "on" : "off"); }
  // The bindings find these methods by their names as text, so each one has to be listed here.
  static void Describe(TypeBuilder<Pedal>& t) {
    SC_OP(t, OnPress);
    SC_OP(t, OnRelease);
    SC_OP(t, Pressed);
  }
};

class PointerEventsTest : public ::testing::Test {
 protected:
  // Builds a fresh set of objects and points the members at them. Tests may call it again midway;
  // earlier objects then stay in the world, but the members no longer refer to them.
  void SetUp() override {
    pedal = world.CreateObject("car").AddComponent<Pedal>();
    panel = &world.CreateObject("panel");
    button = &world.CreateObject("gas", panel);
    events = button->AddComponent<PointerEvents>();
    // Bindings run in list order, which is why the tests expect "press" before "on".
    events->onPointerDown = {UiEventBinding(&pedal->Object(), "Pedal", "OnPress"),
                             UiEventBinding(&pedal->Object(), "Pedal", "Pressed", Value(true))};
    events->onPointerUp = {UiEventBinding(&pedal->Object(), "Pedal", "OnRelease"),
                           UiEventBinding(&pedal->Object(), "Pedal", "Pressed", Value(false))};
  }
  using Calls = std::vector<std::string>;

  World world;
  Pedal* pedal = nullptr;
  SceneObject* panel = nullptr;
  SceneObject* button = nullptr;
  PointerEvents* events = nullptr;
};

TEST_F(PointerEventsTest, DownAndUpRunTheirBindingsOncePerHold) {
  // PointerUp and PointerDown return whether they did anything, so an unmatched release or a
  // second press gives false.
  EXPECT_FALSE(events->PointerUp()) << "no release without a press";
  EXPECT_TRUE(events->PointerDown());
  EXPECT_FALSE(events->PointerDown()) << "a second pointer while held is ignored";
  EXPECT_TRUE(events->IsHeld());
  EXPECT_EQ(pedal->calls, (Calls{"press", "on"}));
  EXPECT_TRUE(events->PointerUp());
  EXPECT_FALSE(events->PointerUp());
  EXPECT_FALSE(events->IsHeld());
  EXPECT_EQ(pedal->calls, (Calls{"press", "on", "release", "off"}));
}

TEST_F(PointerEventsTest, AHeldElementThatStopsShowingIsReleasedOnce) {
  struct Case {
    const char* what;
    // The lambdas reach the fixture's members when they run, so they act on the objects that the
    // latest SetUp made.
    std::function<void()> stop;
  } cases[] = {
      {"object hidden", [&] { button->SetActive(false); }},
      {"parent hidden", [&] { panel->SetActive(false); }},
      {"component disabled", [&] { events->SetEnabled(false); }},
      {"object destroyed", [&] { world.DestroyImmediate(button); }},
  };
  for (Case& c : cases) {
    // Starts each case with a visible element and an empty call list, since the case before it
    // hid, disabled or destroyed its own.
    SetUp();
    ASSERT_TRUE(events->PointerDown()) << c.what;
    c.stop();
    EXPECT_EQ(pedal->calls, (Calls{"press", "on", "release", "off"})) << c.what;
  }
  // A hidden element takes no press, and showing it again does not press it.
  SetUp();
  button->SetActive(false);
  EXPECT_FALSE(events->PointerDown());
  button->SetActive(true);
  EXPECT_TRUE(pedal->calls.empty());
}

TEST_F(PointerEventsTest, ABindingThatHidesItsOwnElementReleasesItOnce) {
  // Added after the two pedal bindings, so both have run when the element hides itself. The
  // release then happens inside PointerDown, which still returns true because the press did take
  // place.
  events->onPointerDown.push_back(UiEventBinding(button, "GameObject", "SetActive", Value(false)));
  EXPECT_TRUE(events->PointerDown());
  EXPECT_EQ(pedal->calls, (Calls{"press", "on", "release", "off"}));
  EXPECT_FALSE(events->IsHeld());
}

TEST_F(PointerEventsTest, PressesFollowTheButtonsInteractableState) {
  Button* face = button->AddComponent<Button>();
  face->SetInteractable(false);
  EXPECT_FALSE(events->PointerDown());
  face->SetInteractable(true);
  EXPECT_TRUE(events->PointerDown());
  face->SetInteractable(false);
  // Interactability is checked only on the press; a hold that has already begun can always be
  // ended.
  EXPECT_TRUE(events->PointerUp()) << "turning interaction off never keeps a press held";
  // Destroy, unlike DestroyImmediate, leaves the object in place for now, so the component can
  // still be called and must refuse by itself.
  world.Destroy(button);
  EXPECT_FALSE(events->PointerDown()) << "an element on its way out takes no press";
}

}  // namespace
}  // namespace sc
