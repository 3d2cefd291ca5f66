/*
 * Starts and ends the nitro boost of the active car as the button is pressed and released. The
 * press saves the car's down force, and the release puts it back once, guarded by savedDownForce_.
 * Both work without a car, changing only the button, sound and lock.
 */
#include "game/robot_city/nitro_custom.h"

#include "game/common/shown.h"
#include "game/robot_city/fuel_hud.h"

namespace sc::game {

sc::pkg::CarController* NitroCustom::ActiveVehicle() const {
  if (carSceneManager) {
    if (sc::pkg::CarController* car = carSceneManager->ActivePlayerVehicle()) return car;
  }
  return carCameraRef ? carCameraRef->playerCar.Get() : nullptr;
}

void NitroCustom::onButtonDown() {
  sc::pkg::CarController* car = ActiveVehicle();
  if (car) {
    intialDF = car->downForce;
    savedDownForce_ = true;
  }
  SetShown(nossound, true);
  if (car) car->useNitro = true;
  if (nos) nos->SetPressing(true);
  if (PoliceCharTransformbtn) PoliceCharTransformbtn->SetInteractable(false);
}

void NitroCustom::onButtonUp() {
  if (PoliceCharTransformbtn) PoliceCharTransformbtn->SetInteractable(true);
  SetShown(nossound, false);
  sc::pkg::CarController* car = ActiveVehicle();
  // A release without a press first has no saved down force to put back.
  if (car && savedDownForce_) car->downForce = intialDF;
  savedDownForce_ = false;
  FuelHud* hud = FuelHud::Live();
  if (hud && hud->gas) hud->gas->SetPressing(false);
  if (car) car->useNitro = false;
  if (nos) nos->SetPressing(false);
  if (blurEffect) blurEffect->SetEnabled(false);
  // The shared controls are already reset by this point, so a missing car cannot leave the
  // transform button locked or the sound on.
  if (!car) return;
  auto* powers = car->GetComponent<PowersHandler>();
  // The flame's component may sit on a child, and passing true includes inactive children in the
  // search.
  if (!powers) powers = car->Object().GetComponentInChildren<PowersHandler>(true);
  if (powers) SetShown(powers->nitroParticle, false);
}

}  // namespace sc::game
