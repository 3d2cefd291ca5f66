#include "app/window/pointer_hold.h"

#include <string>

namespace sc::app {

void PointerHold::Record(const PointerEvents& events, const char* op) {
  sink_.RecordLine("call " + Recorder::Token(events.Object().Path() + ":PointerEvents." + op));
}

void PointerHold::Offer(PointerEvents& events, bool pressed) {
  if (held_.Get() == &events) {
    heldDrawn_ = true;
    return;
  }
  if (!pressed || held_ || !events.PointerDown()) return;
  Record(events, "PointerDown");
  // A down binding may hide the element at once: it let go by itself then, and a replay of
  // the recorded press does the same.
  if (!events.IsHeld()) return;
  held_ = &events;
  heldDrawn_ = true;
}

void PointerHold::EndFrame(bool pointerDown) {
  if (pointerDown && heldDrawn_) return;
  Release();
}

void PointerHold::Release() {
  PointerEvents* events = held_.Get();
  held_ = nullptr;
  heldDrawn_ = false;
  // Hidden or destroyed elements have already let go (PointerEvents::OnDisable).
  if (!events || !events->IsHeld()) return;
  Record(*events, "PointerUp");
  events->PointerUp();
}

}  // namespace sc::app
