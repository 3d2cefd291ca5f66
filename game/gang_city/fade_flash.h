// FadeFlash: a short full-screen flash on its image. Shown, it fades from opaque to clear over
// `seconds` (real time, so a paused game still clears it) and hides itself.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace sc::game {

class FadeFlash : public sc::Component {
  SC_COMPONENT(FadeFlash, sc::Component)

 public:
  float seconds = 0.5f;
  sc::Ref<sc::Image> image;

  void OnEnable() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<FadeFlash>& t) {
    SC_FIELD(t, seconds);
    SC_FIELD(t, image);
  }

 private:
  void SetAlpha(float alpha);
  float left_ = 0;
};

}  // namespace sc::game
