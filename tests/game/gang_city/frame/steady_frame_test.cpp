// The gang city must not touch the heap frame after frame while the gangster drives among
// the street traffic: 30 cars on their rounds, the chase camera, the enter zones.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/gang_city_drive.h"

namespace sc::test {
namespace {

TEST(GangCityFrame, DrivingAmongTheTrafficAllocatesNothing) {
  GangCityDrive drive(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(drive.error, "");
  drive.Seconds(2);  // contact lists and routines reach their working size
  long before = AllocationCount();
  for (int i = 0; i < 120; ++i) {
    drive.Step();
    if (i % 30 == 0) drive.Keep();
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(drive.Car().Speed(), 10) << "the racer drives";
  EXPECT_GT(drive.MovingTraffic(), 20) << "the traffic drives";
}

}  // namespace
}  // namespace sc::test
