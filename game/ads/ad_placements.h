// Small components that scenes put on panels to show ads at the right moment. All of them do
// nothing when no ad service lives.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

// Shows both top banners on its first frame; its operations are button handlers.
class AdsCalling : public sc::Component {
  SC_COMPONENT(AdsCalling, sc::Component)
 public:
  void Start() override;
  void ShowBanners();
  void ShowInterstitial();
  static void Describe(sc::TypeBuilder<AdsCalling>& t) {
    SC_OP(t, ShowBanners);
    SC_OP(t, ShowInterstitial);
  }
};

// Asks for an interstitial every time its panel is shown.
class callingAdsFun : public sc::Component {
  SC_COMPONENT(callingAdsFun, sc::Component)
 public:
  void OnEnable() override;
};

// The rectangle banner follows the panel: shown on enable, hidden on disable.
class ShowBigBanner : public sc::Component {
  SC_COMPONENT(ShowBigBanner, sc::Component)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Like ShowBigBanner, but a build without ads hides the panel at once and leaves the banner
// alone when the panel goes.
class NativeBannerAdSCript : public sc::Component {
  SC_COMPONENT(NativeBannerAdSCript, sc::Component)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Ad buttons and icons: hidden in a build without ads.
class thingsToOffWithoutAds : public sc::Component {
  SC_COMPONENT(thingsToOffWithoutAds, sc::Component)
 public:
  bool isAdIcon = false;
  void OnEnable() override;
  static void Describe(sc::TypeBuilder<thingsToOffWithoutAds>& t) { SC_FIELD(t, isAdIcon); }
};

}  // namespace sc::game
