// A flash that fades away each time its object is shown: the Graphic on the same object
// starts at `peakAlpha` and eases to clear over `duration` seconds of real time (it runs
// while the game is paused too), then stays clear. The Graphic's colour is kept, only its
// alpha moves; taps pass through it once it has faded.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/graphic.h"

namespace sc {

class FlashOnEnable : public Component {
  SC_COMPONENT(FlashOnEnable, Component)
 public:
  float peakAlpha = 0.85f;  // 0..1
  float duration = 0.45f;   // s

  // Seconds since the object was last shown.
  float Elapsed() const { return elapsed_; }

  void OnEnable() override;
  void Update() override;

  static void Describe(TypeBuilder<FlashOnEnable>& t) {
    SC_FIELD(t, peakAlpha);
    SC_FIELD(t, duration);
  }

 private:
  void SetAlpha(float a);

  Ref<Graphic> graphic_;
  float elapsed_ = 0;
};

}  // namespace sc
