// Rebuilding the World's navigation mesh from the colliders marked with NavArea.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"
#include "tests/engine/nav/nav_test_scenes.h"

namespace sc {
namespace {

constexpr Vec3 kSouth{20, 0, 6};
constexpr Vec3 kNorth{20, 0, 34};

class RebuildFromColliders : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPhysics(world);
    nav = &InstallNavigation(world);
  }

  // A box collider on a new object, configured before it goes live.
  BoxCollider& AddBox(const char* name, Vec3 position, Vec3 size, float yawDeg = 0,
                      SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent);
    o.SetActive(false);
    o.SetPosition(position);
    o.SetRotation(Quat::Euler(0, yawDeg, 0));
    auto* box = o.AddComponent<BoxCollider>();
    box->size = size;
    o.SetActive(true);
    return *box;
  }
  void Mark(BoxCollider& box, NavAreaKind kind) {
    box.Object().AddComponent<NavArea>()->kind = kind;
  }

  World world;
  NavigationService* nav = nullptr;
};

TEST_F(RebuildFromColliders, WalkableGroundAndObstaclesShapeThePath) {
  BoxCollider& ground = AddBox("ground", {20, -0.5f, 20}, {40, 1, 40});
  Mark(ground, NavAreaKind::Walkable);
  // A building turned 30 degrees, marked on its parent: the nearest NavArea decides.
  SceneObject& block = world.CreateObject("block");
  block.AddComponent<NavArea>()->kind = NavAreaKind::Obstacle;
  AddBox("building", {20, 1.5f, 20}, {12, 3, 6}, 30, &block);
  // Neither a trigger nor a disabled collider carves, even right across the yard.
  BoxCollider& trigger = AddBox("zone", {20, 1, 26}, {40, 2, 2});
  trigger.SetTrigger(true);
  Mark(trigger, NavAreaKind::Obstacle);
  BoxCollider& off = AddBox("gate", {20, 1, 12}, {40, 2, 2});
  Mark(off, NavAreaKind::Obstacle);
  off.SetEnabled(false);
  // Unmarked colliders are not ground.
  AddBox("roof", {60, 5, 0}, {10, 1, 10});

  ASSERT_TRUE(nav->Rebuild(world));
  NavPath path;
  ASSERT_TRUE(NavigationService::CalculatePath(world, kSouth, kNorth, path));
  const NavObstacleBox footprint{{20, 1.5f, 20}, {6, 1.5f, 3}, 30};
  ASSERT_GE(path.Corners().size(), 3u);
  for (size_t i = 1; i < path.Corners().size(); ++i) {
    EXPECT_GT(test::SegmentClearance(footprint, path.Corners()[i - 1], path.Corners()[i]), 0.3f);
  }
  EXPECT_FALSE(NavigationService::CalculatePath(world, kSouth, {60, 5.5f, 0}, path));
}

TEST_F(RebuildFromColliders, NothingMarkedLeavesNoMesh) {
  AddBox("ground", {20, -0.5f, 20}, {40, 1, 40});
  LogCapture log;
  EXPECT_FALSE(nav->Rebuild(world));
  EXPECT_FALSE(nav->Mesh().IsBuilt());
  EXPECT_TRUE(log.Contains("Navigation: no walkable colliders are marked with NavArea; no mesh"));
}

// A crowd agent keeps walking through a rebuild: the crowd starts again on the new mesh
// and takes the agent in with its destination. A rebuild that finds no ground drops it.
TEST_F(RebuildFromColliders, CrowdAgentsWalkOnAcrossARebuild) {
  BoxCollider& ground = AddBox("ground", {20, -0.5f, 20}, {40, 1, 40});
  Mark(ground, NavAreaKind::Walkable);
  ASSERT_TRUE(nav->Rebuild(world));
  SceneObject& o = world.CreateObject("walker");
  o.SetPosition(kSouth);
  auto* agent = o.AddComponent<NavMeshAgent>();
  agent->avoidOthers = true;
  ASSERT_TRUE(agent->SetDestination(kNorth));
  ASSERT_TRUE(agent->InCrowd());
  for (int f = 0; f < 120; ++f) world.Step(1.0 / 60);
  ASSERT_TRUE(nav->Rebuild(world));
  EXPECT_TRUE(agent->InCrowd());
  for (int f = 0; f < 900; ++f) world.Step(1.0 / 60);
  EXPECT_LT(Distance(o.Position(), kNorth), 1.0f);

  world.Destroy(ground.Object().GetComponent<NavArea>());
  world.Step(1.0 / 60);
  EXPECT_FALSE(nav->Rebuild(world));
  EXPECT_FALSE(agent->InCrowd());
  world.Step(1.0 / 60);
}

}  // namespace
}  // namespace sc
