/*
 * Tests the small components that switch other objects on or off, or cut a parent loose, at the
 * moment their own object becomes active or inactive. No time is stepped: each effect must be
 * there as soon as SetActive returns. The tests set up the targets in the opposite state first, so
 * a component that did nothing would be noticed.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "game/ui_helpers/object_switches.h"
#include "game/ui_helpers/register_ui_helpers.h"

namespace sc::game {
namespace {

class ObjectSwitches : public ::testing::Test {
 protected:
  ObjectSwitches() { RegisterUiHelpersTypes(registry); }

  // The order of these members matters: the world takes the registry's address and the three
  // objects are created in the world.
  Registry registry;
  World world{&registry};
  SceneObject& relay = world.CreateObject("Relay");
  SceneObject& shown = world.CreateObject("Shown");
  SceneObject& hidden = world.CreateObject("Hidden");
};

// Both relays: on enable the first list shows and the second hides, on disable the reverse;
// an unset slot is skipped.
TEST_F(ObjectSwitches, RelaysShowAndHideBothWaysSkippingUnsetSlots) {
  // Generic, because the two relays name their lists differently. The unset slot comes last in one
  // list and first in the other, so skipping it must not end the walk early.
  auto configure = [&](auto& first, auto& second) {
    first = {Ref<SceneObject>(&shown), Ref<SceneObject>()};
    second = {Ref<SceneObject>(), Ref<SceneObject>(&hidden)};
  };
  for (int kind = 0; kind < 2; ++kind) {
    relay.SetActive(false);
    shown.SetActive(false);
    hidden.SetActive(true);
    if (kind == 0) {
      ObjectOnOffSc* r = relay.AddComponent<ObjectOnOffSc>();
      configure(r->ObjectToOn, r->ObjectToOff);
    } else {
      // The first relay is still on the object, so it is switched off to leave the second one to
      // act alone.
      relay.GetComponent<ObjectOnOffSc>()->SetEnabled(false);
      EnableDisableScript* r = relay.AddComponent<EnableDisableScript>();
      configure(r->ObjectiveActiveDeactive, r->OnEnableDeactive);
    }
    relay.SetActive(true);
    EXPECT_TRUE(shown.ActiveSelf()) << kind;
    EXPECT_FALSE(hidden.ActiveSelf()) << kind;
    relay.SetActive(false);
    EXPECT_FALSE(shown.ActiveSelf()) << kind;
    EXPECT_TRUE(hidden.ActiveSelf()) << kind;
  }
}

TEST_F(ObjectSwitches, DestroyParentLeavesItsParentWhereItStands) {
  SceneObject& child = world.CreateObject("Child", &shown);
  shown.SetPosition(Vec3{4, 0, 0});
  child.SetLocalPosition(Vec3{1, 2, 0});
  child.SetActive(false);
  child.AddComponent<DestroyParent>();
  child.SetActive(true);
  EXPECT_EQ(child.Parent(), nullptr);
  // The parent's (4, 0, 0) plus the local (1, 2, 0): world position is kept when the parent is
  // dropped.
  EXPECT_EQ(child.Position(), (Vec3{5, 2, 0}));
}

TEST_F(ObjectSwitches, EnableMeAndStartGameShowTheirObjectOnCreation) {
  relay.SetActive(false);
  relay.AddComponent<EnableMe>()->game = Ref<SceneObject>(&shown);
  relay.AddComponent<StartGame>()->Game = Ref<SceneObject>(&hidden);
  shown.SetActive(false);
  hidden.SetActive(false);
  relay.SetActive(true);
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_TRUE(hidden.ActiveSelf());
}

}  // namespace
}  // namespace sc::game
