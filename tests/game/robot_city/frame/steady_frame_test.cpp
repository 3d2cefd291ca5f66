// The robot city's running level must not touch the heap frame after frame: a mission with
// its clock, the car driving, the GPS route redrawn, the HUD texts changing; a fight with a
// crowd of chasers; the busiest streets, with 40 traffic cars on the street graph and 6 enemy
// cars replanning their chase of the player's car; and each of the robot's rides under way.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/robot_city_drive.h"
#include "tests/support/robot_city_enemies.h"
#include "tests/support/robot_city_rides.h"
#include "tests/support/robot_city_traffic.h"

namespace sc::test {
namespace {

TEST(RobotCityFrame, ADrivingMissionFrameAllocatesNothing) {
  RobotCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(drive.error, "");
  drive.Seconds(2);  // routines, pools and route buffers reach their working size
  const float startSpeed = drive.Car().Speed();
  long before = AllocationCount();
  for (int i = 0; i < 120; ++i) {
    drive.Step();
    if (i % 30 == 0) drive.Keep();
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(startSpeed, 10) << "the car drives";
}

// Level 4 with 24 chasers closing in, striking the robot and showing markers and health bars.
TEST(RobotCityFrame, AFightWithTwentyFourChasersAllocatesNothing) {
  EnemyLevel level(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(level.error, "");
  level.Keep();
  level.Seconds(2);  // pools, crowd buffers and marker texts reach their working size
  long before = AllocationCount();
  for (int i = 0; i < 120; ++i) {
    level.runtime->Step(EnemyLevel::kFrame);
    if (i % 30 == 0) level.Keep();
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  std::vector<game::RobotEnemyAICustom*> enemies;
  level.runtime->GetWorld().FindAllOfType(enemies);
  int attacking = 0;
  for (auto* e : enemies) attacking += e->IsAttacking() ? 1 : 0;
  EXPECT_EQ(enemies.size(), 24u);
  EXPECT_GT(attacking, 0) << "the chasers reach the robot and strike";
}

TEST(RobotCityFrame, BusyStreetsAllocateNothingAndKeepMoving) {
  RobotCityTraffic city(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(city.error, "");
  EXPECT_EQ(city.TrafficCount(), RobotCityTraffic::kTraffic);
  city.Seconds(3);  // paths, contact pairs and pools reach their working size
  const long before = AllocationCount();
  int closeFrames = 0;  // frames with an enemy car within laser range of the player's car
  for (int i = 0; i < 180; ++i) {
    city.Step();
    if (i % 30 == 0) city.Keep();
    for (const auto* e : city.Enemies()) closeFrames += e->called ? 1 : 0;
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(city.MovingTraffic(), RobotCityTraffic::kTraffic / 2) << "the traffic drives";
  EXPECT_GT(closeFrames, 0) << "enemy cars caught up with the player's car";
}

}  // namespace
}  // namespace sc::test

namespace sc::test {
namespace {

// Each ride, once it runs, must not touch the heap either: the jet in the air, either board
// under way, and the hooks reeling the robot in with both ropes drawn. The first hook shot
// grows the ropes' lines to their working size; the measured one reuses them.
class RobotCityRidesFrame : public ::testing::Test {
 protected:
  RobotCityRidesFrame() : rides(STEELCITY_SOURCE_DIR "/content") {}

  long Allocations(int frames) {
    long before = AllocationCount();
    for (int i = 0; i < frames; ++i) rides.Step();
    return AllocationCount() - before;
  }

  RobotCityRides rides;
};

TEST_F(RobotCityRidesFrame, TheJetInTheAir) {
  ASSERT_EQ(rides.error, "");
  rides.jetPad->BoardJet();
  rides.Stick(0.1f, 1);
  rides.Seconds(1);
  // Up the middle avenue, clear of the blocks and of the rings (a ring pays once: an event,
  // not the frame).
  SceneObject& jet = rides.jetPad->jet->Object();
  jet.SetPosition({0, 30, -140});
  rides.Seconds(0.5);
  const float startZ = jet.Position().z;
  EXPECT_EQ(Allocations(120), 0);
  EXPECT_GT(jet.Position().z, startZ + 5) << "the jet flies";
}

TEST_F(RobotCityRidesFrame, BothBoardsUnderWay) {
  ASSERT_EQ(rides.error, "");
  rides.boarder->StartSkating();
  rides.Stick(0.5f, 0);
  rides.Seconds(0.5);
  const float startZ = rides.Robot().Position().z;
  EXPECT_EQ(Allocations(60), 0) << "skateboard";
  EXPECT_NE(rides.Robot().Position().z, startZ) << "the skateboard rolls";

  rides.boarder->HoverReward();
  rides.Stick(-0.5f, 1);
  rides.Seconds(0.5);
  EXPECT_EQ(Allocations(60), 0) << "hoverboard";
}

TEST_F(RobotCityRidesFrame, TheHooksReeling) {
  ASSERT_EQ(rides.error, "");
  game::GrapplingHook& hand = *rides.hooks->rightHand;
  rides.Robot().SetPosition({30, 0, -125});
  rides.Seconds(0.2);
  rides.hooks->Stretching();
  rides.Seconds(4);
  ASSERT_TRUE(hand.AtRest()) << "the first shot ends at the plate";

  rides.Robot().SetPosition({30, 0, -125});
  rides.Seconds(0.2);
  rides.hooks->Stretching();
  ASSERT_TRUE(hand.IsGrappling());
  rides.Step();
  EXPECT_EQ(Allocations(30), 0);
  EXPECT_TRUE(hand.IsGrappling()) << "still reeling while measured";
}

}  // namespace
}  // namespace sc::test
