// MainManager: the fuel and nitro bars and their refill offers.
#include "game/robot_city/main_manager.h"

namespace sc::game {

void MainManager::AnimateHudBars(float) {}
void MainManager::ShowRewardAdToIncreaseNos() {}
void MainManager::NoIncreaseNos() {}
void MainManager::IncreaseNos() {}
void MainManager::okandoffNossRefillPanel() {}
void MainManager::ShowRewardAdToIncreaseFuel() {}
void MainManager::NoFuelIncrease() {}
void MainManager::RefillFuel() {}
void MainManager::okandStartEngine() {}

}  // namespace sc::game
