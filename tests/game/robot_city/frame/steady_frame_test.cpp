// The robot city's running level must not touch the heap frame after frame: a mission with
// its clock, the car driving, the GPS route redrawn, the HUD texts changing; a fight with a
// crowd of chasers.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/robot_city_drive.h"
#include "tests/support/robot_city_enemies.h"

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

}  // namespace
}  // namespace sc::test
