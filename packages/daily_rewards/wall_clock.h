// The device's wall clock as the daily rewards read it: whole seconds since the Unix epoch
// (UTC), which tests and the headless runner can move.
//
// The clock reads the device once, when it is made, and from then on follows the World's
// real (unscaled) time in whole seconds, plus an offset that Advance adds to. A headless run
// therefore reads the same differences between times however fast it runs, and a play script
// can jump a day ahead without waiting. The offset is not stored: it lasts as long as the
// World.
#pragma once

#include <cstdint>

#include "engine/core/world.h"

namespace sc::pkg {

class WallClock : public EngineService {
 public:
  // Starts at `startSeconds` since the epoch (the device's clock by default).
  explicit WallClock(int64_t startSeconds = DeviceSeconds());

  // The device's clock now, in whole seconds since the epoch.
  static int64_t DeviceSeconds();

  int64_t NowSeconds() const { return start_ + elapsed_ + offset_; }
  // Moves the clock by `seconds` (negative: back, as a player who sets the phone's date back).
  void Advance(int64_t seconds) { offset_ += seconds; }
  int64_t OffsetSeconds() const { return offset_; }

  void OnFrameBegin(World& world) override;

 private:
  int64_t start_;
  int64_t elapsed_ = 0;
  int64_t offset_ = 0;
};

// The world's wall clock, or null when none is installed. Looks up by type: not per frame.
WallClock* FindWallClock(const World& world);
// The world's wall clock, installing one that reads the device when there is none. Installs a
// World service: call it outside frames (at start-up), never from a component's callback.
WallClock& InstallWallClock(World& world);

}  // namespace sc::pkg
