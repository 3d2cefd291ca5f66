#include "game/ui_helpers/image_fill.h"

namespace sc::game {

// A bar already at the end it is heading for turns at once: one that starts full while
// filling (an image's fill is full by default) empties instead of standing still.
void ImageFill::Update() {
  if (!fillImage) return;
  float step = fillValue * fillSpeed * GetWorld().Time().DeltaTime();
  float fill = fillImage->fillAmount;
  if (isFill) {
    if (fill < 1) fillImage->SetFillAmount(fill + step);
    if (fillImage->fillAmount >= 1) isFill = false;
  } else {
    if (fill > 0) fillImage->SetFillAmount(fill - step);
    if (fillImage->fillAmount <= 0) isFill = true;
  }
}

}  // namespace sc::game
