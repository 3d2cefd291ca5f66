#include "packages/daily_rewards/wall_clock.h"

#include <chrono>
#include <cmath>
#include <memory>

namespace sc::pkg {

WallClock::WallClock(int64_t startSeconds) : start_(startSeconds) {}

int64_t WallClock::DeviceSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
int64_t WholeRealSeconds(const World& world) {
  return static_cast<int64_t>(std::floor(world.Time().UnscaledTime()));
}
}  // namespace

void WallClock::OnFrameBegin(World& world) { elapsed_ = WholeRealSeconds(world); }

WallClock* FindWallClock(const World& world) { return world.GetService<WallClock>(); }

WallClock& InstallWallClock(World& world) {
  if (WallClock* clock = FindWallClock(world)) return *clock;
  // A world that has run for a while reads the device's time now, not that plus its age.
  auto clock = std::make_unique<WallClock>(WallClock::DeviceSeconds() - WholeRealSeconds(world));
  clock->OnFrameBegin(world);
  return static_cast<WallClock&>(world.AddService(std::move(clock)));
}

}  // namespace sc::pkg
