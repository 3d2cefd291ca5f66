// A World with the platform stand-ins installed, stepped at 60 frames per second, and a
// journal that callbacks write to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace sc::test {

inline constexpr double kFrame = 1.0 / 60.0;

class PlatformTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  void Note(std::string what) { journal.push_back(std::move(what)); }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }

  World world;
  Platform platform = InstallPlatform(world);
  std::vector<std::string> journal;
};

}  // namespace sc::test
