/*
 * Reads the points from the live level flow and shows its no-video panel; without a flow, 0 points
 * and no panel.
 */
#include "game/robot_city/completion_reward.h"

#include "game/common/shown.h"
#include "game/robot_city/level_flow.h"

namespace sc::game {

int CompletionReward::LevelPoints() const {
  const LevelFlow* flow = LevelFlow::Live();
  return flow ? flow->pointsScored : 0;
}

void CompletionReward::ShowVideoNotAvailable() {
  if (LevelFlow* flow = LevelFlow::Live()) SetShown(flow->videoNotAvailablePanel, true);
}

}  // namespace sc::game
