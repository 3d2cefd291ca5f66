/*
 * Steps a headless world one frame at a time and checks that the minimap and the HUD markers track
 * whichever object they were last given. Targets are set first, then a frame runs, and only then
 * are positions and distances read. The weapon test needs no frames and compares two separate
 * worlds.
 */
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"
#include "packages/weapon_launcher/weapon_system.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

using NavigationStandIns = StandInWorld;

TEST_F(NavigationStandIns, MinimapAndMarkersFollowWhicheverBodyIsTheTarget) {
  SceneObject& robot = world.CreateObject("Robot");
  SceneObject& car = world.CreateObject("Car");
  car.SetPosition({50, 0, 0});
  car.SetEulerAngles({0, 30, 0});
  auto* map = world.CreateObject("Map").AddComponent<Minimap>();
  auto* hud = world.CreateObject("Hud").AddComponent<HudNavigationSystem>();
  SceneObject& goal = world.CreateObject("Goal");
  goal.SetPosition({0, 0, 40});
  auto* marker = goal.AddComponent<HudNavigationElement>();
  // 45 lies between the two distances tested: 40 from the robot at the origin, and sqrt(50² +
  // 40²), about 64, from the car.
  marker->showRange = 45;
  map->SetTarget(&robot);
  hud->SetPlayerController(&robot);
  Frames(1);
  EXPECT_EQ(map->Object().Position(), (Vec3{0, map->height, 0}));
  EXPECT_NEAR(marker->DistanceToPlayer(), 40, 1e-4f);
  EXPECT_TRUE(marker->IsInRange());

  map->SetTarget(&car);
  hud->SetPlayerController(&car);
  Frames(1);
  EXPECT_EQ(map->Target(), &car);
  EXPECT_EQ(map->Object().Position(), (Vec3{50, map->height, 0}));
  EXPECT_NEAR(map->Object().EulerAngles().y, 30, 1e-3f);
  EXPECT_FALSE(marker->IsInRange()) << "64 m away";
}

TEST_F(NavigationStandIns, AMarkerSpawnedAfterTheSystemStartedIsMeasuredToo) {
  SceneObject& robot = world.CreateObject("Robot");
  auto* hud = world.CreateObject("Hud").AddComponent<HudNavigationSystem>();
  hud->SetPlayerController(&robot);
  Frames(1);
  SceneObject& goal = world.CreateObject("Goal");
  goal.SetPosition({0, 0, 12});
  auto* marker = goal.AddComponent<HudNavigationElement>();
  // The earlier frame ran before the marker existed, so its distance needs this second one.
  Frames(1);
  EXPECT_NEAR(marker->DistanceToPlayer(), 12, 1e-4f);
  // showRange keeps its default here, which must therefore cover 12.
  EXPECT_TRUE(marker->IsInRange());
}

TEST(WeaponSystem, TheShootingSwitchBelongsToItsWorld) {
  World a;
  World b;
  EXPECT_TRUE(IsShootingEnabled(a));
  SetShootingEnabled(a, false);
  EXPECT_FALSE(IsShootingEnabled(a));
  // A switch shared between worlds would read false here.
  EXPECT_TRUE(IsShootingEnabled(b));
}

}  // namespace
}  // namespace sc::pkg::test
