/*
 * Checks how a camera maps world points to viewport and screen positions and back to rays, and
 * which camera counts as the main one. The projection tests place an object, attach a camera and
 * compare points built from the object's own position and axes with what the camera reports.
 * Viewport coordinates run from 0 to 1 with the centre at 0.5, and z carries the depth along the
 * view direction.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"

namespace sc {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(CameraTest, PointsStraightAheadLandInTheViewportCentre) {
  struct Row {
    const char* name;
    Vec3 position, euler;
    bool orthographic;
  };
  const Row rows[] = {
      {"at the origin", {0, 0, 0}, {0, 0, 0}, false},
      {"moved and turned", {5, 2, -3}, {20, 135, 10}, false},
      {"orthographic", {1, 1, 1}, {0, -90, 0}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    World w;
    SceneObject& o = w.CreateObject("cam");
    o.SetPosition(row.position);
    o.SetEulerAngles(row.euler);
    Camera* cam = o.AddComponent<Camera>();
    cam->orthographic = row.orthographic;
    // The depth must equal the distance along forward in both projections, from close up to far
    // away.
    for (float d : {0.5f, 7.0f, 300.0f}) {
      ExpectNear(cam->WorldToViewportPoint(o.Position() + o.Forward() * d), {0.5f, 0.5f, d});
    }
    // Behind the camera the depth turns negative, which is how a caller can tell such a point from
    // one in front.
    EXPECT_LT(cam->WorldToViewportPoint(o.Position() - o.Forward() * 4).z, 0) << "behind";
  }
}

TEST(CameraTest, RaysAndProjectionsAgree) {
  World w;
  SceneObject& o = w.CreateObject("cam");
  o.SetPosition({0, 10, -20});
  o.SetEulerAngles({30, 0, 0});
  Camera* cam = o.AddComponent<Camera>();
  cam->SetScreenSize(1920, 1080);
  EXPECT_FLOAT_EQ(cam->aspect, 16.0f / 9.0f);

  // The top edge of a 60 degree view is 30 degrees above forward.
  Vec3 edge = cam->WorldToViewportPoint(o.Position() + o.Rotation() * Vec3{0, 0.5773503f, 1});
  // The offset 0.5773503 is tan(30 degrees) at depth 1, so the point lies exactly on the upper
  // edge, where y is 1.
  EXPECT_NEAR(edge.y, 1, 1e-4f);
  for (Vec2 v : {Vec2{0.5f, 0.5f}, Vec2{0.1f, 0.8f}, Vec2{0.95f, 0.02f}}) {
    Ray ray = cam->ViewportPointToRay(v);
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
    // Any point on the ray must project back to the viewport position the ray was made from; 25 is
    // just a sample distance.
    Vec3 back = cam->WorldToViewportPoint(ray.GetPoint(25));
    EXPECT_NEAR(back.x, v.x, 1e-4f);
    EXPECT_NEAR(back.y, v.y, 1e-4f);
  }
  Ray centre = cam->ScreenPointToRay({960, 540});
  ExpectNear(centre.direction, o.Forward());
  // Rays start on the near clip plane, not at the camera's position.
  ExpectNear(centre.origin, o.Position() + o.Forward() * cam->nearClipPlane);
  // The tolerance is wider because the results are in pixels, where rounding errors are scaled up
  // by the screen size.
  ExpectNear(cam->WorldToScreenPoint(o.Position() + o.Forward() * 3), {960, 540, 3}, 1e-2f);
}

TEST(CameraTest, MainCameraPrefersTheTaggedEnabledOne) {
  World w;
  InstallRenderServices(w);
  EXPECT_EQ(MainCamera(w), nullptr);
  Camera* first = w.CreateObject("first").AddComponent<Camera>();
  Camera* tagged = w.CreateObject("tagged").AddComponent<Camera>();
  EXPECT_EQ(MainCamera(w), first) << "no tag yet: the first enabled";
  tagged->Object().SetTag("MainCamera");
  tagged->SetEnabled(false);
  tagged->SetEnabled(true);
  // The tagged camera was created later and has just been switched off and on, yet it still wins
  // over the untagged one.
  EXPECT_EQ(MainCamera(w), tagged);
  // A camera on an inactive object does not count, even though the component itself is still
  // enabled.
  tagged->Object().SetActive(false);
  EXPECT_EQ(MainCamera(w), first);
  first->SetEnabled(false);
  EXPECT_EQ(MainCamera(w), nullptr);
  // Without the service the answer is the same, only slower.
  World bare;
  Camera* lone = bare.CreateObject("lone").AddComponent<Camera>();
  EXPECT_EQ(MainCamera(bare), lone);
  EXPECT_EQ(lone->layerCullDistances.size(), 32u);
  // With no distance set for a layer, culling falls back to the far clip plane.
  EXPECT_EQ(lone->CullDistance(3), lone->farClipPlane);
}

}  // namespace
}  // namespace sc
