#include "game/economy/iap_enabler.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/menus/hub_prefs.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

// A panel that opens for the next level offers the double reward afresh.
void IAPEnabler::OnEnable() {
  paid_ = false;
  hub::SetShown(doubleRewardBtn, true);
  hub::SetShown(success2xReward, false);
}

void IAPEnabler::WatchRewardedVideo() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->isAdmobRewardedVideoAvailable()) {
    if (MainManager::instance) hub::SetShown(MainManager::instance->videoNotAvailablePanel, true);
    return;
  }
  sc::Ref<IAPEnabler> self(this);
  ads->ShowRewardedAD([self] {
    if (self) self->GiveDoubleReward();
  });
}

void IAPEnabler::GiveDoubleReward() {
  if (paid_) return;
  paid_ = true;
  const int points = MainManager::instance ? MainManager::instance->pointsScored : 0;
  hub::AddCash(sc::GetPrefs(GetWorld()), points);
  hub::SetShown(doubleRewardBtn, false);
  if (levelReardText) levelReardText->SetText(sc::FormatInt(hub::SaturatingAdd(points, points)));
  StartRoutine(CloseOffer());
}

sc::Routine IAPEnabler::CloseOffer() {
  hub::SetShown(success2xReward, true);
  hub::SetShown(doubleRewardBtn, false);
  co_await sc::WaitForSecondsRealtime(kSuccessSeconds);
  hub::SetShown(success2xReward, false);
}

}  // namespace sc::game
