// MainManager: vehicle pickups.
#include "game/robot_city/main_manager.h"

namespace sc::game {

void MainManager::SetPickupStats() {}
void MainManager::UsePickupBtnClick() {}
void MainManager::ShowVideoToEquipPickup() {}
void MainManager::GivePickupReward() {}
void MainManager::noPickup() {}
void MainManager::OnLeaveVehiclePickupComplete(bool) {}
CityCarController* MainManager::PlayerCar() const {
  return spawnedMainCar ? spawnedMainCar->GetComponent<CityCarController>() : nullptr;
}

}  // namespace sc::game
