// DailyRewardPanel: the hub's daily-reward panel, the daily-rewards package's panel with this
// game's additions. A claim of day 1..7 pays the day's coins into "CashEarned", counts the
// amount up in the reward text over 1 s, and shows the reward panel's close button 3 s later;
// day 7 also unlocks robot 8, the GT car, and names it in the message. A rewarded video on the
// 2x button pays the claimed amount once more. Both close buttons hide the panel and ask for
// an interstitial.
//
// The double reward is paid at most once per claim, however many videos are watched on the 2x
// button before the panel closes.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "packages/daily_rewards/daily_rewards.h"

namespace sc::game {

class DailyRewardPanel : public sc::pkg::DailyRewards {
  SC_COMPONENT(DailyRewardPanel, sc::pkg::DailyRewards)

 public:
  // The robot day 7 unlocks.
  static constexpr int kDay7Robot = 8;
  static constexpr double kCloseButtonDelay = 3.0;
  static constexpr float kCountUpSeconds = 1.0f;

  // The last claimed amount, paid again by the double reward.
  int DoubleReward = 0;
  sc::Ref<sc::Text> coinsText;
  sc::Ref<sc::Text> headerCoinstext;
  // The reward panel's message (the count-up).
  sc::Ref<sc::Text> rewardText;
  // The reward panel's close button, shown kCloseButtonDelay after a claim.
  sc::Ref<sc::SceneObject> crossButton;
  // The 2x button and what replaces it once the double reward is paid.
  sc::Ref<sc::SceneObject> doubleButton;
  sc::Ref<sc::SceneObject> doubleConfirmation;
  sc::Ref<sc::Text> doubleText;

  void OnEnable() override;

  void enableCrossButton();
  void RewardedVideoDailyReward();
  void DoubleCoinsReward();
  // Both close buttons: hide the panel and ask for an interstitial.
  void Close();

  // "YOU ARE REWARDED \n<color=yellow>{amount} COINS</color>", as the count-up shows it.
  static std::string RewardMessage(int amount);
  // The message built without the count-up (kept for a panel without tweens).
  static std::string PlainRewardMessage(int amount);
  static std::string Day7Message();

  static void Describe(sc::TypeBuilder<DailyRewardPanel>& t) {
    SC_FIELD(t, DoubleReward);
    SC_FIELD(t, coinsText);
    SC_FIELD(t, headerCoinstext);
    SC_FIELD(t, rewardText);
    SC_FIELD(t, crossButton);
    SC_FIELD(t, doubleButton);
    SC_FIELD(t, doubleConfirmation);
    SC_FIELD(t, doubleText);
    SC_OP(t, enableCrossButton);
    SC_OP(t, RewardedVideoDailyReward);
    SC_OP(t, DoubleCoinsReward);
    SC_OP(t, Close);
  }

 protected:
  void OnPrizeClaimed(int day, const sc::pkg::DailyReward& reward) override;

 private:
  void ShowCoins();
  void CountUp(int amount, bool day7);

  bool doublePending_ = false;
  int counted_ = 0;
};

}  // namespace sc::game
