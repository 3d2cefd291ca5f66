// UI images: a sprite (by name) tinted by the graphic's colour, drawn whole or, for Filled
// images, in part: fillAmount (0..1, every write clamps) of the sprite along fillMethod,
// starting from fillOrigin.
//
// fillOrigin by method: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// radial methods 0 = bottom, 1 = right, 2 = top, 3 = left (Radial90: the corners
// bottom-left, top-left, top-right, bottom-right).
#pragma once

#include <string>

#include "engine/render/unit_float.h"
#include "engine/ui/graphic.h"

namespace sc {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

}  // namespace sc

SC_ENUM_NAMES(sc::ImageType, "Simple", "Sliced", "Tiled", "Filled");
SC_ENUM_NAMES(sc::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360");

namespace sc {

class Image : public Graphic {
  SC_COMPONENT(Image, Graphic)
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  UnitFloat fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void SetSprite(std::string name) { sprite = std::move(name); }
  void SetFillAmount(float amount) { fillAmount = amount; }
  // The share of the sprite drawn: fillAmount for Filled images, else all of it.
  float VisibleFraction() const {
    return type == ImageType::Filled ? static_cast<float>(fillAmount) : 1.0f;
  }

  static void Describe(TypeBuilder<Image>& t) {
    SC_FIELD(t, sprite);
    SC_FIELD(t, type);
    SC_FIELD(t, fillMethod);
    SC_FIELD(t, fillAmount).Range(0, 1);
    SC_FIELD(t, fillOrigin);
    SC_FIELD(t, fillClockwise);
    SC_FIELD(t, preserveAspect);
    SC_OP(t, SetSprite);
    SC_OP(t, SetFillAmount);
  }
};

}  // namespace sc
