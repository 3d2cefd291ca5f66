/*
 * Drives a looping fill and a sliding panel through CurveTween. The callbacks hold references to
 * the UI parts and check them on each call, since a tween can still run when its target has gone.
 */
#include "game/ui_helpers/ui_tweens.h"

#include "game/ui_helpers/curve_tween.h"

namespace sc::game {

void FilledAnimation::Start() {
  if (!filledImage) {
    sc::Log::Error("Filled Image reference is not set.");
    return;
  }
  // The tween reads its start value from the image, so the fill must be emptied first or the run
  // would begin from whatever it showed.
  filledImage->SetFillAmount(0);
  sc::Ref<sc::Image> image = filledImage;
  CurveTween(
      GetWorld(), *filledImage,
      [image] { return image ? static_cast<float>(image->fillAmount) : 0; },
      [image](float v) {
        if (image) image->SetFillAmount(v);
      },
      endFillAmount, animationDuration, sc::Ease::Linear)
      .SetLoops(-1);
}

void DOMove::Awake() { rect = Object().GetComponent<sc::RectTransform>(); }

void DOMove::OnEnable() { SlideTo(enableRectPos); }

void DOMove::OnDisable() { SlideTo(disableRectPos); }

// A new slide replaces one still running, so a quick hide and show ends at the show's place.
void DOMove::SlideTo(sc::Vec2 place) {
  if (!rect) return;
  slide_.Kill();
  sc::Ref<sc::RectTransform> r = rect;
  slide_ = CurveTween(
      GetWorld(), *rect, [r] { return r ? r->anchoredPosition : sc::Vec2{}; },
      [r](sc::Vec2 p) {
        if (r) r->SetAnchoredPosition(p);
      },
      place, duration, easeType);
  // The start place is read after the delay, so the slide begins from where the panel is then.
  slide_.SetDelay(delay).SetUpdate(IgnorTimeScele);
}

}  // namespace sc::game
