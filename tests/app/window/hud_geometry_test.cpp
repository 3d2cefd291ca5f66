/*
 * Checks two mappings from world points to the HUD: PlaceMarker goes through the view and
 * projection matrices to the screen, and MinimapFrame goes to an inset centred on a target. In
 * both, y grows downwards, so a smaller y is higher up.
 */
#include <gtest/gtest.h>

#include "app/window/minimap_view.h"
#include "app/window/nav_markers.h"

namespace sc::app {
namespace {

TEST(NavMarkers, OnScreenWhereSeenElseOnTheEdgeTowardsThePlace) {
  DrawList scene;
  scene.camera.position = {0, 0, 0};
  scene.camera.rotation = Quat::Identity();  // looking along +z
  scene.camera.fovY = 60;
  const Vec2 screen{200, 100};
  const float margin = 10;
  // The aspect of 2 matches the 200 by 100 screen. With a margin of 10, off-screen markers are
  // held to x 10 to 190 and y 10 to 90.
  Mat4 view = scene.ViewMatrix(), projection = scene.ProjectionMatrix(2);
  // The last three rows have a depth of zero or less, where a plain perspective divide breaks down
  // or mirrors the point.
  struct Row {
    const char* what;
    Vec3 world;
    bool onScreen;
    float x, y;
  } rows[] = {
      {"ahead", {0, 0, 10}, true, 100, 50},
      {"far right", {100, 0, 10}, false, 190, 50},
      {"far above", {0, 100, 10}, false, 100, 10},
      {"level with the camera, on its right", {50, 0, 0}, false, 190, 50},
      {"straight behind", {0, 0, -10}, false, 100, 90},
      {"behind on the left", {-50, 0, -10}, false, 10, 50},
  };
  for (const Row& r : rows) {
    MarkerSpot spot = PlaceMarker(view, projection, r.world, screen, margin);
    EXPECT_EQ(spot.onScreen, r.onScreen) << r.what;
    EXPECT_NEAR(spot.pos.x, r.x, 0.01f) << r.what;
    EXPECT_NEAR(spot.pos.y, r.y, 0.01f) << r.what;
  }
}

TEST(MinimapFrame, CentresOnTheTargetAndTurnsWithItsHeading) {
  World world;
  SceneObject& car = world.CreateObject("car");
  car.SetPosition({10, 3, 10});
  car.SetRotation(Quat::LookRotation(Vec3{1, 0, 0}));  // heading along +x
  const Vec2 centre{90, 90};
  // At a scale of 2, 5 units ahead become 10 on the inset, so y goes from 90 to 80.
  MinimapFrame turned = MinimapFrame::Make(car, true, centre, 2);
  Vec2 ahead = turned.Map(car.Position() + car.Forward() * 5);
  Vec2 right = turned.Map(car.Position() + car.Right() * 5);
  EXPECT_NEAR(turned.Map(car.Position()).x, 90, 1e-4f);
  EXPECT_NEAR(ahead.x, 90, 1e-4f);
  EXPECT_NEAR(ahead.y, 80, 1e-4f) << "the heading points up the inset";
  EXPECT_NEAR(right.x, 100, 1e-4f);
  EXPECT_NEAR(right.y, 90, 1e-4f);

  // With turning off, the car's +x heading no longer matters: (15, 0, 10) lies 5 units along +x,
  // giving x = 90 + 10.
  MinimapFrame north = MinimapFrame::Make(car, false, centre, 2);
  Vec2 east = north.Map({15, 0, 10}), up = north.Map({10, 0, 15});
  EXPECT_NEAR(east.x, 100, 1e-4f) << "world +x to the right";
  EXPECT_NEAR(up.y, 80, 1e-4f) << "world +z up";
}

}  // namespace
}  // namespace sc::app
