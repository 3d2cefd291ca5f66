/*
 * Passes the menu's ad buttons on to the live AdsManager and skips the ad when there is none.
 * Two_X_Reward starts a rewarded video whose callback runs Show2xReward, which doubles the wallet
 * and then animates the new total.
 */
#include "game/ads/main_ads.h"

#include "engine/anim/tween_service.h"
#include "game/ads/ads_manager.h"
#include "game/common/preferences.h"
#include "game/common/wallet.h"

namespace sc::game {

namespace {
AdsManager* Ads() { return AdsManager::instance.Get(); }
constexpr float kCountUpSeconds = 3.0f;
}  // namespace

void MainAds::Start() { ShowSmartBanner(); }

void MainAds::ShowSmartBanner() {
  if (!Ads()) return;
  Ads()->ShowBannerAdRight();
  Ads()->ShowBannerAdLeft();
}

void MainAds::ShowBanner2() {
  if (Ads()) Ads()->ShowBannerAdLeft();
}

void MainAds::ShowInterstitial() {
  if (Ads()) Ads()->ShowAdmobInterstitial();
}

void MainAds::Two_X_Reward() {
  if (!Ads()) return;
  Ref<MainAds> self(this);
  Ads()->ShowRewardedAD([self] {
    // The reward arrives after the video, when this component may already be gone.
    if (self) self->Show2xReward();
  });
}

// The whole wallet doubles, not only the last reward; a wallet past half the int range stops
// at its top rather than wrapping round to a debt.
void MainAds::Show2xReward() {
  auto prefs = Preferences::Instance(GetWorld());
  int doubled = SaturatingAdd(prefs->Score(), prefs->Score());
  // Set before the count-up, which only animates the number: with 500 coins the wallet holds 1000
  // at once, while the text climbs from 0 to 1000 over three seconds.
  prefs->Score(doubled);
  tempCountToBonus = 0;
  if (counterAudio) {
    // Loops because the count-up may outlast the clip; OnComplete below stops it.
    counterAudio->loop = true;
    counterAudio->Play();
  }
  TweenService* tweens = GetTweens(GetWorld());
  if (!tweens) return;
  Ref<MainAds> self(this);
  tweens
      ->To<int>(
          Object(), [self] { return self ? self->tempCountToBonus : 0; },
          [self](int v) {
            if (!self) return;
            self->tempCountToBonus = v;
            if (self->BonusRewardText) {
              self->BonusRewardText->SetText("YOU GOT " + std::to_string(v) + " COINS");
            }
          },
          doubled, kCountUpSeconds)
      .OnComplete([self] {
        if (self && self->counterAudio) self->counterAudio->Stop();
      });
}

}  // namespace sc::game
