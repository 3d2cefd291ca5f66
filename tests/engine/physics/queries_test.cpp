// Ray casts, sphere casts and sphere overlaps.
#include <cmath>
#include <optional>
#include <random>

#include "engine/physics/physics_scenes.h"
#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

// Along +z from the origin: a trigger at 5, a layer-1 wall at 10, a layer-0 wall at 15.
class RayScene : public PhysicsTest {
 protected:
  // Each box is 1 m deep, so the faces towards the origin lie at z = 4.5, 9.5 and 14.5. These are
  // the distances the tests expect.
  void SetUp() override {
    trigger = StaticBox(world, {0, 0, 5}, {4, 4, 1}, true, 0);
    wall1 = StaticBox(world, {0, 0, 10}, {4, 4, 1}, false, 1);
    wall0 = StaticBox(world, {0, 0, 15}, {4, 4, 1}, false, 0);
  }
  ColliderId trigger, wall1, wall0;
};

// Covers the three filters of a ray cast: layer mask, trigger flag and maximum distance.
TEST_F(RayScene, RaycastHitsTheNearestColliderTheMaskAndTriggerFlagAllow) {
  struct Case {
    uint32_t mask;
    bool triggers;
    float maxDistance;
    std::optional<float> distance;  // expected distance, none for a miss
  };
  // With all layers and triggers the trigger at 4.5 wins; without triggers wall1 at 9.5 does. Mask
  // 1 << 0 skips wall1 and reaches 14.5, and no collider is on layer 5. A limit of 9.0 ends before
  // the first solid face at 9.5.
  const Case cases[] = {
      {kAllLayers, true, 100, 4.5f},  {kAllLayers, false, 100, 9.5f},
      {1u << 0, false, 100, 14.5f},   {1u << 1, true, 100, 9.5f},
      {1u << 5, true, 100, {}},       {kAllLayers, false, 9.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " triggers " << c.triggers);
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must still come back in metres, not in
    // multiples of the direction vector. The trigger would otherwise be reported at 2.25.
    bool found = world.Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers, hit);
    ASSERT_EQ(found, c.distance.has_value());
    if (!found) continue;
    EXPECT_NEAR(hit.distance, *c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, *c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  }
}

TEST_F(RayScene, RaycastAllListsEachColliderOnceNearestFirst) {
  std::vector<RaycastHit> hits;
  // The count is asserted so that the indexing below cannot run past the end of hits.
  ASSERT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, hits), 3);
  EXPECT_EQ(hits[0].collider, trigger);
  EXPECT_EQ(hits[1].collider, wall1);
  EXPECT_EQ(hits[2].collider, wall0);
  // The trigger is on layer 0 too, so it takes the false flag as well as the mask to leave wall0
  // alone.
  EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, 1u << 0, false, hits), 1);
}

TEST_F(RayScene, RayStartingInsideAColliderPassesThroughIt) {
  RaycastHit hit;
  // z = 10 is the middle of wall1, which spans 9.5 to 10.5. Neither its entry nor its exit face
  // counts as a hit, and the trigger lies behind the start.
  ASSERT_TRUE(world.Raycast({0, 0, 10}, {0, 0, 1}, 100, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, wall0);
}

TEST_F(RayScene, SphereCastStopsWhereTheSphereFirstTouches) {
  RaycastHit hit;
  ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, kAllLayers, false, hit));
  EXPECT_EQ(hit.collider, wall1);
  // The distance is how far the sphere's centre travels, 9.5 - 0.5 = 9.0, while the hit point lies
  // on the wall's face at 9.5.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-2f);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-2f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  // Starting inside the first wall: it is skipped, the next one is hit.
  ASSERT_TRUE(world.SphereCast({0, 0, 10}, 0.5f, {0, 0, 1}, 100, 1u << 0 | 1u << 1, false, hit));
  EXPECT_EQ(hit.collider, wall0);
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, 1u << 7, true, hit));
}

