// Shared by the window tests: the tests' own content folder, a component that turns input
// and clicks into preferences, and a runtime configuration that knows it.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/scene/runtime.h"

namespace sc::app::test {

// tests/app/window/content: one scene, "Showcase".
std::string ContentDir();

// Counts Fire1 presses ("Fired"), Space presses ("Jumps"), clicks of Canvas/Play ("Clicks",
// "ClickFrame"), focus losses ("FocusLost") and pauses ("Pauses"), and sums the Horizontal
// axis ("Steer") and Mouse X ("LookX") over frames.
class PrefProbe : public Component {
  SC_COMPONENT(PrefProbe, Component)
 public:
  void Start() override;
  void Update() override;
  void Bump();
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  static void Describe(TypeBuilder<PrefProbe>& t) { SC_OP(t, Bump); }

 private:
  ButtonId fire_{};
  KeyId space_{};
  AxisId horizontal_{};
  AxisId mouseX_{};
  float steer_ = 0;
  float look_ = 0;
};

// The game's types, the engine's, and PrefProbe; content from ContentDir(). An empty
// `dataDir` keeps the preference store in memory.
RuntimeConfig TestConfig(const std::string& dataDir);

}  // namespace sc::app::test
