/*
 * Restarts a count of seconds on each enable and turns the share of time left into the Graphic's
 * alpha on every update until it runs out.
 */
#include "engine/anim/flash_on_enable.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc {

void FlashOnEnable::SetAlpha(float a) {
  if (!graphic_) graphic_ = GetComponent<Graphic>();
  if (!graphic_) return;
  graphic_->color.a = a;
  graphic_->raycastTarget = a > 0;
}

void FlashOnEnable::OnEnable() {
  elapsed_ = 0;
  SetAlpha(Clamp01(peakAlpha));
}

void FlashOnEnable::Update() {
  if (elapsed_ >= duration) return;
  elapsed_ += GetWorld().Time().UnscaledDeltaTime();
  const float left = duration > 0 ? Clamp01(1 - elapsed_ / duration) : 0;
  // Halfway through, 0.5 * 0.5 leaves a quarter of the peak.
  SetAlpha(Clamp01(peakAlpha) * left * left);  // quick at first, then a soft tail
}

}  // namespace sc
