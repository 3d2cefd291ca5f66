/*
 * Counts unscaled time down from each enable and turns the remainder into alpha: with `seconds` at
 * 0.5, 0.25 left gives 0.5. Without an image only the hiding happens.
 */
#include "game/gang_city/fade_flash.h"

#include "engine/core/world.h"

namespace sc::game {

void FadeFlash::OnEnable() {
  left_ = seconds;
  SetAlpha(1);
}

void FadeFlash::Update() {
  left_ -= GetWorld().Time().UnscaledDeltaTime();
  if (left_ <= 0) {
    Object().SetActive(false);
    return;
  }
  SetAlpha(seconds > 0 ? left_ / seconds : 0);
}

void FadeFlash::SetAlpha(float alpha) {
  if (!image) return;
  sc::Color c = image->color;
  c.a = alpha;
  image->SetColor(c);
}

}  // namespace sc::game
