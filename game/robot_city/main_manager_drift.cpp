// MainManager: the drift score on the car HUD.
#include "game/robot_city/main_manager.h"

namespace sc::game {

void MainManager::AddDriftingPoints() {}
void MainManager::UpdateDriftingText(int) {}
void MainManager::UpdateFillBar(int) {}
void MainManager::CheckAndIncrementDriftCount() {}
sc::Routine MainManager::IncrementDriftCountCoroutine() { co_return; }
sc::Routine MainManager::ScalePopUp(sc::SceneObject*) { co_return; }

}  // namespace sc::game
