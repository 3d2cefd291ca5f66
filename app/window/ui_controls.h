// The UI's controls under the mouse: buttons, toggles, sliders and input fields take clicks,
// drags and typing through ImGui items laid over their rectangles. Every change goes into
// the recording as the script command that repeats it: `click PATH` for buttons, and
// `call PATH:Toggle.Click`, `call PATH:Slider.SetValue V`, `call PATH:InputField.SubmitText
// "..."` for the others. Controls that are not interactable look dimmed and take nothing.
// Press-and-hold elements (PointerEvents) report where the press landed; PointerHold
// keeps them held.
#pragma once

#include <string>

#include "app/window/input_sink.h"
#include "app/window/ui_element.h"
#include "app/window/ui_graphics.h"
#include "app/window/ui_theme.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace sc::app {

class UiControls {
 public:
  // The theme must outlive the controls.
  UiControls(InputSink& sink, const UiTheme& theme) : sink_(sink), theme_(theme) {}

  // Each returns true when the control took the mouse this frame (hovered or held).
  // A button draws nothing: `state` is what its face shows (ui_graphics.h draws it).
  bool DoButton(Button& button, const UiElement& e, FaceState& state);
  bool DoToggle(ImDrawList& draw, Toggle& toggle, const UiElement& e);
  bool DoSlider(ImDrawList& draw, Slider& slider, const UiElement& e);
  bool DoInputField(ImDrawList& draw, UiGraphics& graphics, InputField& field, const UiElement& e);
  // A press-and-hold element without a Button: takes the press over its rectangle.
  // `pressed`: the mouse went down on it this frame.
  bool DoHoldArea(PointerEvents& events, const UiElement& e, bool& pressed);
  // Whether the mouse went down on the button of the last DoButton call this frame (a
  // Button with PointerEvents takes both its click and the hold through one item).
  bool ButtonPressed() const { return buttonPressed_; }
  // The player is typing into this field (it keeps the keys wherever the pointer goes).
  bool IsEditing(const InputField& field) const { return editing_ == &field; }

 private:
  void Dim(ImDrawList& draw, const UiElement& e) const;
  void RecordCall(const SceneObject& o, const char* type, const char* op, const std::string& arg);

  InputSink& sink_;
  const UiTheme& theme_;
  const InputField* editing_ = nullptr;  // the field whose text the player is typing
  std::string editText_;
  bool buttonPressed_ = false;
};

}  // namespace sc::app
