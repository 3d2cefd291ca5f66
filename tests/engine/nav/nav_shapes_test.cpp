// Collider shapes as navigation input: footprints, yaw and ground faces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_shapes.h"

namespace sc {
namespace {

ShapeDesc Box(Vec3 size) {
  ShapeDesc s;
  s.kind = ShapeKind::Box;
  s.size = size;
  return s;
}

TEST(NavShapes, UprightBoxKeepsItsFootprintAndYaw) {
  for (float yaw : {0.0f, 35.0f, -120.0f, 180.0f}) {
    NavMeshBuildInput input;
    AddObstacleShape(Box({4, 3, 2}), {10, 1.5f, 5}, Quat::Euler(0, yaw, 0), input);
    ASSERT_EQ(input.obstacles.size(), 1u);
    const NavObstacleBox& o = input.obstacles[0];
    EXPECT_EQ(o.center, Vec3(10, 1.5f, 5));
    EXPECT_NEAR(o.halfExtents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(o.halfExtents.y, 1.5f, 1e-5f);
    EXPECT_NEAR(o.halfExtents.z, 1.0f, 1e-5f);
    // The same rotation, whichever way round the angle is written.
    EXPECT_LT(Angle(Quat::Euler(0, o.yawDeg, 0), Quat::Euler(0, yaw, 0)), 0.01f) << yaw;
  }
}

TEST(NavShapes, TiltedAndRoundShapesCarveTheirBounds) {
  struct Case {
    const char* what;
    ShapeDesc shape;
    Quat rotation;
    Vec3 half;
  };
  ShapeDesc sphere;
  sphere.kind = ShapeKind::Sphere;
  sphere.radius = 1.5f;
  ShapeDesc capsule;
  capsule.kind = ShapeKind::Capsule;
  capsule.radius = 0.5f;
  capsule.height = 4;
  capsule.direction = 0;
  const Case cases[] = {
      {"box rolled 90 degrees", Box({4, 2, 2}), Quat::Euler(0, 0, 90), {1, 2, 1}},
      {"sphere", sphere, Quat::Identity(), {1.5f, 1.5f, 1.5f}},
      {"capsule along x", capsule, Quat::Identity(), {2, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    NavMeshBuildInput input;
    AddObstacleShape(c.shape, {3, 2, 1}, c.rotation, input);
    ASSERT_EQ(input.obstacles.size(), 1u) << c.what;
    const NavObstacleBox& o = input.obstacles[0];
    EXPECT_EQ(o.yawDeg, 0.0f) << c.what;
    EXPECT_NEAR(Distance(o.center, {3, 2, 1}), 0, 1e-4f) << c.what;
    EXPECT_NEAR(Distance(o.halfExtents, c.half), 0, 1e-4f) << c.what;
  }
}

// A mesh floor with one bad triangle: the good ones are kept and still walkable.
TEST(NavShapes, MeshGroundKeepsItsGoodTriangles) {
  const std::vector<Vec3> vertices{{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}};
  const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 9, 0, 2, 3};
  ShapeDesc mesh;
  mesh.kind = ShapeKind::TriangleMesh;
  mesh.vertices = vertices;
  mesh.indices = indices;
  NavMeshBuildInput input;
  AddWalkableShape(mesh, {100, 2, 0}, Quat::Identity(), input);
  ASSERT_EQ(input.indices.size(), 6u);
  EXPECT_EQ(input.vertices[0], Vec3(100, 2, 0));
  NavMesh navMesh;
  ASSERT_TRUE(navMesh.Build(input));
  NavPath path;
  EXPECT_TRUE(navMesh.CalculatePath({102, 2, 2}, {118, 2, 18}, path));
}

// A turned box as ground: its top is walkable right up to (an agent radius inside) its
// turned edges, and nowhere beyond them.
TEST(NavShapes, TurnedBoxGroundIsWalkableOnItsTop) {
  NavMeshBuildInput input;
  const Quat yaw = Quat::Euler(0, 45, 0);
  AddWalkableShape(Box({20, 1, 6}), {0, -0.5f, 0}, yaw, input);
  EXPECT_EQ(input.indices.size(), 36u);
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(input));
  const Vec3 along = yaw * Vec3::Right();
  NavPath path;
  EXPECT_TRUE(mesh.CalculatePath(along * -8.0f, along * 8.0f, path));
  EXPECT_NEAR(path.Corners().back().y, 0.0f, 0.1f);
  const Vec3 across = yaw * Vec3::Forward();
  EXPECT_FALSE(mesh.SamplePosition(across * 4.0f, 0.5f).has_value());
}

}  // namespace
}  // namespace sc
