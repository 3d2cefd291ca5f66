// IAPEnabler, as far as the double reward goes: on the robot city's level-complete panel, a
// rewarded video pays the level's points into "CashEarned" once more. The offer comes back
// each time the panel opens and pays at most once per opening. The points and the no-video
// panel come from `levelReward`, the play scene's side of the offer.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "game/economy/level_reward.h"

namespace sc::game {

class IAPEnabler : public sc::Component {
  SC_COMPONENT(IAPEnabler, sc::Component)

 public:
  static constexpr float kSuccessSeconds = 2.5f;

  sc::Ref<LevelReward> levelReward;
  sc::Ref<sc::SceneObject> doubleRewardBtn;
  sc::Ref<sc::Text> levelReardText;          // optional
  sc::Ref<sc::SceneObject> success2xReward;  // optional

  void OnEnable() override;

  void WatchRewardedVideo();
  void GiveDoubleReward();

  static void Describe(sc::TypeBuilder<IAPEnabler>& t) {
    SC_FIELD(t, levelReward);
    SC_FIELD(t, doubleRewardBtn);
    SC_FIELD(t, levelReardText);
    SC_FIELD(t, success2xReward);
    SC_OP(t, WatchRewardedVideo);
    SC_OP(t, GiveDoubleReward);
  }

 private:
  sc::Routine CloseOffer();

  bool paid_ = false;
};

}  // namespace sc::game
