// An agent's motion along its path: arriving, braking, stopping, turning and re-planning.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_agent_motion.h"
#include "engine/nav/nav_mesh.h"
#include "tests/engine/nav/nav_test_scenes.h"

namespace sc {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// kSouth and kNorth face each other along x = 20 with the building between them, so a route of 28
// units in a straight line has to bend.
constexpr Vec3 kSouth{20, 0, 6};
constexpr Vec3 kNorth{20, 0, 34};
constexpr Vec3 kEast{36, 0, 20};

class AgentMotion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One mesh serves the whole suite. The agent is handed a raw pointer to it, which works
    // because each test's fixture is destroyed before the suite is torn down.
    mesh_ = new NavMesh;
    ASSERT_TRUE(mesh_->Build(test::YardWithBuilding(test::MiddleBuilding())));
  }
  static void TearDownTestSuite() {
    delete mesh_;
    mesh_ = nullptr;
  }

  void SetUp() override {
    agent.SetNavMesh(mesh_);
    agent.SetSpeed(3.5f);
    // Some expectations below repeat 8 and 120 as plain numbers, so a change to these settings
    // must be carried over there.
    agent.SetAcceleration(8.0f);
    agent.SetAngularSpeed(120.0f);
  }

  // Steps until arrival or `seconds` run out; returns the steps taken. Checks on every step
  // that the agent keeps off the building and never exceeds its speed or acceleration.
  int Run(float seconds) {
    // Rounded, because seconds / kDt in float may come out just under a whole number, and
    // truncating would lose a step: 1 s must give 60.
    const int maxSteps = static_cast<int>(std::lround(seconds / kDt));
    float lastSpeed = agent.Velocity().Length();
    for (int step = 0; step < maxSteps; ++step) {
      // Tested before stepping, so an agent that has already arrived returns 0 and is not moved
      // again.
      if (agent.HasArrived()) return step;
      agent.Step(kDt, position, rotation);
      const float speed = agent.Velocity().Length();
      EXPECT_LE(speed, agent.Speed() + 1e-3f) << "step " << step;
      // Limits speeding up only, to 8 / 60 = 0.133 per step; a drop in speed always passes.
      EXPECT_LE(speed - lastSpeed, agent.Acceleration() * kDt + 1e-3f) << "step " << step;
      EXPECT_GT(test::GroundDistanceToBox(test::MiddleBuilding(), position), 0.2f);
      lastSpeed = speed;
    }
    // Running out of time returns the full step count, which is why callers check for strictly
    // less than 20 / kDt, that is 1200.
    return maxSteps;
  }

  static NavMesh* mesh_;
  NavAgentMotion agent;
  Vec3 position = kSouth;
  Quat rotation = Quat::Identity();
};
NavMesh* AgentMotion::mesh_ = nullptr;

TEST_F(AgentMotion, ArrivesWithinItsStoppingDistanceAndStays) {
  for (float stopping : {0.0f, 2.5f}) {
    SCOPED_TRACE(stopping);
    // Both passes share one agent, so the position is set back here and the path is dropped at the
    // end of the loop.
    position = kSouth;
    agent.SetStoppingDistance(stopping);
    ASSERT_TRUE(agent.SetDestination(position, kNorth));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(agent.RemainingDistance(), Distance(kSouth, kNorth));  // round the building
    ASSERT_LT(Run(20), 20 / kDt) << "never arrived";
    EXPECT_LE(Distance(position, kNorth), stopping + 0.01f);
    EXPECT_GE(Distance(position, kNorth), stopping - 0.05f) << "stopped early";
    EXPECT_LE(agent.RemainingDistance(), stopping + 0.01f);
    const Vec3 rest = position;
    // Half a second of further steps must not creep or jitter, hence the exact comparison with the
    // resting place.
    for (int i = 0; i < 30; ++i) agent.Step(kDt, position, rotation);
    EXPECT_EQ(position, rest);
    EXPECT_EQ(agent.Velocity(), Vec3::Zero());
    agent.ResetPath();
  }
}

TEST_F(AgentMotion, BrakesInsteadOfOvershooting) {
  // A short hop: it cannot reach full speed before it has to brake.
  ASSERT_TRUE(agent.SetDestination(position, kSouth + Vec3{1.5f, 0, 0}));
  // Reaching 3.5 at an acceleration of 8 takes 3.5 * 3.5 / 16 = 0.77 units and braking takes as
  // much again, a little more than the 1.5 available.
  Run(5);
  EXPECT_TRUE(agent.HasArrived());
  EXPECT_LT(Distance(position, kSouth + Vec3{1.5f, 0, 0}), 0.01f);
}

