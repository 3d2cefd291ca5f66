// MissionFailedHandlerScript: the results screen. Each time it is shown it turns the match's
// kills and headshots into coins (400 and 600 each), pays them into "haveCoins" at once and
// counts them up on screen in real time, and raises the stars: 2 on the first level or with
// 5 headshots or more, else 1.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class MissionFailedHandlerScript : public sc::Component {
  SC_COMPONENT(MissionFailedHandlerScript, sc::Component)

 public:
  sc::Ref<sc::Text> headshotTM;
  sc::Ref<sc::Text> totalKillTM;
  sc::Ref<sc::Text> achievedCoinsTM;
  sc::Ref<sc::Text> timerTag;
  sc::Ref<sc::Text> modeTag;
  sc::Ref<sc::Text> starsTM;  // shows obtainedStars
  int killMultiplier = 400;
  int headshotMultiplier = 600;
  int RewardedAmount = 0;
  int obtainedStars = 0;
  std::vector<sc::Ref<sc::SceneObject>> objDisableOnStart;
  std::vector<sc::Ref<sc::SceneObject>> objToDisable;

  void OnEnable() override;

  static int StarsEarned(int levelID, int headshots) {
    return levelID == 0 || headshots > 4 ? 2 : 1;
  }

  static void Describe(sc::TypeBuilder<MissionFailedHandlerScript>& t) {
    SC_FIELD(t, headshotTM);
    SC_FIELD(t, totalKillTM);
    SC_FIELD(t, achievedCoinsTM);
    SC_FIELD(t, timerTag);
    SC_FIELD(t, modeTag);
    SC_FIELD(t, starsTM);
    SC_FIELD(t, killMultiplier);
    SC_FIELD(t, headshotMultiplier);
    SC_FIELD(t, RewardedAmount);
    SC_FIELD(t, obtainedStars);
    SC_FIELD(t, objDisableOnStart);
    SC_FIELD(t, objToDisable);
  }

 private:
  void Pay();

  int tKIlls_ = 0;
  int tHeadshot_ = 0;
};

}  // namespace sc::game
