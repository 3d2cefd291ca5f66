// CompletionReward: the robot city's side of the double-reward offer on its level-complete
// panel: the points of the level just completed and the scene manager's no-video panel.
#pragma once

#include "game/economy/level_reward.h"

namespace sc::game {

class CompletionReward : public LevelReward {
  SC_COMPONENT(CompletionReward, LevelReward)

 public:
  int LevelPoints() const override;
  void ShowVideoNotAvailable() override;

  static void Describe(sc::TypeBuilder<CompletionReward>&) {}
};

}  // namespace sc::game
