// MainManager: mission offers, the mission start and the per-level scoring.
#include "game/robot_city/main_manager.h"

namespace sc::game {

void MainManager::TickMissionOffer(float) {}
void MainManager::showMissionPanel() {}
void MainManager::showMissionDescription() {}
void MainManager::yesMission() {}
void MainManager::acceptMission() {}
void MainManager::noMission() {}
void MainManager::denyMission() {}
void MainManager::enableMissionHolder() {}
void MainManager::resetMissionTime(float) {}
void MainManager::filldistacnceImage(float) {}
void MainManager::coinPickedLevel() {}
void MainManager::CheckPointCleared() {}
void MainManager::checkspeed() {}
void MainManager::enemyCarHit() {}

}  // namespace sc::game
