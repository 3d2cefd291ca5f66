/*
 * Fires a gun twice and checks that each shot shows the flash object and a two-point tracer, then
 * hides both again. The gun and ShotFlash share the shooter object, and ShotFlash is handed the
 * other two. StandInWorld steps 0.02 s a frame, so a showFor of 0.1 s spans about five frames.
 */
#include "packages/weapon_launcher/shot_flash.h"
#include "engine/render/line_renderer.h"
#include "packages/weapon_launcher/weapon_controller.h"
#include "packages/weapon_launcher/weapon_system.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

TEST_F(StandInWorld, EveryShotFlashesTheMuzzleAndDrawsItsTracerBriefly) {
  SetShootingEnabled(world, true);
  SceneObject& shooter = world.CreateObject("Shooter");
  auto* gun = shooter.AddComponent<WeaponController>();
  gun->range = 30;
  gun->fireInterval = 0;
  SceneObject& flash = world.CreateObject("Flash");
  flash.SetParent(&shooter, false);
  SceneObject& trail = world.CreateObject("Tracer");
  auto* tracer = trail.AddComponent<LineRenderer>();
  auto* look = shooter.AddComponent<ShotFlash>();
  look->flash = &flash;
  look->tracer = tracer;
  look->showFor = 0.1f;
  Frames(1);
  EXPECT_FALSE(flash.ActiveSelf()) << "hidden until a shot";
  EXPECT_FALSE(trail.ActiveSelf());
  // The second round proves that the effect can be shown again after hiding.
  for (int shot = 0; shot < 2; ++shot) {
    ASSERT_TRUE(gun->Shoot());
    Frames(1);
    EXPECT_TRUE(flash.ActiveSelf());
    EXPECT_TRUE(trail.ActiveSelf());
    ASSERT_EQ(tracer->PositionCount(), 2);
    EXPECT_EQ(tracer->GetPosition(0), shooter.Position());
    EXPECT_EQ(tracer->GetPosition(1), gun->LastShotEnd()) << "to where the shot ended";
    // Ten more frames, twice showFor, so rounding to whole frames cannot matter.
    Seconds(0.2);
    EXPECT_FALSE(flash.ActiveSelf()) << "gone after its moment";
    EXPECT_FALSE(trail.ActiveSelf());
  }
}

}  // namespace
}  // namespace sc::pkg::test
