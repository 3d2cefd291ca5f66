/*
 * Runs a slideshow as one endless routine, started once the index is known to be valid. The
 * overlay's alpha hides the moment at which the main image's sprite changes.
 */
#include "game/ui_helpers/image_blender.h"

#include <algorithm>

namespace sc::game {

namespace {

// In C++ the remainder keeps the dividend's sign, so index -1 of 5 gives -1, then 4 after adding
// the count. The count must not be 0.
int Wrap(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

void ImageBlender::Start() {
  GetWorld().Time().SetTimeScale(1);
  if (images.empty()) return;
  currentImageIndex = Wrap(currentImageIndex, static_cast<int>(images.size()));
  Show(currentImageIndex);
  StartRoutine(Slideshow());
}

void ImageBlender::Show(int index) {
  if (mainImage) mainImage->SetSprite(images[static_cast<size_t>(index)]);
}

void ImageBlender::SetOverlayAlpha(float alpha) {
  if (!overlayImage) return;
  sc::Color c = overlayImage->color;
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  overlayImage->SetColor(c);
}

// Each fade moves the alpha by the frame's share of `blendTime` once per frame, in game time.
sc::Routine ImageBlender::Slideshow() {
  // Read once, so the list must not shrink while the slideshow runs.
  const int count = static_cast<int>(images.size());
  const sc::Clock& clock = GetWorld().Time();
  while (true) {
    GetWorld().Time().SetTimeScale(1);
    for (float t = 0; t < 1;) {
      // A blend time of 0 or less completes the fade in one frame instead of dividing by it.
      t += blendTime > 0 ? clock.DeltaTime() / blendTime : 1;
      SetOverlayAlpha(t);
      co_await sc::NextFrame();
    }
    // The overlay is fully opaque here, so the swap is covered.
    Show(Wrap(currentImageIndex + 1, count));
    for (float t = 0; t < 1;) {
      t += blendTime > 0 ? clock.DeltaTime() / blendTime : 1;
      SetOverlayAlpha(1 - t);
      co_await sc::NextFrame();
    }
    currentImageIndex = Wrap(currentImageIndex + 1, count);
    co_await sc::WaitForSecondsRealtime(blendTime);
  }
}

}  // namespace sc::game
