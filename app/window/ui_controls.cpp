/*
 * Runs each control once per frame in ImGui's immediate mode: toggles and sliders are drawn from
 * their current value first, then an ImGui item is laid on the rectangle and asked what the mouse
 * did. A change made by that input therefore shows on the next frame. ImGui's state queries refer
 * to the last submitted item, so they must come before another item is submitted. A control that
 * takes no input submits no item and falls back on a plain rectangle test for its return value.
 */
#include "app/window/ui_controls.h"

#include <algorithm>

#include <imgui_stdlib.h>

#include "app/window/script_driver.h"
#include "engine/ui/graphic.h"

namespace sc::app {
namespace {

// All these items share one label, so the pushed address is what tells them apart. Sides are
// raised to at least one pixel because ImGui does not accept a zero-sized button.
bool ItemOver(const UiElement& e, const void* id) {
  ImGui::SetCursorScreenPos(e.min);
  ImGui::PushID(id);
  ImVec2 size(std::max(e.max.x - e.min.x, 1.0f), std::max(e.max.y - e.min.y, 1.0f));
  bool pressed = ImGui::InvisibleButton("##control", size);
  ImGui::PopID();
  return pressed;
}

}  // namespace

void UiControls::Dim(ImDrawList& draw, const UiElement& e) const {
  draw.AddRectFilled(e.min, e.max, ToImColor(theme_.disabledTint, e.alpha),
                     FaceRounding(e, theme_.cornerRadius));
}

void UiControls::RecordCall(const SceneObject& o, const char* type, const char* op,
                            const std::string& arg) {
  // Path, type and method are joined before Token sees them, so they stay one word of the command;
  // `arg` is appended as given, already formatted or quoted by the caller.
  std::string line = "call " + Recorder::Token(o.Path() + ":" + type + "." + op);
  if (!arg.empty()) line += " " + arg;
  sink_.RecordLine(line);
}

bool UiControls::DoButton(Button& button, const UiElement& e, FaceState& state) {
  // Cleared before the early return, so ButtonPressed never reports an earlier button's press for
  // a disabled one.
  buttonPressed_ = false;
  if (!button.IsInteractable()) {
    state = FaceState::Disabled;
    return e.Hovered();
  }
  bool clicked = ItemOver(e, &button);
  // Activation is the frame the mouse goes down; `clicked` comes later, on release over the
  // button.
  buttonPressed_ = ImGui::IsItemActivated();
  bool active = ImGui::IsItemActive(), hovered = ImGui::IsItemHovered();
  state = active ? FaceState::Pressed : hovered ? FaceState::Hovered : FaceState::Normal;
  if (clicked) ScriptDriver::ClickButton(sink_, button);
  return hovered || active;
}

bool UiControls::DoHoldArea(PointerEvents& events, const UiElement& e, bool& pressed) {
  pressed = false;
  if (!events.AcceptsPress()) return e.Hovered();
  ItemOver(e, &events);
  pressed = ImGui::IsItemActivated();
  return ImGui::IsItemHovered() || ImGui::IsItemActive();
}

bool UiControls::DoToggle(ImDrawList& draw, Toggle& toggle, const UiElement& e) {
  float h = e.max.y - e.min.y;
  float box = std::min(h, 28.0f * e.pixelsPerUnit);
  // Centres the box vertically: a row from y 100 to 140 with a 28 pixel box puts it at 106 to 134.
  ImVec2 a(e.min.x + 2, (e.min.y + e.max.y - box) * 0.5f), b(a.x + box, a.y + box);
  draw.AddRectFilled(a, b, ToImColor({1, 1, 1, 0.85f}, e.alpha), 3);
  if (toggle.IsOn()) {
    float pad = box * 0.22f;
    draw.AddRectFilled(ImVec2(a.x + pad, a.y + pad), ImVec2(b.x - pad, b.y - pad),
                       ToImColor({0.2f, 0.55f, 0.95f, 1}, e.alpha), 2);
  }
  if (!toggle.IsInteractable()) {
    Dim(draw, e);
    return e.Hovered();
  }
  // Click runs only after a press and release on the item, and its result decides whether anything
  // is recorded.
  if (ItemOver(e, &toggle) && toggle.Click()) RecordCall(toggle.Object(), "Toggle", "Click", "");
  return ImGui::IsItemHovered() || ImGui::IsItemActive();
}

bool UiControls::DoSlider(ImDrawList& draw, Slider& slider, const UiElement& e) {
  float midY = (e.min.y + e.max.y) * 0.5f;
  float thick = std::max(4.0f, (e.max.y - e.min.y) * 0.25f);
  float t = slider.NormalizedValue();
  float x = e.min.x + (e.max.x - e.min.x) * t;
  draw.AddRectFilled(ImVec2(e.min.x, midY - thick * 0.5f), ImVec2(e.max.x, midY + thick * 0.5f),
                     ToImColor({0.25f, 0.25f, 0.28f, 0.9f}, e.alpha), thick * 0.5f);
  draw.AddRectFilled(ImVec2(e.min.x, midY - thick * 0.5f), ImVec2(x, midY + thick * 0.5f),
                     ToImColor({0.35f, 0.7f, 1, 1}, e.alpha), thick * 0.5f);
  draw.AddCircleFilled(ImVec2(x, midY), thick * 1.4f, ToImColor({1, 1, 1, 1}, e.alpha));
  if (!slider.IsInteractable()) {
    Dim(draw, e);
    return e.Hovered();
  }
  ItemOver(e, &slider);
  if (ImGui::IsItemActive()) {
    float width = std::max(e.max.x - e.min.x, 1.0f);
    // The value follows the pointer's absolute position, so a press on the bar jumps there: on a
    // bar from x 100 to 300, a mouse at 250 wants 0.75. Dragging past an end clamps.
    float want = Clamp01((ImGui::GetIO().MousePos.x - e.min.x) / width);
    float before = slider.GetValue();
    slider.SetNormalizedValue(want);
    // Compares and records the value read back from the slider, not the requested one, so holding
    // the mouse still adds no lines.
    if (slider.GetValue() != before) {
      RecordCall(slider.Object(), "Slider", "SetValue", Recorder::FormatFloat(slider.GetValue()));
    }
  }
  return ImGui::IsItemHovered() || ImGui::IsItemActive();
}

bool UiControls::DoInputField(ImDrawList& draw, UiGraphics& graphics, InputField& field,
                              const UiElement& e) {
  if (!field.IsInteractable()) {
    graphics.DrawLabel(draw, field.text.c_str(), e.min, e.max, 16, IM_COL32(200, 200, 200, 200));
    Dim(draw, e);
    return e.Hovered();
  }
  bool editing = editing_ == &field;
  if (!editing) editText_ = field.text;
  ImGui::SetCursorScreenPos(e.min);
  ImGui::PushID(&field);
  ImGui::SetNextItemWidth(std::max(e.max.x - e.min.x, 20.0f));
  ImGui::InputTextWithHint("##field", field.placeholder.c_str(), &editText_);
  bool active = ImGui::IsItemActive();
  bool done = ImGui::IsItemDeactivatedAfterEdit();
  ImGui::PopID();
  if (active) editing_ = &field;
  if (done) {
    editing_ = nullptr;
    if (field.SubmitText(editText_)) {
      RecordCall(field.Object(), "InputField", "SubmitText", Recorder::Quoted(editText_));
    }
  } else if (!active && editing) {
    // The field lost focus without an edit: there is nothing to submit, only the editing mark to
    // release.
    editing_ = nullptr;
  }
  return ImGui::IsItemHovered() || active;
}

}  // namespace sc::app
