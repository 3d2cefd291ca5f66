// A headless World with an input source, stepped at one physics tick per frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"

namespace sc::pkg::test {

class StandInWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;  // one physics tick per frame

  StandInWorld() {
    auto& service = world.AddService(std::make_unique<InputService>());
    input = &static_cast<InputService&>(service).State();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      input->BeginFrame();
      world.Step(kFrame);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  World world;
  InputState* input = nullptr;
};

}  // namespace sc::pkg::test
