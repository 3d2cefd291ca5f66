/*
 * Buffers input between frames and turns it into stable per-frame values and press or release
 * edges. Setters write only the pending side of an axis or the target side of a switch, and
 * BeginFrame moves these to the side that the getters read. Ids are plain indices into the axis,
 * button and key vectors, which only grow, so an id keeps its meaning. Reads by name search the
 * same vectors without registering anything, while writes by name go through the Find methods and
 * may add an entry.
 */
#include "engine/input/input_state.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace sc {

namespace {

// Pointer movement: reported per frame, never clamped.
constexpr std::array<std::string_view, 3> kDeltaAxes = {"Mouse X", "Mouse Y", "Mouse ScrollWheel"};

bool IsDeltaAxis(std::string_view name) {
  for (std::string_view d : kDeltaAxes) {
    if (d == name) return true;
  }
  return false;
}

}  // namespace

AxisId InputState::FindAxis(std::string_view name) {
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    if (axes_[i].name == name) return static_cast<AxisId>(i);
  }
  // The delta flag is decided once, at registration, by an exact match of the name.
  axes_.push_back(Axis{std::string(name), IsDeltaAxis(name)});
  return static_cast<AxisId>(axes_.size() - 1);
}

ButtonId InputState::FindButton(std::string_view name) {
  return static_cast<ButtonId>(FindSwitch(buttons_, name));
}

KeyId InputState::FindKey(std::string_view name) {
  return static_cast<KeyId>(FindSwitch(keys_, name));
}

float InputState::GetAxis(AxisId id) const {
  const std::size_t i = Index(id);
  return i < axes_.size() ? axes_[i].value : 0.0f;
}

void InputState::SetAxis(AxisId id, float value) {
  const std::size_t i = Index(id);
  if (i >= axes_.size()) return;
  Axis& axis = axes_[i];
  // NaN is replaced before it is stored, since in a delta axis it would spoil every later AddAxis
  // sum of the frame.
  if (std::isnan(value)) value = 0;
  axis.pending = axis.isDelta ? value : Clamp(value, -1.0f, 1.0f);
}

void InputState::AddAxis(AxisId id, float delta) {
  const std::size_t i = Index(id);
  if (i >= axes_.size() || std::isnan(delta)) return;
  Axis& axis = axes_[i];
  // Two motion events of 3 and 4 give a delta axis 7, while an absolute axis at 0.8 plus 0.5 stops
  // at 1.
  axis.pending = axis.isDelta ? axis.pending + delta : Clamp(axis.pending + delta, -1.0f, 1.0f);
}

void InputState::BeginFrame() {
  for (Axis& axis : axes_) {
    axis.value = axis.pending;
    // Movement is used up by the frame that shows it. An absolute axis keeps its pending value and
    // so holds its position until it is set again.
    if (axis.isDelta) axis.pending = 0;
  }
  for (std::vector<Switch>* list : {&buttons_, &keys_}) {
    for (Switch& s : *list) {
      // A bounce that the frame never saw is shown as one frame of the other state first.
      const bool next = s.target != s.held ? s.target : (s.bounced ? !s.held : s.held);
      // A press and release between frames leaves target and held false with bounced true, so next
      // is true and this frame shows down. On the following frame target differs from held, next
      // is false and up is shown.
      s.down = next && !s.held;
      s.up = !next && s.held;
      s.held = next;
      s.bounced = false;
    }
  }
}

float InputState::GetAxis(std::string_view name) const {
  for (const Axis& axis : axes_) {
    if (axis.name == name) return axis.value;
  }
  return 0.0f;
}

bool InputState::GetButton(std::string_view name) const {
  const Switch* s = LookUp(buttons_, name);
  return s && s->held;
}

bool InputState::GetButtonDown(std::string_view name) const {
  const Switch* s = LookUp(buttons_, name);
  return s && s->down;
}

bool InputState::GetButtonUp(std::string_view name) const {
  const Switch* s = LookUp(buttons_, name);
  return s && s->up;
}

bool InputState::GetKey(std::string_view name) const {
  const Switch* s = LookUp(keys_, name);
  return s && s->held;
}

bool InputState::GetKeyDown(std::string_view name) const {
  const Switch* s = LookUp(keys_, name);
  return s && s->down;
}

bool InputState::GetKeyUp(std::string_view name) const {
  const Switch* s = LookUp(keys_, name);
  return s && s->up;
}

const InputState::Switch& InputState::Read(const std::vector<Switch>& list, std::size_t index) {
  // An id this state never handed out (a default-made one) reads as an idle switch.
  static const Switch kIdle{};
  return index < list.size() ? list[index] : kIdle;
}

void InputState::Write(std::vector<Switch>& list, std::size_t index, bool down) {
  if (index >= list.size()) return;
  Switch& s = list[index];
  // Repeating the current state, as key repeat does, changes nothing and does not count as a
  // bounce.
  if (down == s.target) return;
  s.target = down;
  // Only a return to the visible state needs the flag, because otherwise target already differs
  // from held. Press, release, press leaves the flag set, but BeginFrame then follows target and
  // shows a single press.
  if (s.target == s.held) s.bounced = true;
}

std::size_t InputState::FindSwitch(std::vector<Switch>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return i;
  }
  list.push_back(Switch{std::string(name)});
  return list.size() - 1;
}

// The pointer is valid only until the list grows, so callers read it at once and don't keep it.
// Null means the name was never registered.
const InputState::Switch* InputState::LookUp(const std::vector<Switch>& list,
                                             std::string_view name) {
  for (const Switch& s : list) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace sc
