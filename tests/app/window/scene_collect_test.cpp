#include "app/window/scene_collect.h"

#include <gtest/gtest.h>

#include "app/window/name_color.h"
#include "window_fixture.h"

namespace sc::app {
namespace {

bool SameColor(Color a, Color b) {
  return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f &&
         std::fabs(a.b - b.b) < 1e-5f;
}

TEST(SceneCollect, DrawsTheShowcaseFromItsCameraWithItsShapesAndLines) {
  Runtime rt(test::TestConfig(""));
  ASSERT_TRUE(rt.Start("Showcase"));
  rt.Step(1.0 / 60);
  DrawList list;
  SceneCollector collector;
  collector.SetDebugDrawing(true);
  collector.Collect(rt.GetWorld(), list);

  SceneObject* cam = rt.GetWorld().Find("Main Camera");
  ASSERT_TRUE(cam);
  EXPECT_EQ(list.camera.position, cam->Position());
  EXPECT_FLOAT_EQ(list.camera.fovY, 55);
  Vec3 sun = rt.GetWorld().Find("Sun")->Forward();
  EXPECT_NEAR(Dot(list.light.direction, sun), 1, 1e-5f);

  // Ground, crate and ball are one shape each; the robot's capsule is three; the hidden
  // box is not drawn. Then the colliders without renderers: the pillar's box (its scale
  // applied) and the barrel's capsule lying along x; the trigger zone is a wire box.
  ASSERT_EQ(list.items.size(), 10u);
  EXPECT_EQ(list.items[1].shape, ShapeKind::Cube);
  EXPECT_TRUE(SameColor(list.items[1].color, ColorForName("Wood"))) << "by material";
  EXPECT_EQ(list.items[2].shape, ShapeKind::Sphere);
  EXPECT_EQ(list.items[3].shape, ShapeKind::Cylinder);
  EXPECT_TRUE(SameColor(list.items[3].color, ColorForName("Player"))) << "no material: by tag";
  const DrawItem& pillar = list.items[6];
  EXPECT_EQ(pillar.shape, ShapeKind::Cube);
  EXPECT_NEAR(pillar.model.At(1, 1), 4, 1e-5f) << "height 2 at scale 2";
  EXPECT_TRUE(SameColor(pillar.color, ColorForName("Wall")));
  const DrawItem& barrel = list.items[7];
  EXPECT_EQ(barrel.shape, ShapeKind::Cylinder);
  Vec3 barrelAxis{barrel.model.At(0, 1), barrel.model.At(1, 1), barrel.model.At(2, 1)};
  EXPECT_NEAR(std::fabs(barrelAxis.x), 3 - 2 * 0.6f, 1e-4f) << "the body lies along x";

  // In hierarchy order: the sun's axis cross, the zone's twelve wire edges, the route's
  // three segments, the probe's cross; nothing for the camera (it draws the view) or the UI.
  ASSERT_EQ(list.lines.size(), 6u + 24u + 6u + 6u);
  EXPECT_EQ(list.lines[0].position, rt.GetWorld().Find("Sun")->Position());
  const size_t route = 6 + 24;
  EXPECT_EQ(list.lines[route].position, (Vec3{-6, 0.1f, -3}));
  EXPECT_EQ(list.lines[route + 5].position, (Vec3{6, 0.1f, 3}));
  EXPECT_TRUE(SameColor(list.lines[route].color, {1, 0.8f, 0, 1})) << "the start colour";
  EXPECT_TRUE(SameColor(list.lines[route + 5].color, {1, 0.2f, 0.1f, 1})) << "the end colour";
  EXPECT_TRUE(list.grid);
}

TEST(SceneCollect, APlayerSeesNoDebugDrawingUntilItIsTurnedOn) {
  Runtime rt(test::TestConfig(""));
  ASSERT_TRUE(rt.Start("Showcase"));
  rt.Step(1.0 / 60);
  DrawList list;
  SceneCollector collector;
  collector.Collect(rt.GetWorld(), list);
  // The trigger zone's wire box and the axis crosses are gone; the route is the game's own.
  ASSERT_EQ(list.lines.size(), 6u);
  EXPECT_EQ(list.lines[0].position, (Vec3{-6, 0.1f, -3}));
  EXPECT_EQ(list.items.size(), 10u) << "every solid shape stays";
  EXPECT_FALSE(list.grid);
}

// Magenta is what a renderer shows for missing art: no name may come out in it.
TEST(SceneCollect, NoNameIsColouredMagenta) {
  for (int i = 0; i < 2000; ++i) {
    std::string name = "material_" + std::to_string(i);
    Color c = ColorForName(name);
    float pinkish = std::fmin(c.r, c.b) - c.g;  // red and blue both well above green
    EXPECT_LT(pinkish, 0.12f) << name << " is (" << c.r << ", " << c.g << ", " << c.b << ")";
  }
}

}  // namespace
}  // namespace sc::app
