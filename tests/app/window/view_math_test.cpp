/*
 * Holds the window's matrix helpers against the engine's own answers: viewport points against
 * Camera, transformed points against SceneObject. The normal matrix is checked by a property
 * instead, that a normal stays at right angles to a tangent.
 */
#include "app/window/view_math.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace sc::app {
namespace {

// The window's projection must put things where the game's Camera says they are on
// screen, or aiming and UI markers drift from what the player sees.
TEST(ViewMath, ProjectsLikeTheGamesCamera) {
  World world;
  SceneObject& o = world.CreateObject("Camera");
  o.SetPosition({3, 8, -12});
  o.SetEulerAngles({25, -15, 5});
  Camera* cam = o.AddComponent<Camera>();
  cam->fieldOfView = 50;
  // The camera has to be given the same 1280 x 720 shape as the Perspective call below, or the two
  // projections differ in aspect.
  cam->SetScreenSize(1280, 720);
  Mat4 view = Mat4::View(o.Position(), o.Rotation());
  Mat4 proj =
      Mat4::Perspective(cam->fieldOfView, 1280.0f / 720.0f, cam->nearClipPlane, cam->farClipPlane);
  const Vec3 points[] = {{0, 0, 0}, {5, 1, 3}, {-4, 2, 10}, {3, 8, 20}, {10, -3, 40}};
  for (Vec3 p : points) {
    Vec3 mine = WorldToViewport(view, proj, p);
    Vec3 game = cam->WorldToViewportPoint(p);
    EXPECT_NEAR(mine.x, game.x, 1e-4f) << p.x << "," << p.y << "," << p.z;
    EXPECT_NEAR(mine.y, game.y, 1e-4f);
    EXPECT_NEAR(mine.z, game.z, 1e-3f);
  }
}

TEST(ViewMath, TrsAndNormalMatrixAgreeWithTheTransform) {
  World world;
  SceneObject& o = world.CreateObject("Box");
  o.SetPosition({1, 2, 3});
  o.SetEulerAngles({10, 70, -30});
  o.SetLocalScale({2, 0.5f, 3});
  Mat4 m = Mat4::Trs(o.Position(), o.Rotation(), o.LossyScale());
  for (Vec3 p : {Vec3{0.5f, 0.5f, 0.5f}, Vec3{-1, 2, 0}}) {
    Vec3 a = m.TransformPoint(p), b = o.TransformPoint(p);
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
  }
  // A normal stays perpendicular to a surface tangent after non-uniform scaling.
  float n[9];
  // n is read column by column: n[0], n[3] and n[6] make up the first row. Scaling the normal like
  // a point would fail: (1, 1) and (1, -1) become (2, 0.5) and (2, -0.5), whose dot product is
  // 3.75. Dividing the normal by the scale gives (0.5, 2), and 1 - 1 = 0.
  NormalMatrix(o.Rotation(), o.LossyScale(), n);
  Vec3 localNormal = Vec3{1, 1, 0}.Normalized(), localTangent{1, -1, 0};
  Vec3 worldNormal{n[0] * localNormal.x + n[3] * localNormal.y + n[6] * localNormal.z,
                   n[1] * localNormal.x + n[4] * localNormal.y + n[7] * localNormal.z,
                   n[2] * localNormal.x + n[5] * localNormal.y + n[8] * localNormal.z};
  // Subtracting the transformed origin takes out the translation, which a direction must not
  // carry.
  Vec3 worldTangent = m.TransformPoint(localTangent) - m.TransformPoint({0, 0, 0});
  EXPECT_NEAR(Dot(worldNormal, worldTangent), 0, 1e-4f);
}

}  // namespace
}  // namespace sc::app
