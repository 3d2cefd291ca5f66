// Buttons. A click runs the scene-bound `onClick` bindings first, then the run-time
// listeners, each in the order they were added, and only while the button is interactable
// (see selectable.h): a click on a hidden, disabled or non-interactable button does nothing.
//
// Run-time listeners may add or remove listeners while a click runs: removed ones are not
// called afterwards, added ones from the next click on.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_binding.h"

namespace sc {

class Button : public Selectable {
  SC_COMPONENT(Button, Selectable)
 public:
  std::vector<UiEventBinding> onClick;

  // A tap on the button. True when it was interactable and its bindings and listeners ran.
  bool Click();

  // Returns a token for RemoveListener.
  int AddListener(std::function<void()> listener) {
    return listeners_.Subscribe(std::move(listener));
  }
  void RemoveListener(int token) { listeners_.Unsubscribe(token); }
  // Removes the run-time listeners only; the scene-bound onClick bindings stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  int ListenerCount() const { return listeners_.Count(); }

  static void Describe(TypeBuilder<Button>& t) {
    SC_FIELD(t, onClick);
    SC_OP(t, Click);
  }

 private:
  Event<> listeners_;
};

}  // namespace sc
