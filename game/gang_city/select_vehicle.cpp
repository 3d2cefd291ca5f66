#include "game/gang_city/select_vehicle.h"

#include "game/gang_city/controlles_switcher.h"
#include "game/gang_city/game_play_missions.h"
#include "game/gang_city/tank_enter_exit.h"

namespace sc::game {

bool SelectVehicle::Prepare() {
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  if (!switcher) return false;
  if (GamePlayMissions* missions = GamePlayMissions::instance.Get()) {
    missions->Mission = true;
    missions->GarageMission = true;
  }
  switcher->IsTPSPlayer = true;
  switcher->vehicle = _vehicle;
  switcher->vehiclePos = vehiclePos;
  return true;
}

void SelectVehicle::DriveCar() {
  if (Prepare()) ControllesSwitcher::instance->CarEnter();
}

// The bike is ridden as it stands in the scene: it becomes the bike in reach first. The copy
// request stays for the next car entry.
void SelectVehicle::DriveBike() {
  if (!Prepare()) return;
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  if (_vehicle && _vehicle->IsInScene()) {
    if (Controllers* slot = switcher->SlotAt(ControllesSwitcher::kBike)) {
      slot->CurrentObjectController = _vehicle;
    }
    if (auto* kind = _vehicle->GetComponent<TankEnterExit>()) {
      switcher->playerEnterPos = kind->ForPlayerEnterTransform;
      switcher->playerExitPos = kind->ForPlayerExitTransform;
    }
  }
  switcher->EnterBike();
}

}  // namespace sc::game
