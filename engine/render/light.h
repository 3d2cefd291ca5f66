// Lights and lens flares, as state for the front end to draw. The component's enabled flag
// switches them on and off.
#pragma once

#include "engine/core/core.h"

namespace sc {

enum class LightType { Spot, Directional, Point };

}  // namespace sc

SC_ENUM_NAMES(sc::LightType, "Spot", "Directional", "Point");

namespace sc {

class Light : public Component {
  SC_COMPONENT(Light, Component)
 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  // Brightness multiplier, 0..8.
  float intensity = 1;
  // Reach of point and spot lights, in metres.
  float range = 10;
  // Full cone angle of spot lights, in degrees.
  float spotAngle = 30;

  static void Describe(TypeBuilder<Light>& t) {
    SC_FIELD(t, type);
    SC_FIELD(t, color);
    SC_FIELD(t, intensity).Range(0, 8);
    SC_FIELD(t, range);
    SC_FIELD(t, spotAngle);
  }
};

class LensFlare : public Component {
  SC_COMPONENT(LensFlare, Component)
 public:
  // Strength of the flare, 0 = invisible.
  float brightness = 1;
  Color color = Color::White();
  // How fast the flare fades in and out when it is hidden, per second.
  float fadeSpeed = 3;

  static void Describe(TypeBuilder<LensFlare>& t) {
    SC_FIELD(t, brightness);
    SC_FIELD(t, color);
    SC_FIELD(t, fadeSpeed);
  }
};

}  // namespace sc
