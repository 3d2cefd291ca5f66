/*
 * Each setter changes the game's state first, by the channel's id, and then passes the same change
 * to the recorder by the channel's name, if there is a recorder.
 */
#include "app/window/input_sink.h"

namespace sc::app {

void InputSink::SetAxis(const AxisChannel& c, float value) {
  state_.SetAxis(c.id, value);
  if (recorder_) recorder_->Axis(c.name, value);
}

void InputSink::AddAxis(const AxisChannel& c, float delta) {
  // Adding zero changes nothing, so it stays out of the recording too.
  if (delta == 0) return;
  state_.AddAxis(c.id, delta);
  if (recorder_) recorder_->AxisDelta(c.name, delta);
}

void InputSink::SetButton(const ButtonChannel& c, bool down) {
  state_.SetButton(c.id, down);
  if (recorder_) recorder_->Button(c.name, down);
}

void InputSink::SetKey(const KeyChannel& c, bool down) {
  state_.SetKey(c.id, down);
  if (recorder_) recorder_->Key(c.name, down);
}

void InputSink::RecordClick(const std::string& path) {
  if (recorder_) recorder_->Click(path);
}

void InputSink::RecordLine(const std::string& line) {
  if (recorder_) recorder_->Line(line);
}

}  // namespace sc::app
