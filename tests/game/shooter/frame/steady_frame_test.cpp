// A running team deathmatch must not touch the heap frame after frame: 16 AI shooters hunting
// and firing hit scans at each other, the crosshair's ray, the clocks and the HUD.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/shooter_match.h"

namespace sc::test {
namespace {

TEST(ShooterFrame, ATeamDeathmatchOfSixteenShootersAllocatesNothing) {
  ShooterMatch match(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(match.error, "");
  match.Seconds(2);  // routines, pools and texts reach their working size
  long before = AllocationCount();
  for (int i = 0; i < 120; ++i) match.runtime->Step(ShooterMatch::kFrame);
  EXPECT_EQ(AllocationCount() - before, 0);
  int fighting = 0;
  for (pkg::AIShooter* bot : match.Bots()) fighting += bot->Target() ? 1 : 0;
  EXPECT_EQ(match.Bots().size(), static_cast<std::size_t>(kShooters));
  EXPECT_GT(fighting, kShooters / 2) << "the bots have someone to shoot at";
}

}  // namespace
}  // namespace sc::test
