// `ImageFill`: a fill bar that runs up and down for ever (a ping-pong), `fillValue` ×
// `fillSpeed` of the bar per second of game time.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace sc::game {

class ImageFill : public sc::Component {
  SC_COMPONENT(ImageFill, sc::Component)

 public:
  sc::Ref<sc::Image> fillImage;
  float fillValue = 0;
  float fillSpeed = 0;
  bool isFill = true;  // filling, else emptying

  void Update() override;

  static void Describe(sc::TypeBuilder<ImageFill>& t) {
    SC_FIELD(t, fillImage);
    SC_FIELD(t, fillValue);
    SC_FIELD(t, fillSpeed);
    SC_FIELD(t, isFill);
  }
};

}  // namespace sc::game
