/*
 * Drives a FramePacer set to 60 frames a second and at most 4 frames a call, and checks how many
 * whole frames Advance reports. Part of a frame left over is carried to the next call, so results
 * depend on the calls before; a new pacer or Reset owes nothing.
 */
#include "app/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace sc::app {
namespace {

// Each row feeds real seconds one call at a time and expects the frames due after each.
TEST(FramePacer, TurnsRealTimeIntoWholeFrames) {
  struct Row {
    const char* what;
    std::vector<double> seconds;
    std::vector<int> due;
  } rows[] = {
      {"exactly one frame per 1/60 s", {1 / 60.0, 1 / 60.0, 1 / 60.0}, {1, 1, 1}},
      {"fast drawing waits for the frame", {0.004, 0.004, 0.004, 0.004, 0.004}, {0, 0, 0, 0, 1}},
      {"a slow draw owes two frames", {2.5 / 60.0, 0.5 / 60.0}, {2, 1}},
      {"a stall is capped, and the rest is dropped", {1.0, 1 / 60.0}, {4, 1}},
      {"time running backwards counts as none", {-1.0, 1 / 60.0}, {0, 1}},
  };
  for (const Row& r : rows) {
    FramePacer pacer(60, 4);
    for (size_t i = 0; i < r.seconds.size(); ++i) {
      EXPECT_EQ(pacer.Advance(r.seconds[i]), r.due[i]) << r.what << ", call " << i;
    }
  }
}

TEST(FramePacer, ThousandsOfFramesKeepInStepWithRealTime) {
  FramePacer pacer(60, 4);
  long frames = 0;
  for (int i = 0; i < 36000; ++i) frames += pacer.Advance(1 / 120.0);  // five minutes at 120 Hz
  EXPECT_EQ(frames, 18000);
  pacer.Advance(0.5 / 60);
  // Half a frame is owed at this point; without the reset, 0.5 + 0.6 would make 1.1 and the next
  // call would return 1.
  pacer.Reset();
  EXPECT_EQ(pacer.Advance(0.6 / 60), 0) << "time owed before a reset is forgotten";
}

}  // namespace
}  // namespace sc::app
