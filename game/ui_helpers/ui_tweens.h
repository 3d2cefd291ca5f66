// Helpers that tween a UI value by themselves: a fill that runs up again and again, and a
// panel that slides to one place when shown and to another when hidden.
#pragma once

#include "engine/anim/easing.h"
#include "engine/anim/tween.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace sc::game {

// From its first frame, runs `filledImage`'s fill from 0 up to `endFillAmount` over
// `animationDuration` seconds, linear, starting over for ever.
class FilledAnimation : public sc::Component {
  SC_COMPONENT(FilledAnimation, sc::Component)

 public:
  sc::Ref<sc::Image> filledImage;
  float animationDuration = 1;
  float endFillAmount = 1;

  void Start() override;

  static void Describe(sc::TypeBuilder<FilledAnimation>& t) {
    SC_FIELD(t, filledImage);
    SC_FIELD(t, animationDuration);
    SC_FIELD(t, endFillAmount);
  }
};

// Slides its own UI element: on enable to `enableRectPos`, on disable to `disableRectPos`
// (the hidden panel ends where the next show starts from). Each slide takes `duration`,
// starts after `delay`, follows `easeType`, and runs in real time with `IgnorTimeScele`.
class DOMove : public sc::Component {
  SC_COMPONENT(DOMove, sc::Component)

 public:
  sc::Ref<sc::RectTransform> rect;  // taken from its own object on creation
  sc::Vec2 enableRectPos;
  sc::Vec2 disableRectPos;
  float duration = 0.5f;
  float delay = 0;
  sc::Ease easeType = sc::Ease::Unset;
  bool IgnorTimeScele = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<DOMove>& t) {
    SC_FIELD(t, enableRectPos);
    SC_FIELD(t, disableRectPos);
    SC_FIELD(t, duration);
    SC_FIELD(t, delay);
    SC_FIELD(t, easeType);
    SC_FIELD(t, IgnorTimeScele);
  }

 private:
  void SlideTo(sc::Vec2 place);

  sc::Tween slide_;
};

}  // namespace sc::game
