// VCContainer: the hub's video-reward store and its first achievement panel.
//
// The store has four buttons worth 5, 12, 40 and 100 VC, paid after 1, 2, 5 and 10 watched
// videos; the save record counts the videos towards each button, so a half-watched offer
// survives a restart. Between two videos of one offer a wait panel counts 10 s down before the
// next may be offered.
//
// The achievement panel has ten rows over the counters of AchievementsAndVCHandler. A row's
// claim button is interactive exactly while the row is reached and not yet claimed; the claim
// buttons call SetAch with one of the ADD operations, whose amounts are arguments in the scene
// (and whatever refreshes the wallet texts on screen). A claim is written to disk with the save
// file's next save point.
//
// An offer without a video shows `failedPanel`, the hub's panel that says no video is available.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/economy/record_codec.h"

namespace sc::game {

struct VCCoinsDetails {
  std::string Name;
  sc::Ref<sc::Text> RemainingAdsText;
  sc::Ref<sc::Button> BuyButton;
};

struct AchievementsDone {
  std::string Name;
  sc::Ref<sc::Text> AchievementsdoneText;
  sc::Ref<sc::Button> ClaimButton;
  sc::Ref<sc::Image> FillBar;
};

}  // namespace sc::game

SC_RECORD_CODEC(sc::game::VCCoinsDetails, sc::game::Member("Name", &sc::game::VCCoinsDetails::Name),
                sc::game::Member("RemainingAdsText", &sc::game::VCCoinsDetails::RemainingAdsText),
                sc::game::Member("BuyButton", &sc::game::VCCoinsDetails::BuyButton));

SC_RECORD_CODEC(sc::game::AchievementsDone,
                sc::game::Member("Name", &sc::game::AchievementsDone::Name),
                sc::game::Member("AchievementsdoneText",
                                 &sc::game::AchievementsDone::AchievementsdoneText),
                sc::game::Member("ClaimButton", &sc::game::AchievementsDone::ClaimButton),
                sc::game::Member("FillBar", &sc::game::AchievementsDone::FillBar));

namespace sc::game {

class VCContainer : public sc::Component {
  SC_COMPONENT(VCContainer, sc::Component)

 public:
  static constexpr int kStoreButtons = 4;
  static constexpr int kTimerStart = 10;

  std::vector<VCCoinsDetails> _vCCoinsDetails;
  sc::Ref<AchievementsAndVCHandler> achievementsAndVCHandler;
  int giveVCCoins = 0;
  sc::Ref<sc::SceneObject> WaitForNextAdPanel;
  sc::Ref<sc::Button> NextAdPanelBuyButton;
  sc::Ref<sc::Text> TotalWatchedVideoText;
  sc::Ref<sc::Text> YouhavetoWatchvideosText;
  sc::Ref<sc::Text> WaitOnNextButtonText;
  int TimerCounter = kTimerStart;
  std::vector<AchievementsDone> achievementsDones;
  sc::Ref<sc::Image> mainFillBar;
  float mainfillbarvalue = 0;
  // The hub's no-video panel.
  sc::Ref<sc::SceneObject> failedPanel;
  // The VC balance, shown after every change so the player sees what a video paid. Optional.
  sc::Ref<sc::Text> vcBalanceText;

  void Start() override;

  void StoreButtonClicked();
  void ShowRewardedVideoVCCoins(int VCcoins);
  void AddVCCoinsOnRewardSuccess();
  void AchievementsButtonClicked();
  void Achievements01();
  void Achievements02();
  void Achievements03();
  void AllFillBars();
  void SetAch(int index);
  void ADDCoins(int value);
  void ADDDiamonds(int value);
  void ADDVC(int value);

  // What row `index` (0..9) measures, its target, and its bar ratio (unclamped).
  int AchievementValue(int index);
  static int AchievementTarget(int index);
  float AchievementRatio(int index);

  static void Describe(sc::TypeBuilder<VCContainer>& t) {
    SC_FIELD(t, _vCCoinsDetails);
    SC_FIELD(t, achievementsAndVCHandler);
    SC_FIELD(t, giveVCCoins);
    SC_FIELD(t, WaitForNextAdPanel);
    SC_FIELD(t, NextAdPanelBuyButton);
    SC_FIELD(t, TotalWatchedVideoText);
    SC_FIELD(t, YouhavetoWatchvideosText);
    SC_FIELD(t, WaitOnNextButtonText);
    SC_FIELD(t, TimerCounter);
    SC_FIELD(t, achievementsDones);
    SC_FIELD(t, mainFillBar);
    SC_FIELD(t, mainfillbarvalue);
    SC_FIELD(t, failedPanel);
    SC_FIELD(t, vcBalanceText);
    SC_OP(t, StoreButtonClicked);
    SC_OP(t, ShowRewardedVideoVCCoins);
    SC_OP(t, AddVCCoinsOnRewardSuccess);
    SC_OP(t, AchievementsButtonClicked);
    SC_OP(t, Achievements01);
    SC_OP(t, Achievements02);
    SC_OP(t, Achievements03);
    SC_OP(t, AllFillBars);
    SC_OP(t, SetAch);
    SC_OP(t, ADDCoins);
    SC_OP(t, ADDDiamonds);
    SC_OP(t, ADDVC);
  }

 private:
  AchievementsAndVCHandler& Handler();
  int StoreCount(int button);
  void SetStoreCount(int button, int count);
  void CheckButton(int watched, int needed, int button);
  void RefreshRows(int first, int last);
  void ShowBalance();
  sc::Routine WaitCountdown(int button);
};

}  // namespace sc::game
