// The one door from the window to the game's InputState: device input, the touch
// controls and window scripts all come through here, so a recording sees every change.
// Channels resolve a name once; setting through a channel does no lookup.
#pragma once

#include <string>
#include <string_view>

#include "app/window/recorder.h"
#include "engine/input/input_state.h"

namespace sc::app {

class InputSink {
 public:
  struct AxisChannel {
    AxisId id{};
    std::string name;
  };
  struct ButtonChannel {
    ButtonId id{};
    std::string name;
  };
  struct KeyChannel {
    KeyId id{};
    std::string name;
  };

  // `recorder` may be null (no recording); both must outlive the sink.
  InputSink(InputState& state, Recorder* recorder) : state_(state), recorder_(recorder) {}

  AxisChannel Axis(std::string_view name) { return {state_.FindAxis(name), std::string(name)}; }
  ButtonChannel Button(std::string_view name) {
    return {state_.FindButton(name), std::string(name)};
  }
  KeyChannel Key(std::string_view name) { return {state_.FindKey(name), std::string(name)}; }

  void SetAxis(const AxisChannel& c, float value);
  void AddAxis(const AxisChannel& c, float delta);
  void SetButton(const ButtonChannel& c, bool down);
  void SetKey(const KeyChannel& c, bool down);
  // Marks a UI click (the click itself is the caller's) and other script-level events.
  void RecordClick(const std::string& path);
  void RecordLine(const std::string& line);

  InputState& State() { return state_; }
  Recorder* GetRecorder() const { return recorder_; }

 private:
  InputState& state_;
  Recorder* recorder_;
};

}  // namespace sc::app
