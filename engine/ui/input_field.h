// Single-line text input. The front end (or a test) types with SubmitText, which ends the
// edit: `onEndEdit` bindings run first (with the text as their argument unless they carry a
// fixed one), then the run-time listeners. Writing `text` directly raises nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_binding.h"

namespace sc {

class InputField : public Selectable {
  SC_COMPONENT(InputField, Selectable)
 public:
  std::string text;
  // Shown while the text is empty.
  std::string placeholder;
  // Longest text a player may enter, in bytes; 0 = no limit.
  int characterLimit = 0;
  std::vector<UiEventBinding> onEndEdit;

  // The player entered `typed` and finished: the text (cut to characterLimit) is stored and
  // the end-edit listeners run. Ignored when not interactable (returns false).
  bool SubmitText(const std::string& typed);
  // Ends an edit of the current text (listeners run even when not interactable).
  void EndEdit();

  int AddEndEditListener(std::function<void(const std::string&)> listener) {
    return listeners_.Subscribe(std::move(listener));
  }
  void RemoveEndEditListener(int token) { listeners_.Unsubscribe(token); }
  // Removes the run-time listeners only; the scene-bound bindings stay.
  void RemoveAllListeners() { listeners_.Clear(); }

  static void Describe(TypeBuilder<InputField>& t) {
    SC_FIELD(t, text);
    SC_FIELD(t, placeholder);
    SC_FIELD(t, characterLimit);
    SC_FIELD(t, onEndEdit);
    SC_OP(t, SubmitText);
    SC_OP(t, EndEdit);
  }

 private:
  Event<const std::string&> listeners_;
};

}  // namespace sc
