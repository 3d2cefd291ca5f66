// A switcher set up with fewer slots or references than the city's (a test scene, a scene
// being built) must skip what is missing: no entry without a vehicle in reach, no exit
// without one, and no director to tell is no reason to fail.
#include "game/gang_city/controlles_switcher.h"
#include "game/gang_city/game_play_missions.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class SwitcherConfigTest : public HubWorld {};

TEST_F(SwitcherConfigTest, MissingSlotsAndReferencesAreSkipped) {
  SceneObject& player = world.CreateObject("Player");
  auto* sw = world.CreateObject("Switcher").AddComponent<ControllesSwitcher>();
  sw->playerPos = &player;
  Frames(1);
  ASSERT_EQ(ControllesSwitcher::instance.Get(), sw);
  const char* ops[] = {"EnterHeli", "ExitHeli",  "EnterTank", "ExitTank",  "CarEnter",
                       "ExitCar",   "EnterBike", "ExitBike",  "FindBiker", "Setcar"};
  for (const char* op : ops) EXPECT_TRUE(sw->CallOperation(op)) << op;
  EXPECT_TRUE(player.ActiveSelf()) << "nothing to sit in: he stays on his feet";
  EXPECT_EQ(player.Parent(), nullptr);
  sw->ShowEnterButton(ControllesSwitcher::kCar, true);

  // Four slots but none in reach, and a copy request without anything to copy.
  sw->controlles.resize(4);
  sw->IsTPSPlayer = true;
  for (const char* op : ops) EXPECT_TRUE(sw->CallOperation(op)) << op;
  EXPECT_TRUE(player.ActiveSelf());
  EXPECT_FALSE(sw->IsTPSPlayer) << "the request is spent even so";
  EXPECT_EQ(GamePlayMissions::instance.Get(), nullptr);
}

}  // namespace
}  // namespace sc::game::testing
