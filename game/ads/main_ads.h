// MainAds: the gang-city menu's banners and interstitial buttons, and the video that doubles
// the whole wallet and counts the new amount up on screen.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class MainAds : public sc::Component {
  SC_COMPONENT(MainAds, sc::Component)
 public:
  sc::Ref<sc::Text> BonusRewardText;
  sc::Ref<sc::AudioSource> counterAudio;
  int tempCountToBonus = 0;
  bool IsMainMenu = false;
  bool IsGamePlay = false;

  void Start() override;
  void ShowSmartBanner();
  void ShowBanner2();
  void ShowInterstitial();
  void Two_X_Reward();
  void Show2xReward();

  static void Describe(sc::TypeBuilder<MainAds>& t) {
    SC_FIELD(t, BonusRewardText);
    SC_FIELD(t, counterAudio);
    SC_FIELD(t, tempCountToBonus);
    SC_FIELD(t, IsMainMenu);
    SC_FIELD(t, IsGamePlay);
    SC_OP(t, ShowSmartBanner);
    SC_OP(t, ShowBanner2);
    SC_OP(t, ShowInterstitial);
    SC_OP(t, Two_X_Reward);
    SC_OP(t, Show2xReward);
  }
};

}  // namespace sc::game
