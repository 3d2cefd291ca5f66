// The one UI element the mouse (or a finger, which SDL turns into the mouse) holds down:
// its PointerEvents get onPointerDown when the press lands on it and onPointerUp when the
// button is let go anywhere, or as soon as the element is no longer drawn (hidden, faded
// out, destroyed, or no longer taking raycasts), so a held pedal never sticks. The press and
// the player's release go into the recording as `call PATH:PointerEvents.PointerDown` /
// `.PointerUp`; a release the game caused (hiding the element) replays by itself.
//
// Per frame: BeginFrame, then Offer for every drawn element that has PointerEvents, then
// EndFrame with the mouse button's state.
#pragma once

#include "app/window/input_sink.h"
#include "engine/ui/pointer_events.h"

namespace sc::app {

class PointerHold {
 public:
  explicit PointerHold(InputSink& sink) : sink_(sink) {}

  void BeginFrame() { heldDrawn_ = false; }
  // `events` is drawn this frame; `pressed`: the press went down on it this frame.
  void Offer(PointerEvents& events, bool pressed);
  // `pointerDown`: the primary button (or finger) is still held.
  void EndFrame(bool pointerDown);
  // Lets go now (the window lost focus, a scene is going away).
  void Release();

  PointerEvents* Held() const { return held_.Get(); }

 private:
  void Record(const PointerEvents& events, const char* op);

  InputSink& sink_;
  Ref<PointerEvents> held_;
  bool heldDrawn_ = false;
};

}  // namespace sc::app
