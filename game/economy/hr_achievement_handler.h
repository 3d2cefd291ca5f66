// HR_AchievementHandler: the second achievement panel, over the lifetime driving totals
// ("TotalDistanceCovered", "TotalNearMiss", "TotalScore"). Each row has a target, a level
// number for its claim key ("TotalScoreStatus2" for a Score row of level 2) and a coin reward
// paid into "CashEarned". The panel refreshes itself each time it opens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/record_codec.h"

namespace sc::game {

enum class AchievementType { Distance = 0, NearMiss = 1, Score = 2 };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::AchievementType, "Distance", "NearMiss", "Score");

namespace sc::game {

struct HR_Achievement {
  std::string achievementName = "...Type Name Here...";
  AchievementType _type = AchievementType::Distance;
  int achievementLevel = 0;
  sc::Ref<sc::SceneObject> tick;
  sc::Ref<sc::Button> claimBtn;
  int rewardAmount = 0;
  sc::Ref<sc::Slider> _slider;
  int maxValue = 0;
  bool isCompleted = false;
};

}  // namespace sc::game

SC_RECORD_CODEC(sc::game::HR_Achievement,
                sc::game::Member("achievementName", &sc::game::HR_Achievement::achievementName),
                sc::game::Member("_type", &sc::game::HR_Achievement::_type),
                sc::game::Member("achievementLevel", &sc::game::HR_Achievement::achievementLevel),
                sc::game::Member("tick", &sc::game::HR_Achievement::tick),
                sc::game::Member("claimBtn", &sc::game::HR_Achievement::claimBtn),
                sc::game::Member("rewardAmount", &sc::game::HR_Achievement::rewardAmount),
                sc::game::Member("_slider", &sc::game::HR_Achievement::_slider),
                sc::game::Member("maxValue", &sc::game::HR_Achievement::maxValue),
                sc::game::Member("isCompleted", &sc::game::HR_Achievement::isCompleted));

namespace sc::game {

class HR_AchievementHandler : public sc::Component {
  SC_COMPONENT(HR_AchievementHandler, sc::Component)

 public:
  std::vector<HR_Achievement> _achievements;
  sc::Ref<sc::SceneObject> rewardPanel;
  sc::Ref<sc::Text> rewardText;

  void OnEnable() override;

  void CheckAchievementsStatus();
  void InitAchievements();
  // Pays a completed, unclaimed row once; any other index does nothing.
  void OnClaimReward(int _achievementIndex);

  static void Describe(sc::TypeBuilder<HR_AchievementHandler>& t) {
    SC_FIELD(t, _achievements);
    SC_FIELD(t, rewardPanel);
    SC_FIELD(t, rewardText);
    SC_OP(t, CheckAchievementsStatus);
    SC_OP(t, InitAchievements);
    SC_OP(t, OnClaimReward);
  }

 private:
  int Total(AchievementType type);
  bool Claimed(const HR_Achievement& row);
};

}  // namespace sc::game
