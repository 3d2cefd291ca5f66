// A World for the presentation helpers' tests: input, preferences and tweens, stepped at 60
// frames a second, with the helpers registered.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/anim_types.h"
#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"
#include "game/ui_helpers/register_ui_helpers.h"

namespace sc::game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

class HelpersWorld : public ::testing::Test {
 protected:
  HelpersWorld() {
    RegisterUiHelpersTypes(registry);
    registry.ResetStatics();
    world.AddService(std::make_unique<InputService>());
    world.AddService(std::make_unique<PrefsService>());
    InstallAnimServices(world);
  }
  ~HelpersWorld() override { registry.ResetStatics(); }

  // Steps whole frames until `seconds` have passed.
  void Run(double seconds) {
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // A helper configured before it wakes, as a scene would.
  template <class T, class F>
  T& Add(SceneObject& o, F configure) {
    bool was = o.ActiveSelf();
    o.SetActive(false);
    T* helper = o.AddComponent<T>();
    configure(*helper);
    o.SetActive(was);
    return *helper;
  }

  Registry registry;
  World world{&registry};
};

}  // namespace sc::game::testing
