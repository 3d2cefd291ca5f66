// The play scene's speedometer: speed and gear readouts, an engine-speed arc coloured green,
// yellow and red, and a needle that follows the engine speed. It reads the car package's
// player vehicle every late frame, after the car has moved.
#pragma once

#include <climits>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "packages/car_physics/car_controller.h"

namespace sc::pkg {
class CarSceneManager;
}

namespace sc::game {

// What the arc and the needle show for one engine speed.
struct RpmGauge {
  float fill = 0;  // 0..1, the share of the maximum engine speed
  sc::Color color;
  float needleDeg = 0;  // about the screen axis, -250..0
};

inline constexpr float kNeedleMinDeg = -250;
inline constexpr float kNeedleMaxDeg = 0;

// The arc turns yellow at 40 % of the maximum engine speed and red at 66 %. Outside 0..1 the
// share is clamped; a car without a maximum (0 or less) reads as standing still instead of
// dividing by zero.
RpmGauge ReadRpmGauge(float rpm, float maxRpm, float minRotation, float maxRotation, float alpha);

class PlayerCarSpecsHandler : public sc::Component {
  SC_COMPONENT(PlayerCarSpecsHandler, sc::Component)

 public:
  // Each of these may be absent; the others still work.
  sc::Ref<sc::Text> SpeedText;
  sc::Ref<sc::Text> GearCount;
  sc::Ref<sc::Image> RpmFillingImage;
  sc::Ref<sc::RectTransform> Needle;
  sc::Ref<sc::pkg::CarController> activePlayerVehicle;
  // Needle angles in degrees at zero and at maximum engine speed.
  float minRotation = 0;
  float maxRotation = -245;
  // Opacity of the arc colour, 0..1.
  float alphaValue = 0.5f;

  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<PlayerCarSpecsHandler>& t) {
    SC_FIELD(t, SpeedText);
    SC_FIELD(t, GearCount);
    SC_FIELD(t, RpmFillingImage);
    SC_FIELD(t, Needle);
    SC_FIELD(t, activePlayerVehicle);
    SC_FIELD(t, minRotation);
    SC_FIELD(t, maxRotation);
    SC_FIELD(t, alphaValue);
  }

 private:
  void TakePlayerVehicle();
  void ShowRpm(const sc::pkg::CarController& car);
  void ShowReadouts(const sc::pkg::CarController& car);

  sc::Ref<sc::pkg::CarSceneManager> cars_;
  // The numbers on screen: texts are formatted only when these change.
  int shownSpeed_ = INT_MIN;
  int shownGear_ = INT_MIN;
};

}  // namespace sc::game
