#include "engine/ui/input_field.h"

namespace sc {

bool InputField::SubmitText(const std::string& typed) {
  if (!IsInteractable()) return false;
  text = typed;
  if (characterLimit > 0 && text.size() > static_cast<size_t>(characterLimit)) {
    size_t cut = static_cast<size_t>(characterLimit);
    // Never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  EndEdit();
  return true;
}

void InputField::EndEdit() {
  // A listener may change the text; every one of them sees what was entered.
  std::string entered = text;
  World::CallbackScope scope(GetWorld());
  InvokeAll(onEndEdit, Value(entered));
  listeners_.Invoke(entered);
}

}  // namespace sc
