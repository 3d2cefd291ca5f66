// Agents that avoid each other: the navigation service's crowd under the World's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/core.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"
#include "tests/engine/nav/nav_test_scenes.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Crowd : public ::testing::Test {
 protected:
  void SetUp() override {
    nav = &InstallNavigation(world);
    ASSERT_TRUE(nav->Mesh().Build(test::YardWithBuilding(test::MiddleBuilding())));
  }
  NavMeshAgent& Agent(Vec3 at, bool avoid = true) {
    SceneObject& o = world.CreateObject("walker");
    o.SetPosition(at);
    auto* a = o.AddComponent<NavMeshAgent>();
    a->avoidOthers = avoid;
    a->radius = 0.5f;
    agents.push_back(a);
    return *a;
  }
  // The least distance between any two agents over `frames`, checking each frame that every
  // agent stands on the mesh and outside the building.
  float RunAndWatch(int frames) {
    float closest = INFINITY;
    for (int f = 0; f < frames; ++f) {
      world.Step(kFrame);
      for (size_t i = 0; i < agents.size(); ++i) {
        const Vec3 p = agents[i]->Object().Position();
        EXPECT_TRUE(nav->Mesh().SamplePosition(p, 0.05f).has_value()) << "frame " << f;
        EXPECT_GT(test::GroundDistanceToBox(test::MiddleBuilding(), p), 0.0f) << "frame " << f;
        for (size_t j = i + 1; j < agents.size(); ++j) {
          closest = std::min(closest, Distance(p, agents[j]->Object().Position()));
        }
      }
    }
    return closest;
  }

  World world;
  NavigationService* nav = nullptr;
  std::vector<NavMeshAgent*> agents;
};

// Head-on along the same line: crowd agents sidestep and both arrive; lone agents (on
// another row of the yard) walk through each other.
TEST_F(Crowd, AgentsWalkingAtEachOtherPassSideBySide) {
  for (bool avoid : {true, false}) {
    SCOPED_TRACE(avoid ? "crowd" : "alone");
    agents.clear();
    const float row = avoid ? 8.0f : 32.0f;
    NavMeshAgent& west = Agent({4, 0, row}, avoid);
    NavMeshAgent& east = Agent({36, 0, row}, avoid);
    ASSERT_TRUE(west.SetDestination({36, 0, row}));
    ASSERT_TRUE(east.SetDestination({4, 0, row}));
    EXPECT_EQ(west.InCrowd(), avoid);
    float closest = RunAndWatch(900);
    if (avoid) {
      EXPECT_GT(closest, 0.8f);  // two radii of 0.5, less a little give
    } else {
      EXPECT_LT(closest, 0.3f);  // a frame's walk apart as they cross
    }
    EXPECT_LT(Distance(west.Object().Position(), {36, 0, row}), 1.0f);
    EXPECT_LT(Distance(east.Object().Position(), {4, 0, row}), 1.0f);
  }
}

// Eight chasers converging on one point beside the building: they crowd round it without
// stacking up, none leaves the mesh or cuts into the building.
TEST_F(Crowd, ChasersConvergingOnOnePointKeepApartAndOnTheMesh) {
  const Vec3 goal{20, 0, 15};
  for (int i = 0; i < 8; ++i) {
    float x = 4 + static_cast<float>(i % 4) * 10.0f;
    float z = i < 4 ? 4.0f : 36.0f;
    ASSERT_TRUE(Agent({x, 0, z}).SetDestination(goal));
  }
  EXPECT_EQ(nav->Crowd().ActiveCount(), 8);
  float closest = RunAndWatch(1200);
  EXPECT_GT(closest, 0.7f);
  for (NavMeshAgent* a : agents) EXPECT_LT(Distance(a->Object().Position(), goal), 4.0f);
}

// No mesh near the destination: refused, the old one kept. A destination on the island is
// on the mesh but out of reach: the agent goes as near as it can and says the way is cut.
TEST_F(Crowd, UnreachableDestinationsAreRefusedOrReachedInPart) {
  NavMeshAgent& a = Agent({10, 0, 10});
  ASSERT_TRUE(a.SetDestination({30, 0, 10}));
  EXPECT_FALSE(a.SetDestination({20, 0, 200}));
  EXPECT_EQ(a.Destination(), Vec3(30, 0, 10));
  ASSERT_TRUE(a.SetDestination(test::kIslandPoint));
  RunAndWatch(900);
  EXPECT_TRUE(a.IsPathPartial());
  EXPECT_LT(a.Object().Position().x, test::kYardSize + 0.1f);
  EXPECT_GT(a.Object().Position().x, test::kYardSize - 2.0f);
}

// Stopping brings the agent to rest; resuming walks on. Game code moving the object puts
// the agent there; disabling it leaves the crowd, enabling it joins again with its goal.
TEST_F(Crowd, StopTeleportAndDisableKeepTheAgentInStep) {
  NavMeshAgent& a = Agent({4, 0, 4});
  ASSERT_TRUE(a.SetDestination({36, 0, 4}));
  world.Step(kFrame);
  a.SetStopped(true);
  for (int f = 0; f < 120; ++f) world.Step(kFrame);
  const Vec3 rest = a.Object().Position();
  world.Step(kFrame);
  EXPECT_LT(a.Velocity().Length(), 0.05f);
  EXPECT_EQ(a.Object().Position(), rest);
  a.SetStopped(false);
  a.Object().SetPosition({4, 0, 36});
  for (int f = 0; f < 60; ++f) world.Step(kFrame);
  EXPECT_GT(a.Object().Position().z, 30.0f);  // walked on from the new place
  EXPECT_GT(a.Velocity().Length(), 1.0f);

  a.SetEnabled(false);
  EXPECT_EQ(nav->Crowd().ActiveCount(), 0);
  EXPECT_FALSE(a.InCrowd());
  a.SetEnabled(true);
  EXPECT_TRUE(a.InCrowd());
  for (int f = 0; f < 1200; ++f) world.Step(kFrame);
  EXPECT_LT(Distance(a.Object().Position(), {36, 0, 4}), 1.0f);
}

}  // namespace
}  // namespace sc
