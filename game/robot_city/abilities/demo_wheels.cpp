/*
 * A press reaches BeginSpin directly the first time and through the rewarded video's callback
 * after that. Each route sets credits_ before the wheel turns, and WheelStopped reads it to choose
 * between only showing the prize and paying it. A paying prize passes through unpaid_ into
 * claimBtn, which adds it to the stored coins.
 */
#include "game/robot_city/abilities/demo_wheels.h"

#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"

namespace sc::game {

namespace {

constexpr const char* kCash = "CashEarned";

}  // namespace

void DemoWHEELS::OnEnable() {
  if (CoinText) CoinText->text = std::to_string(sc::GetPrefs(GetWorld()).GetInt(kCash, 0));
}

void DemoWHEELS::Start() {
  SetShown(claimButton, false);
  if (uiSpinButton) uiSpinButton->AddListener([this] { OnSpinPressed(); });
  if (spinWheel) spinWheel->onSpinEnd = [this](int amount) { WheelStopped(amount); };
}

void DemoWHEELS::SetSpinLabel(const char* label) {
  if (uiSpinButtonText) uiSpinButtonText->text = label;
}

void DemoWHEELS::OnSpinPressed() {
  if (!oneTime) {
    oneTime = true;
    credits_ = true;
    BeginSpin();
    return;
  }
  // Without an ads manager the press does nothing, and the button stays usable.
  if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowRewardedAD([this] { SpinReward(); });
}

void DemoWHEELS::SpinReward() {
  credits_ = true;
  BeginSpin();
}

void DemoWHEELS::rewardDone() {
  oneTime = true;
  credits_ = false;
  BeginSpin();
}

void DemoWHEELS::BeginSpin() {
  // A call during a running spin changes neither the buttons nor the label.
  if (!spinWheel || spinWheel->spinning) return;
  if (uiSpinButton) uiSpinButton->SetInteractable(false);
  SetSpinLabel("Spinning");
  if (noThanksBtn) {
    noThanksBtn->SetInteractable(false);
    noThanksBtn->Object().SetActive(false);
  }
  if (!spinWheel->Spin()) {
    // A wheel with nothing to win gives the controls back at once.
    if (uiSpinButton) uiSpinButton->SetInteractable(true);
    SetSpinLabel("Spin Again");
  }
}

void DemoWHEELS::WheelStopped(int amount) {
  if (uiSpinButton) uiSpinButton->SetInteractable(true);
  SetSpinLabel("Spin Again");
  SetShown(RewardIcon, true);
  // The running sum takes in every prize, unpaid_ only the paying ones: after prizes of 100 and
  // 50, ammount is 150 but the second claim pays 50.
  ammount += amount;
  SetShown(coinsParticles, true);
  if (!credits_) {
    if (rewardText) rewardText->text = std::to_string(ammount);
    return;
  }
  unpaid_ += amount;
  if (noThanksBtn) {
    noThanksBtn->SetInteractable(true);
    noThanksBtn->Object().SetActive(true);
  }
  claimBtn();
}

void DemoWHEELS::claimBtn() {
  SetShown(coinsParticles, true);
  SetShown(claimButton, false);
  DoubleReward = ammount;
  if (rewardText) rewardText->text = std::to_string(unpaid_);
  SetShown(RewardPanel, true);
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  int total = SaturatingAdd(prefs.GetInt(kCash, 0), unpaid_);
  // Emptied once added to the total, so calling claimBtn again adds 0. The reward text has to be
  // written before this.
  unpaid_ = 0;
  prefs.SetInt(kCash, total);
  if (CoinText) CoinText->text = std::to_string(total);
}

}  // namespace sc::game
