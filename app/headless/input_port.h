// The one way play scripts reach the game's input: `axis`, `button`, `key` and `click` are
// declared once and call a port. The headless runner's port sets the InputState and clicks
// directly; the window's goes through its InputSink, so a recording sees the same input.
#pragma once

#include <string>

#include "engine/input/input_state.h"

namespace sc {
class Button;
}

namespace sc::app {

class InputPort {
 public:
  virtual ~InputPort() = default;
  virtual void SetAxis(const std::string& name, float value) = 0;
  virtual void SetButton(const std::string& name, bool down) = 0;
  virtual void SetKey(const std::string& name, bool down) = 0;
  // Runs the button's click (listeners run only when it is active and interactable).
  virtual void Click(Button& button) = 0;
};

// Straight to an InputState, for the headless runner.
class DirectInputPort : public InputPort {
 public:
  explicit DirectInputPort(InputState& state) : state_(state) {}
  void SetAxis(const std::string& name, float value) override { state_.SetAxis(name, value); }
  void SetButton(const std::string& name, bool down) override { state_.SetButton(name, down); }
  void SetKey(const std::string& name, bool down) override { state_.SetKey(name, down); }
  void Click(Button& button) override;

 private:
  InputState& state_;
};

}  // namespace sc::app
