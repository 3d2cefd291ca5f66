// The robot city's running level must not touch the heap frame after frame: a mission with
// its clock, the car driving, the GPS route redrawn, the HUD texts changing.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/robot_city_drive.h"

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

}  // namespace
}  // namespace sc::test
