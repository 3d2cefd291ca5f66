/*
 * Turns scene moments such as a first frame, an enable, a disable or a button press into calls on
 * the ad service. Handlers look the service up through AdsManager::instance at each call and keep
 * no state, so whether a banner exists or may show is decided in AdsManager.
 */
#include "game/ads/ad_placements.h"

#include "game/ads/ads_manager.h"

namespace sc::game {

namespace {
AdsManager* Ads() { return AdsManager::instance.Get(); }
// False also when no service lives, so callers that must tell the two cases apart test Ads() as
// well.
bool WithoutAds() { return Ads() && Ads()->withoutAds; }
}  // namespace

void AdsCalling::Start() { ShowBanners(); }

void AdsCalling::ShowBanners() {
  if (!Ads()) return;
  Ads()->ShowBannerAdLeft();
  Ads()->ShowBannerAdRight();
}

void AdsCalling::ShowInterstitial() {
  if (Ads()) Ads()->ShowAdmobInterstitial();
}

void callingAdsFun::OnEnable() {
  if (Ads()) Ads()->ShowAdmobInterstitial();
}

void ShowBigBanner::OnEnable() {
  if (Ads()) Ads()->ShowRectBanner();
}

void ShowBigBanner::OnDisable() {
  if (Ads()) Ads()->HideRectBanner();
}

void NativeBannerAdSCript::OnEnable() {
  if (!Ads()) return;
  if (WithoutAds()) {
    Object().SetActive(false);
    return;
  }
  Ads()->ShowRectBanner();
}

void NativeBannerAdSCript::OnDisable() {
  if (!Ads() || WithoutAds()) return;
  Ads()->HideRectBanner();
}

void thingsToOffWithoutAds::OnEnable() {
  if (isAdIcon && WithoutAds()) Object().SetActive(false);
}

}  // namespace sc::game
