/*
 * Pays a claimed daily reward into the coin wallet and presents it, with one optional second
 * payment for a rewarded video. OnPrizeClaimed resets the reward panel, pays, and hands the amount
 * to CountUp, which animates the message. The amount stays in DoubleReward while doublePending_
 * marks it as still open for doubling; DoubleCoinsReward, reached from the video callback, needs
 * both, so a claim has to come first. ShowCoins reads the stored wallet and therefore runs after
 * each payment.
 */
#include "game/menus/daily_reward_panel.h"

#include "engine/anim/tween_service.h"
#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/main_menu_manager.h"

namespace sc::game {

std::string DailyRewardPanel::RewardMessage(int amount) {
  return sc::FormatComposite("YOU ARE REWARDED \n{0}",
                             sc::FormatComposite("<color=yellow>{0} COINS</color>", amount));
}

std::string DailyRewardPanel::PlainRewardMessage(int amount) {
  return std::string("YOU ARE REWARDED\n") + "<color=yellow>" + sc::FormatInt(amount) +
         " COINS</color>" + "!";
}

std::string DailyRewardPanel::Day7Message() {
  return sc::FormatComposite("YOU ARE REWARDED \n{0}",
                             "<color=yellow>GT CAR AND 5000 COINS</color>");
}

void DailyRewardPanel::OnEnable() {
  DailyRewards::OnEnable();
  ShowCoins();
}

void DailyRewardPanel::ShowCoins() {
  std::string cash = sc::FormatInt(ReadCash(Prefs()));
  if (coinsText) coinsText->SetText(cash);
  if (headerCoinstext) headerCoinstext->SetText(cash);
  // The menu behind the panel shows the same wallet; left alone it would read the old sum
  // until something else refreshed it.
  if (MainMenuManager::instance) MainMenuManager::instance->UpdateCash();
}

void DailyRewardPanel::OnPrizeClaimed(int day, const sc::pkg::DailyReward& reward) {
  if (claimButton) claimButton->Object().SetActive(false);
  // The reward panel is the same for every claim: it opens as a fresh one.
  SetShown(crossButton, false);
  SetShown(doubleButton, true);
  SetShown(doubleConfirmation, false);
  // A timer still running from an earlier claim would show the close button too early for this
  // one.
  CancelInvoke("enableCrossButton");
  Invoke("enableCrossButton", static_cast<float>(kCloseButtonDelay));

  AddCash(Prefs(), reward.amount);
  // A new claim replaces the remembered amount, so a claim that was not doubled by then can no
  // longer be.
  DoubleReward = reward.amount;
  doublePending_ = true;
  ShowCoins();
  bool day7 = day == sc::pkg::kDailyRewardDays;
  if (day7) UnlockPlayer(Prefs(), kDay7Robot);
  CountUp(reward.amount, day7);
}

void DailyRewardPanel::CountUp(int amount, bool day7) {
  std::string final = day7 ? Day7Message() : RewardMessage(amount);
  sc::TweenService* tweens = sc::GetTweens(GetWorld());
  if (!tweens) {
    // Without tweens the final message is set at once.
    if (rewardText) rewardText->SetText(day7 ? final : PlainRewardMessage(amount));
    return;
  }
  // An earlier count still running would keep writing counted_ and the text alongside the new one.
  tweens->KillOwnedBy(this);
  counted_ = 0;
  if (rewardText) rewardText->SetText(RewardMessage(0));
  sc::Ref<DailyRewardPanel> self(this);
  tweens
      ->To<int>(
          *this, [self] { return self ? self->counted_ : 0; },
          [self](int v) {
            // Several frames can round to the same number, so the text is rebuilt only when the
            // number changes.
            if (!self || v == self->counted_) return;
            self->counted_ = v;
            if (self->rewardText) self->rewardText->SetText(RewardMessage(v));
          },
          amount, kCountUpSeconds)
      .SetEase(sc::Ease::Linear)
      .OnComplete([self, final] {
        // On day 7 this swaps the counted coins for the message that names the car; on other days
        // the text already shows the same amount.
        if (self && self->rewardText) self->rewardText->SetText(final);
      });
}

void DailyRewardPanel::enableCrossButton() { SetShown(crossButton, true); }

void DailyRewardPanel::RewardedVideoDailyReward() {
  if (!AdsManager::instance) return;
  sc::Ref<DailyRewardPanel> self(this);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->DoubleCoinsReward();
  });
}

void DailyRewardPanel::DoubleCoinsReward() {
  // The flag is cleared before paying, so a second video for the same claim stops here.
  if (!doublePending_) return;
  doublePending_ = false;
  SetShown(doubleConfirmation, true);
  SetShown(doubleButton, false);
  // The claim already paid the amount once: for 200 coins this adds another 200, and the text
  // shows the total of 400.
  AddCash(Prefs(), DoubleReward);
  if (doubleText) {
    doubleText->SetText("Congratulations! You Got double coins\n" +
                        sc::FormatInt(SaturatingAdd(DoubleReward, DoubleReward)));
  }
  ShowCoins();
}

void DailyRewardPanel::Close() {
  SetShown(rewardPanel, false);
  Object().SetActive(false);
  if (AdsManager::instance) AdsManager::instance->ShowAdmobInterstitial();
}

}  // namespace sc::game
