/*
 * Runs the double-reward offer from button to payout: it requests a rewarded video, pays in the
 * video's callback, then shows a success note for a short time. The paid_ flag ties these steps
 * together and is reset when the panel is enabled.
 */
#include "game/economy/iap_enabler.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"

namespace sc::game {

// A panel that opens for the next level offers the double reward afresh.
void IAPEnabler::OnEnable() {
  paid_ = false;
  SetShown(doubleRewardBtn, true);
  SetShown(success2xReward, false);
}

void IAPEnabler::WatchRewardedVideo() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->isAdmobRewardedVideoAvailable()) {
    if (levelReward) levelReward->ShowVideoNotAvailable();
    return;
  }
  sc::Ref<IAPEnabler> self(this);
  // The callback runs later, when the panel may be gone, hence the test of self.
  ads->ShowRewardedAD([self] {
    if (self) self->GiveDoubleReward();
  });
}

void IAPEnabler::GiveDoubleReward() {
  if (paid_) return;
  paid_ = true;
  const int points = levelReward ? levelReward->LevelPoints() : 0;
  AddCash(sc::GetPrefs(GetWorld()), points);
  SetShown(doubleRewardBtn, false);
  // Shows the doubled sum although only one share is added here: for 300 points the wallet gains
  // 300 and the text reads 600.
  if (levelReardText) levelReardText->SetText(sc::FormatInt(SaturatingAdd(points, points)));
  StartRoutine(CloseOffer());
}

sc::Routine IAPEnabler::CloseOffer() {
  SetShown(success2xReward, true);
  SetShown(doubleRewardBtn, false);
  co_await sc::WaitForSecondsRealtime(kSuccessSeconds);
  SetShown(success2xReward, false);
}

}  // namespace sc::game
