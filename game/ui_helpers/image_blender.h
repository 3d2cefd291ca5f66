// `ImageBlender`: a slideshow. An overlay fades in over the main image, the main image turns to
// the next picture, the overlay fades out again, and after a pause the next change begins.
// The game time scale is put back to 1 at the start of every change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace sc::game {

class ImageBlender : public sc::Component {
  SC_COMPONENT(ImageBlender, sc::Component)

 public:
  sc::Ref<sc::Image> mainImage;
  sc::Ref<sc::Image> overlayImage;
  std::vector<std::string> images;  // sprite names
  float blendTime = 3;
  int currentImageIndex = 0;

  void Start() override;

  static void Describe(sc::TypeBuilder<ImageBlender>& t) {
    SC_FIELD(t, mainImage);
    SC_FIELD(t, overlayImage);
    SC_FIELD(t, images);
    SC_FIELD(t, blendTime);
    SC_FIELD(t, currentImageIndex);
  }

 private:
  sc::Routine Slideshow();
  void Show(int index);
  void SetOverlayAlpha(float alpha);
};

}  // namespace sc::game
