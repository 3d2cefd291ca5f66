// Toggles: an on/off state with change listeners. SetIsOn raises the scene-bound
// `onValueChanged` bindings (with the new state as their argument unless they carry a fixed
// one), then the run-time listeners, only when the state actually changes. Writes through
// the `isOn` field (scene data, copies, tools) and SetIsOnWithoutNotify raise nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_binding.h"

namespace sc {

class Toggle : public Selectable {
  SC_COMPONENT(Toggle, Selectable)
 public:
  bool isOn = true;
  std::vector<UiEventBinding> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn = on; }
  // A tap: flips the state when interactable (see selectable.h). True when it flipped.
  bool Click();

  int AddListener(std::function<void(bool)> listener) {
    return listeners_.Subscribe(std::move(listener));
  }
  void RemoveListener(int token) { listeners_.Unsubscribe(token); }
  // Removes the run-time listeners only; the scene-bound bindings stay.
  void RemoveAllListeners() { listeners_.Clear(); }

  static void Describe(TypeBuilder<Toggle>& t) {
    SC_FIELD(t, isOn);
    SC_FIELD(t, onValueChanged);
    SC_OP(t, SetIsOn);
    SC_OP(t, SetIsOnWithoutNotify);
    SC_OP(t, Click);
  }

 private:
  Event<bool> listeners_;
};

}  // namespace sc