// One body carries two boxes on different layers, so a hit must name the box and not just the
// body.
TEST_F(PhysicsTest, RaysHitBodiesAndNameTheChildColliderHit) {
  BodyDesc bd;
  bd.position = {0, 0, 10};
  bd.useGravity = false;
  BodyId car = world.CreateBody(bd);
  ColliderDesc front;
  front.shape.size = {2, 1, 1};
  // Centres are relative to the body: this box sits at z = 8 with its near face at 7.5, and the
  // other one at z = 12.
  front.center = {0, 0, -2};
  front.body = car;
  front.layer = 4;
  ColliderId frontId = world.CreateCollider(front);
  // The copy keeps the size and the body; only the centre and the layer differ.
  ColliderDesc back = front;
  back.center = {0, 0, 2};
  back.layer = 5;
  ColliderId backId = world.CreateCollider(back);
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, frontId);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  // A mask for layer 5 alone lets the ray pass through the front box, which is on layer 4.
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 5, true, hit));
  EXPECT_EQ(hit.collider, backId);
  // After the body moves, queries see it where it is now.
  world.SetVelocity(car, {10, 0, 0});
  // Ten ticks at 10 m/s move the body about 2 m. The boxes are 2 m wide and now span roughly x = 1
  // to 3, so a ray at x = 0 misses and one at x = 2 hits.
  Tick(world, 10);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, hit));
  ASSERT_TRUE(world.Raycast({2, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, frontId);
}

// Created far to near; the answer comes in creation order whatever the distance.
TEST_F(PhysicsTest, OverlapSphereAnswersInCreationOrderWithMasksAndTriggers) {
  // Its centre is exactly 4 m away, so its surface begins at 3.5 m, inside the query radius. It is
  // the farthest of the matches yet must be listed first.
  ColliderId far = StaticSphere(world, {4, 0, 0}, 0.5f, false, 0);
  Ball ball = MakeBall(world, {0, 0, 2}, {.gravity = false, .layer = 2});
  ColliderId zone = StaticBox(world, {0, 0, 0}, {1, 1, 1}, true, 1);
  ColliderId nearBox = StaticBox(world, {-2, 0, 0}, {1, 1, 1}, false, 2);
  ColliderId outside = StaticSphere(world, {10, 0, 0}, 0.5f);
  std::vector<ColliderId> out;
  // Of the five colliders only outside is missing, since its surface begins 9.5 m away. The calls
  // below reuse out, so each query must replace the previous answer.
  world.OverlapSphere({0, 0, 0}, 4, kAllLayers, true, out);
  EXPECT_EQ(out, (std::vector<ColliderId>{far, ball.collider, zone, nearBox}));
  world.OverlapSphere({0, 0, 0}, 4, kAllLayers, false, out);
  EXPECT_EQ(out, (std::vector<ColliderId>{far, ball.collider, nearBox}));
  world.OverlapSphere({0, 0, 0}, 4, 1u << 2, true, out);
  EXPECT_EQ(out, (std::vector<ColliderId>{ball.collider, nearBox}));
  // Layer 0 holds only far and outside. Disabling the first and moving the second to 3 m from the
  // centre swaps which of them the query finds, so both changes must take effect without a step.
  world.SetColliderEnabled(far, false);
  world.SetColliderPose(outside, {0, 3, 0}, Quat::Identity());
  world.OverlapSphere({0, 0, 0}, 4, 1u << 0, true, out);
  EXPECT_EQ(out, (std::vector<ColliderId>{outside}));
}

// A rotated box is tested as the box it is, not its bounding box.
TEST_F(PhysicsTest, OverlapSphereTestsShapesExactly) {
  ColliderDesc d;
  d.shape.size = {2, 2, 2};
  d.rotation = Quat::Euler(0, 45, 0);
  ColliderId box = world.CreateCollider(d);
  std::vector<ColliderId> out;
  // Turned 45 degrees it is a diamond: its corners reach 1.41 m along x, its sides pass
  // 1.27 m from (0.9, 0.9) in the x/z plane.
  world.OverlapSphere({0.9f, 0, 0.9f}, 0.1f, kAllLayers, true, out);
  EXPECT_TRUE(out.empty());
  world.OverlapSphere({1.35f, 0, 0}, 0.1f, kAllLayers, true, out);
  EXPECT_EQ(out, (std::vector<ColliderId>{box}));
}

// The grid and a plain scan must agree on a busy, changing city.
TEST(PhysicsOverlap, IndexAgreesWithScanningEveryCollider) {
  PhysicsWorld w;
  // The fixed seed repeats the same sequence on each run of a build, so a failing query number can
  // be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-500, 500), unit(0, 1);
  std::vector<ColliderId> ids;
  const Vec3 tri[] = {{0, 0, 0}, {6, 0, 0}, {0, 0, 6}, {0, 3, 3}};
  const uint32_t triIndices[] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 3000; ++i) {
    ColliderDesc d;
    int kind = i % 10;
    // Out of every ten colliders five are spheres, two boxes, two capsules and one a convex mesh.
    // The next line turns each 97th into a triangle mesh.
    d.shape.kind = kind < 5 ? ShapeKind::Sphere : kind < 7 ? ShapeKind::Box
                   : kind < 9 ? ShapeKind::Capsule : ShapeKind::ConvexMesh;
    if (i % 97 == 0) d.shape.kind = ShapeKind::TriangleMesh;
    d.shape.radius = 0.2f + 2 * unit(rng);
    d.shape.size = {1 + 8 * unit(rng), 1 + 20 * unit(rng), 1 + 8 * unit(rng)};
    d.shape.height = 1 + 4 * unit(rng);
    d.shape.direction = i % 3;
    d.shape.vertices = tri;
    d.shape.indices = triIndices;
    d.position = {pos(rng), 10 * unit(rng), pos(rng)};
    d.rotation = Quat::Euler(0, 360 * unit(rng), 20 * unit(rng));
    d.isTrigger = i % 7 == 0;
    d.layer = i % 4;
    if (i == 1500) d.shape = {.kind = ShapeKind::Box, .size = {900, 1, 900}};  // spans the city
    ids.push_back(w.CreateCollider(d));
  }
  for (int i = 0; i < 20; ++i) MakeBall(w, {pos(rng), 5, pos(rng)}, {.radius = 1, .gravity = false});

  // The scan is the reference answer, and the order must match as well as the content. ASSERT_EQ
  // returns only from this lambda, so a mismatch does not stop the later rounds.
  auto compare = [&](int queries) {
    std::vector<ColliderId> fast, slow;
    for (int q = 0; q < queries; ++q) {
      Vec3 c{pos(rng), 10 * unit(rng), pos(rng)};
      float r = q % 10 == 0 ? 300 * unit(rng) : 40 * unit(rng);
      // A third of the queries take all layers; the others take one of layers 0 to 3 plus layer 9,
      // where the churn below moves some colliders. For q = 4 the mask is layers 0 and 9.
      uint32_t mask = q % 3 == 0 ? kAllLayers : (1u << (q % 4)) | 1u << 9;
      bool triggers = q % 2 == 0;
      w.OverlapSphere(c, r, mask, triggers, fast);
      w.OverlapSphereScan(c, r, mask, triggers, slow);
      ASSERT_EQ(fast, slow) << "query " << q;
    }
  };
  compare(300);
  // Churn: moves, disables, destroys, layer changes and new colliders, then again.
  for (int i = 0; i < 400; ++i) {
    // The largest index is 399 * 7 = 2793, below the initial 3000, so no collider is picked twice
    // and a destroyed id is not used again.
    ColliderId id = ids[static_cast<size_t>(i * 7) % ids.size()];
    switch (i % 5) {
      case 0: w.SetColliderPose(id, {pos(rng), 0, pos(rng)}, Quat::Identity()); break;
      case 1: w.SetColliderEnabled(id, false); break;
      case 2: w.DestroyCollider(id); break;
      case 3: w.SetColliderLayer(id, 9); break;
      case 4: ids.push_back(StaticSphere(w, {pos(rng), 0, pos(rng)}, 1)); break;
    }
  }
  compare(300);
  // Stepping the world must leave the index in agreement with the scan too.
  Tick(w, 5);
  compare(100);
}

