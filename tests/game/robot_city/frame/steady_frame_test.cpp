// The robot city's running level must not touch the heap frame after frame: a mission with
// its clock, the car driving, the GPS route redrawn, the HUD texts changing; and on foot, the
// octopus's tornado spinning with twelve bodies while both arm cannons aim and fire.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/robot_city_drive.h"
#include "tests/support/robot_city_powers.h"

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

TEST(RobotCityFrame, ATornadoAndTwoFiringCannonsAllocateNothing) {
  RobotCityPowers powers(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(powers.error, "");
  powers.Seconds(1);  // buffers reach their working size
  long before = AllocationCount();
  for (int i = 0; i < 120; ++i) powers.Step();
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_EQ(static_cast<int>(powers.Spin().caught.size()), RobotCityPowers::kHeld);
  EXPECT_TRUE(powers.Robot().shooting);
  EXPECT_GT(powers.Robot().LeftGun->launcher->ShotsFired(), 0);
  EXPECT_GT(powers.Robot().RightGun->launcher->ShotsFired(), 0);
}

}  // namespace
}  // namespace sc::test