TEST_F(AgentMotion, StopsAndResumes) {
  ASSERT_TRUE(agent.SetDestination(position, kNorth));
  Run(1.0f);
  const float speed = agent.Velocity().Length();
  ASSERT_GT(speed, 3.0f);
  const float remaining = agent.RemainingDistance();
  agent.SetStopped(true);
  Run(1.0f);  // slows down at its acceleration, then stands
  // The stopping distance is v * v / 2a, about 0.77 from full speed. An instant halt would give 0
  // and fail.
  EXPECT_NEAR(remaining - agent.RemainingDistance(), speed * speed / (2 * 8.0f), 0.1f);
  const Vec3 halted = position;
  Run(1.0f);
  EXPECT_EQ(position, halted);
  EXPECT_EQ(agent.Velocity(), Vec3::Zero());
  // Stopping keeps the path, so the walk resumes below without a new SetDestination.
  EXPECT_TRUE(agent.HasPath());

  agent.SetStopped(false);
  ASSERT_LT(Run(20), 20 / kDt) << "never arrived after resuming";
  EXPECT_LT(Distance(position, kNorth), 0.01f);
}

TEST_F(AgentMotion, ReplansOnlyWhenTheDestinationMoves) {
  ASSERT_TRUE(agent.SetDestination(position, kNorth));
  Run(1.0f);
  // The first corner is where the plan was made. After a second of walking, a new plan would begin
  // somewhere else, so this corner tells whether one was made.
  const Vec3 firstStart = agent.Path().Corners().front();
  ASSERT_TRUE(agent.SetDestination(position, kNorth));
  EXPECT_EQ(agent.Path().Corners().front(), firstStart) << "the same destination re-planned";

  ASSERT_TRUE(agent.SetDestination(position, kEast));
  EXPECT_LT(Distance(agent.Path().Corners().front(), position), 0.05f);
  EXPECT_LT(Distance(agent.Path().Corners().back(), kEast), 0.05f);
  ASSERT_LT(Run(20), 20 / kDt);
  EXPECT_LT(Distance(position, kEast), 0.01f);
}

TEST_F(AgentMotion, KeepsItsPathWhenTheNewDestinationIsUnreachable) {
  ASSERT_TRUE(agent.SetDestination(position, kNorth));
  Run(0.5f);
  // A refused destination must leave the old one and its path in force, and the agent still walks
  // to kNorth.
  EXPECT_FALSE(agent.SetDestination(position, test::kIslandPoint));
  EXPECT_EQ(agent.Destination(), kNorth);
  ASSERT_LT(Run(20), 20 / kDt);
  EXPECT_LT(Distance(position, kNorth), 0.01f);
}

TEST_F(AgentMotion, TurnsTowardsTravelAtItsAngularSpeed) {
  rotation = Quat::LookRotation(Vec3::Back());  // facing away from the first leg
  ASSERT_TRUE(agent.SetDestination(position, kEast));
  const Vec3 leg = agent.Path().Corners()[agent.NextCorner()] - position;
  // Height is dropped so that the angle is measured over the ground, as the agent turns about the
  // vertical.
  const Vec3 firstLeg{leg.x, 0, leg.z};
  const float startAngle = Angle(Vec3::Back(), firstLeg);
  // More than 90 degrees ensures that the 60 degrees turned in the loop cannot already complete
  // the turn, which would spoil the exact check after it.
  ASSERT_GT(startAngle, 90.0f);
  for (int step = 0; step < 30; ++step) {
    const Quat before = rotation;
    agent.Step(kDt, position, rotation);
    // 120 degrees per second is 2 degrees per step.
    EXPECT_LE(Angle(before, rotation), 120.0f * kDt + 0.01f);
  }
  // 0.5 s at 120 deg/s turns it 60 degrees towards the first leg.
  EXPECT_NEAR(Angle(rotation * Vec3::Forward(), firstLeg), startAngle - 60.0f, 1.0f);
  // At most 120 degrees remain, one second of turning, so two seconds leave time to line up with
  // the direction of travel.
  Run(2.0f);
  const Vec3 travel = agent.Velocity();
  EXPECT_LT(Angle(rotation * Vec3::Forward(), Vec3{travel.x, 0, travel.z}), 1.0f);
}

TEST_F(AgentMotion, WarpPlansAgainFromTheNewPlace) {
  ASSERT_TRUE(agent.SetDestination(position, kNorth));
  Run(1.0f);
  // The test moves the position itself and then reports it through Warp, which drops the speed and
  // plans again to the destination already set.
  position = kEast;
  ASSERT_TRUE(agent.Warp(position));
  EXPECT_EQ(agent.Velocity(), Vec3::Zero());
  EXPECT_LT(Distance(agent.Path().Corners().front(), kEast), 0.05f);
  ASSERT_LT(Run(20), 20 / kDt);
  EXPECT_LT(Distance(position, kNorth), 0.01f);

  position = test::kIslandPoint;
  // Unlike a refused SetDestination, a refused Warp leaves no path, since the old one no longer
  // passes where the agent stands.
  EXPECT_FALSE(agent.Warp(position));
  EXPECT_FALSE(agent.HasPath());
}

TEST_F(AgentMotion, ResetPathStandsStill) {
  ASSERT_TRUE(agent.SetDestination(position, kNorth));
  Run(1.0f);
  // Takes effect without braking: speed and position are already at rest on the next step, whereas
  // SetStopped slows down first.
  agent.ResetPath();
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
  const Vec3 rest = position;
  agent.Step(kDt, position, rotation);
  EXPECT_EQ(position, rest);
  EXPECT_EQ(agent.Velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace sc
