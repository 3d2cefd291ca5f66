// MainMenuManager: the robot city's hub menu ("MainMenu", and "MAINMENU" on the way back from
// the robot city). It decides the next level and publishes it in LevelNum, shows the coin
// wallet, opens the robot selection, offers coins and three robots for rewarded videos, shows
// the daily-reward panel on the first visit after installation, and drives the menu's banners
// and interstitials.
//
// The first menu created in a run becomes `instance` (the selection screen and the coin
// container reach it there); it reads as empty once that menu is gone, and the next menu
// takes it. LevelNum and modeIndex are statics that outlive the scene: the robot city reads
// and changes LevelNum, and every menu visit computes it again from "LevelsCompleted".
// Nothing assigns modeIndex, so it stays 0.
//
// Without an ad service the menu shows no banners, no first-open panel and no interstitials,
// and its rewarded offers answer as if no video were available.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"

namespace sc::game {

class MainMenuManager : public sc::Component {
  SC_COMPONENT(MainMenuManager, sc::Component)

 public:
  inline static sc::Ref<MainMenuManager> instance;
  // The robot-city level to play next, 1 or more.
  inline static int LevelNum = 0;
  inline static int modeIndex = 0;

  // Captured on creation; empty when no ad service exists.
  sc::Ref<AdsManager> adsManager;
  sc::Ref<sc::SceneObject> DailyRewardObj;
  sc::Ref<sc::SceneObject> MainMenuPanel;
  // Together the robot selection screen. Null entries are skipped.
  std::vector<sc::Ref<sc::SceneObject>> CarSelectionObjs;
  // A loading screen whose scene is the robot city.
  sc::Ref<sc::SceneObject> loading;
  sc::Ref<sc::Text> cashTextMainMenu;
  sc::Ref<sc::Text> shopCashText;
  sc::Ref<sc::SceneObject> watchCoinAdPanel;
  sc::Ref<sc::SceneObject> successPanelCoins;
  sc::Ref<sc::Text> successCoinsText;
  sc::Ref<sc::SceneObject> failedPanel;
  sc::Ref<sc::SceneObject> watchadforcarPanel5;
  sc::Ref<sc::SceneObject> watchadforcarPanel6;
  sc::Ref<sc::SceneObject> watchadforcarPanel7;
  sc::Ref<sc::SceneObject> rewardpopforcarPanel;

  void Awake() override;
  void Start() override;

  void openCarSelection();
  void OnParachuteSelectionNextClick();
  void shopback();
  void showInstAd();
  void WatchVideoAdCoins();
  void OnCoinsSuccess();
  void watchvideoadtounlockcar5();
  void watchvideoadtounlockcar6();
  void watchvideoadtounlockcar7();
  void grantthereward5();
  void grantthereward6();
  void grantthereward7();
  void UpdateCash();
  void LogEvent(const std::string& abc);
  void ApplicationQuit();
  void OnRateUsYesClick() {}
  void OnMoreGamesClick() {}

  static void Describe(sc::TypeBuilder<MainMenuManager>& t) {
    SC_STATIC(t, instance);
    SC_STATIC(t, LevelNum);
    SC_STATIC(t, modeIndex);
    SC_FIELD(t, adsManager);
    SC_FIELD(t, DailyRewardObj);
    SC_FIELD(t, MainMenuPanel);
    SC_FIELD(t, CarSelectionObjs);
    SC_FIELD(t, loading);
    SC_FIELD(t, cashTextMainMenu);
    SC_FIELD(t, shopCashText);
    SC_FIELD(t, watchCoinAdPanel);
    SC_FIELD(t, successPanelCoins);
    SC_FIELD(t, successCoinsText);
    SC_FIELD(t, failedPanel);
    SC_FIELD(t, watchadforcarPanel5);
    SC_FIELD(t, watchadforcarPanel6);
    SC_FIELD(t, watchadforcarPanel7);
    SC_FIELD(t, rewardpopforcarPanel);
    SC_OP(t, openCarSelection);
    SC_OP(t, OnParachuteSelectionNextClick);
    SC_OP(t, shopback);
    SC_OP(t, showInstAd);
    SC_OP(t, WatchVideoAdCoins);
    SC_OP(t, OnCoinsSuccess);
    SC_OP(t, watchvideoadtounlockcar5);
    SC_OP(t, watchvideoadtounlockcar6);
    SC_OP(t, watchvideoadtounlockcar7);
    SC_OP(t, grantthereward5);
    SC_OP(t, grantthereward6);
    SC_OP(t, grantthereward7);
    SC_OP(t, UpdateCash);
    SC_OP(t, LogEvent);
    SC_OP(t, ApplicationQuit);
    SC_OP(t, OnRateUsYesClick);
    SC_OP(t, OnMoreGamesClick);
  }

 private:
  void WatchVideoForRobot(const sc::Ref<sc::SceneObject>& offer, void (MainMenuManager::*grant)());
  void GrantRobot(const sc::Ref<sc::SceneObject>& offer, int index);
  bool RewardedVideoReady();
  void ShowInterstitial();
};

}  // namespace sc::game
