/*
 * Reads the active car once per late frame and turns its engine speed into an arc and a needle
 * angle, and its speed and gear into texts. ReadRpmGauge does the arithmetic without touching the
 * scene; the component fetches the car and applies the result.
 */
#include "game/robot_city/player_car_specs_handler.h"

#include <cmath>

#include "engine/core/format.h"
#include "packages/car_physics/car_scene_manager.h"

namespace sc::game {

namespace {
constexpr float kYellowFrom = 0.4f;
constexpr float kRedFrom = 0.66f;
}  // namespace

// With 3000 of 6000 rpm and needle angles 0 and -245, the share is 0.5: half an arc, yellow,
// needle at -122.5 degrees. A share of exactly 0.4 is already yellow.
RpmGauge ReadRpmGauge(float rpm, float maxRpm, float minRotation, float maxRotation, float alpha) {
  float r = maxRpm > 0 ? rpm / maxRpm : 0;
  if (!(r >= 0)) r = 0;  // also catches NaN
  if (r > 1) r = 1;
  RpmGauge gauge;
  gauge.fill = r;
  if (r < kYellowFrom) {
    gauge.color = {0, 1, 0, alpha};
  } else if (r < kRedFrom) {
    gauge.color = {1, 1, 0, alpha};
  } else {
    gauge.color = {1, 0, 0, alpha};
  }
  gauge.needleDeg =
      sc::Clamp(minRotation + r * (maxRotation - minRotation), kNeedleMinDeg, kNeedleMaxDeg);
  return gauge;
}

void PlayerCarSpecsHandler::OnEnable() {
  // The texts may have been changed while the speedometer was away.
  shownSpeed_ = shownGear_ = INT_MIN;
  if (!cars_) cars_ = GetWorld().FindFirstOfType<sc::pkg::CarSceneManager>(true);
  TakePlayerVehicle();
}

void PlayerCarSpecsHandler::TakePlayerVehicle() {
  if (cars_) activePlayerVehicle = cars_->ActivePlayerVehicle();
}

void PlayerCarSpecsHandler::LateUpdate() {
  const sc::pkg::CarController* car = activePlayerVehicle.Get();
  if (!car) {
    // A frame without a car only looks for one; the readouts follow from the next frame.
    TakePlayerVehicle();
    return;
  }
  ShowRpm(*car);
  ShowReadouts(*car);
}

void PlayerCarSpecsHandler::ShowRpm(const sc::pkg::CarController& car) {
  if (!RpmFillingImage) return;
  const RpmGauge gauge =
      ReadRpmGauge(car.EngineRpm(), car.maxEngineRpm, minRotation, maxRotation, alphaValue);
  RpmFillingImage->SetColor(gauge.color);
  RpmFillingImage->SetFillAmount(gauge.fill);
  if (Needle) Needle->Object().SetLocalEulerAngles({0, 0, gauge.needleDeg});
}

void PlayerCarSpecsHandler::ShowReadouts(const sc::pkg::CarController& car) {
  if (SpeedText) {
    const int speed = static_cast<int>(std::lround(car.Speed()));
    if (speed != shownSpeed_) SpeedText->SetText(sc::FormatInt(speed));
    shownSpeed_ = speed;
  }
  if (GearCount) {
    const int gear = car.CurrentGear();
    if (gear != shownGear_) GearCount->SetText(sc::FormatInt(gear));
    shownGear_ = gear;
  }
}

}  // namespace sc::game
