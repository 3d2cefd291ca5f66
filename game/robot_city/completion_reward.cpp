#include "game/robot_city/completion_reward.h"

#include "game/common/shown.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

int CompletionReward::LevelPoints() const {
  return MainManager::instance ? MainManager::instance->pointsScored : 0;
}

void CompletionReward::ShowVideoNotAvailable() {
  if (MainManager::instance) SetShown(MainManager::instance->videoNotAvailablePanel, true);
}

}  // namespace sc::game