// The benchmark's city: the index answers exactly what scanning every node's distance does.
TEST(PhysicsOverlap, NodeCityIndexMatchesTheDistanceScan) {
  PhysicsWorld w;
  NodeCityLayout city = MakeNodeCity(10000, 2000);
  std::vector<ColliderId> ids = BuildNodeCity(w, city);
  std::vector<ColliderId> fast, slow;
  for (Vec3 c : MakeQueryPoints(200, 2000)) {
    // A sphere of radius 150 touches a node when their centres are at most 150 plus the node's
    // radius apart. Squared lengths are compared, which avoids a square root per node.
    float reach = 150 + city.nodeRadius;
    slow.clear();
    for (size_t i = 0; i < city.nodes.size(); ++i) {
      // Walking the nodes by index gives the ids in creation order, the order OverlapSphere
      // answers in, so no sorting is needed before the comparison.
      if ((city.nodes[i] - c).LengthSquared() <= reach * reach) slow.push_back(ids[i]);
    }
    w.OverlapSphere(c, 150, 1u << city.layer, true, fast);
    ASSERT_EQ(fast, slow);
    // Two empty lists would also be equal, so each query point must find at least one node.
    ASSERT_FALSE(fast.empty());
  }
}

}  // namespace
}  // namespace sc::test
