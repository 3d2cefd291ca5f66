/*
 * Registers the ad service together with the components that scenes use to show ads, so one call
 * makes all seven known to the registry.
 */
#include "game/ads/register_ads.h"

#include "game/ads/ad_placements.h"
#include "game/ads/ads_manager.h"
#include "game/ads/main_ads.h"

namespace sc::game {

void RegisterAdsTypes(sc::Registry& registry) {
  registry.Add<AdsManager>();
  registry.Add<AdsCalling>();
  registry.Add<callingAdsFun>();
  registry.Add<ShowBigBanner>();
  registry.Add<NativeBannerAdSCript>();
  registry.Add<thingsToOffWithoutAds>();
  registry.Add<MainAds>();
}

}  // namespace sc::game
