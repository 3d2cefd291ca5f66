// The NavMeshAgent component moved by the World's navigation service, frame by frame.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"
#include "tests/engine/nav/nav_test_scenes.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr Vec3 kSouth{20, 0, 6};
constexpr Vec3 kNorth{20, 0, 34};

class AgentInWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service and its mesh are in place before the component is added, and the object already
    // stands at kSouth by then.
    nav = &InstallNavigation(world);
    ASSERT_TRUE(nav->Mesh().Build(test::YardWithBuilding(test::MiddleBuilding())));
    SceneObject& o = world.CreateObject("enemy");
    o.SetPosition(kSouth);
    agent = o.AddComponent<NavMeshAgent>();
  }
  // Runs frames until the agent arrives; returns the frames run.
  int RunUntilArrived(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      // HasPath comes first because an agent without a path can report a remaining distance of 0,
      // which would pass for an arrival.
      if (agent->HasPath() && agent->RemainingDistance() <= agent->stoppingDistance + 1e-3f) {
        return frame;
      }
      world.Step(kFrame);
    }
    // Returning the limit means the agent did not arrive, so callers require a smaller number.
    return maxFrames;
  }
  SceneObject& Enemy() { return agent->Object(); }

  World world;
  // Both pointers refer to things that live in the world above; after Destroy the agent pointer
  // must not be used.
  NavigationService* nav = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(AgentInWorld, WalksItsObjectToTheDestination) {
  agent->stoppingDistance = 1.0f;
  ASSERT_TRUE(agent->SetDestination(kNorth));
  EXPECT_FALSE(agent->PathPending());
  EXPECT_EQ(nav->AgentCount(), 1);
  world.Step(kFrame);
  EXPECT_GT(agent->Velocity().Length(), 0.0f);
  EXPECT_NE(Enemy().Position(), kSouth);
  // 1200 frames are 20 seconds of game time.
  ASSERT_LT(RunUntilArrived(1200), 1200);
  EXPECT_NEAR(Distance(Enemy().Position(), kNorth), 1.0f, 0.05f);
  // Facing the way it walked the last leg.
  const Vec3 last = agent->Path().Corners().back() - agent->Path().Corners().end()[-2];
  // The last leg runs between the final two corners. Its height is dropped because the object
  // turns only over the ground.
  EXPECT_LT(Angle(Enemy().Forward(), Vec3{last.x, 0, last.z}), 2.0f);
}

TEST_F(AgentInWorld, AnInitialDestinationFromSceneDataStartsTheWalk) {
  SceneObject& goal = world.CreateObject("goal");
  goal.SetPosition(kNorth);
  SceneObject& o = world.CreateObject("escort");
  // Kept inactive while it is set up, so the destination is already filled in when the agent first
  // becomes active, as it would be for an object loaded from data.
  o.SetActive(false);
  o.SetPosition(kSouth);
  auto* escort = o.AddComponent<NavMeshAgent>();
  escort->initialDestination = &goal;
  o.SetActive(true);
  world.Step(kFrame);
  EXPECT_TRUE(escort->HasPath());
  EXPECT_NEAR(Distance(escort->Destination(), kNorth), 0, 0.5f);
}

TEST_F(AgentInWorld, OperationsAreBoundByTheirDataNames) {
  ASSERT_TRUE(agent->CallOperation("SetDestination", Value(kNorth)));
  EXPECT_TRUE(agent->HasPath());
  // Bound as an operation that takes the new value, although its name reads like a property.
  ASSERT_TRUE(agent->CallOperation("isStopped", Value(true)));
  EXPECT_TRUE(agent->IsStopped());
  ASSERT_TRUE(agent->CallOperation("ResetPath"));
  EXPECT_FALSE(agent->HasPath());
  ASSERT_TRUE(agent->CallOperation("Warp", Value(Vec3{30, 0, 30})));
  // Warp has to move the scene object too, not just the agent's own idea of its place.
  EXPECT_EQ(Enemy().Position(), Vec3(30, 0, 30));
  const TypeInfo& type = NavMeshAgent::StaticType();
  for (const char* field : {"speed", "acceleration", "angularSpeed", "stoppingDistance"}) {
    EXPECT_NE(type.FindField(field), nullptr) << field;
  }
}

TEST_F(AgentInWorld, DisabledOrHiddenAgentsStandStill) {
  ASSERT_TRUE(agent->SetDestination(kNorth));
  world.Step(kFrame);
  agent->SetEnabled(false);
  // Disabling removes the agent from the service at once, before another frame runs.
  EXPECT_EQ(nav->AgentCount(), 0);
  const Vec3 held = Enemy().Position();
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_EQ(Enemy().Position(), held);

  // Enabled again before hiding, so the second half tests an inactive object alone.
  agent->SetEnabled(true);
  Enemy().SetActive(false);
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_EQ(Enemy().Position(), held);

  Enemy().SetActive(true);
  // No new destination is given, so arriving shows that the path outlived both interruptions.
  ASSERT_LT(RunUntilArrived(1200), 1200);
  EXPECT_LT(Distance(Enemy().Position(), kNorth), 0.01f);
}

TEST_F(AgentInWorld, DestroyedAgentsLeaveTheService) {
  ASSERT_TRUE(agent->SetDestination(kNorth));
  world.Destroy(&Enemy());
  // The count is read after a frame, which gives a deferred destruction time to finish.
  world.Step(kFrame);
  EXPECT_EQ(nav->AgentCount(), 0);
  world.Step(kFrame);  // nothing left to step
}

TEST_F(AgentInWorld, PausedTimeHoldsAgents) {
  ASSERT_TRUE(agent->SetDestination(kNorth));
  // Frames still run, but with no game time passing, so the agent must not move at all from its
  // start.
  world.Time().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_EQ(Enemy().Position(), kSouth);
}

TEST(NavigationServiceStatic, CalculatePathNeedsAServiceAndAMesh) {
  // Built without the fixture, because the first call needs a world that has no navigation
  // service.
  World world;
  NavPath path;
  // A leftover point, so that the check below proves a failed query empties the path.
  path.Add({1, 2, 3});
  EXPECT_FALSE(NavigationService::CalculatePath(world, kSouth, kNorth, path));
  EXPECT_TRUE(path.IsEmpty());
  NavigationService& nav = InstallNavigation(world);
  // The service exists now but its mesh has not been built, which must fail in the same way.
  EXPECT_FALSE(NavigationService::CalculatePath(world, kSouth, kNorth, path));
  ASSERT_TRUE(nav.Mesh().Build(test::YardWithBuilding(test::MiddleBuilding())));
  EXPECT_TRUE(NavigationService::CalculatePath(world, kSouth, kNorth, path));
  // A start, at least one bend and an end.
  EXPECT_GE(path.Corners().size(), 3u);
}

}  // namespace
}  // namespace sc
