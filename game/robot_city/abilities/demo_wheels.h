// The prize-wheel panel of the hub: the first spin is free, every further one costs a
// rewarded video. When the wheel stops, the piece's coins go into "CashEarned" and the
// reward panel shows them. `ammount` keeps the sum of every prize won while the panel
// exists; a claim pays only what has not been paid yet, so a prize is never paid twice.
// The panel's wallet shows the stored coins whenever the panel opens.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "packages/picker_wheel/picker_wheel.h"

namespace sc::game {

class DemoWHEELS : public sc::Component {
  SC_COMPONENT(DemoWHEELS, sc::Component)

 public:
  sc::Ref<sc::Button> uiSpinButton;
  sc::Ref<sc::Text> uiSpinButtonText;
  sc::Ref<sc::pkg::PickerWheel> spinWheel;
  sc::Ref<sc::SceneObject> claimButton;
  sc::Ref<sc::Button> noThanksBtn;
  sc::Ref<sc::Text> rewardText;
  sc::Ref<sc::Text> CoinText;
  sc::Ref<sc::SceneObject> RewardIcon;
  sc::Ref<sc::SceneObject> RewardPanel;
  sc::Ref<sc::SceneObject> coinsParticles;
  int ammount = 0;
  bool oneTime = false;
  int DoubleReward = 0;

  void SpinReward();
  void rewardDone();
  void claimBtn();
  void DoubleRewardFn() { DoubleReward *= 2; }

  void OnEnable() override;
  void Start() override;

  static void Describe(sc::TypeBuilder<DemoWHEELS>& t) {
    SC_FIELD(t, uiSpinButton);
    SC_FIELD(t, uiSpinButtonText);
    SC_FIELD(t, spinWheel);
    SC_FIELD(t, claimButton);
    SC_FIELD(t, noThanksBtn);
    SC_FIELD(t, rewardText);
    SC_FIELD(t, CoinText);
    SC_FIELD(t, RewardIcon);
    SC_FIELD(t, RewardPanel);
    SC_FIELD(t, coinsParticles);
    SC_FIELD(t, ammount);
    SC_FIELD(t, oneTime);
    SC_FIELD(t, DoubleReward);
    SC_OP(t, SpinReward);
    SC_OP(t, rewardDone);
    SC_OP(t, claimBtn);
    SC_OP(t, DoubleRewardFn);
  }

 private:
  void OnSpinPressed();
  void BeginSpin();
  void WheelStopped(int amount);
  void SetSpinLabel(const char* label);

  bool credits_ = true;  // the running spin pays out (rewardDone's spin only shows)
  int unpaid_ = 0;
};

}  // namespace sc::game
