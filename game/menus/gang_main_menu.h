// MainMenu: the gang city's menu controller, in two roles. In the gang-city menu
// (`isMainMenu` set) its buttons choose the mode, pay coin rewards into Preferences.Score,
// and it starts the menu music; in the gang-city play scene (clear) it pauses, resumes,
// goes home or restarts through the loading screens FakeHome and Fakegame.
//
// On every start both audio switches are turned on; the first start ever also sets the
// volumes (music 0.55, sound 0.8) and shows `spinner` instead of `Main_MenuCanvas` for
// `spinnerSeconds` of real time, after which the canvas comes up.
//
// Sounds go through SoundsManager::instance and are skipped when it is absent.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/ui/text.h"

namespace sc::game {

class MainMenu : public sc::Component {
  SC_COMPONENT(MainMenu, sc::Component)

 public:
  inline static sc::Ref<MainMenu> instance;

  bool isMainMenu = false;
  sc::Ref<sc::SceneObject> mainMenu;
  sc::Ref<sc::SceneObject> RewardedPanel;
  sc::Ref<sc::Text> BonusRewardText;
  sc::Ref<sc::AudioSource> counterAudio;
  int tempCountToBonus = 0;
  sc::Ref<sc::SceneObject> InternetPopup;
  sc::Ref<sc::SceneObject> FakeHome;
  sc::Ref<sc::SceneObject> Fakegame;
  sc::Ref<sc::SceneObject> spinner;
  sc::Ref<sc::SceneObject> Main_MenuCanvas;
  // Real seconds the first-start spinner stays before the menu canvas replaces it.
  float spinnerSeconds = 3;
  // RateUs opens storePagePrefix + appIdentifier; MoreGames opens developerPage.
  std::string storePagePrefix;
  std::string appIdentifier;
  std::string developerPage;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SelectMode(int i);
  void Pause();
  void Resume();
  void Home();
  void RestartGame();
  void ExitGame();
  void WatchVideoForCoin();
  void ShowReward();
  void WatchRewardedVideo();
  void RewardCoins();
  void OnCloseReward();
  void SettingPref();
  void RateUs();
  void MoreGames();
  void CP(const std::string& link);
  void ClickSound();
  void TimeScale();
  void CheckInternetConnection();
  // The audio singleton outlives the gang city's scenes: the way back to the hub stops its
  // music, which would otherwise follow the player into the robot city.
  void StopMenuMusic();

  static void Describe(sc::TypeBuilder<MainMenu>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, isMainMenu);
    SC_FIELD(t, mainMenu);
    SC_FIELD(t, RewardedPanel);
    SC_FIELD(t, BonusRewardText);
    SC_FIELD(t, counterAudio);
    SC_FIELD(t, tempCountToBonus);
    SC_FIELD(t, InternetPopup);
    SC_FIELD(t, FakeHome);
    SC_FIELD(t, Fakegame);
    SC_FIELD(t, spinner);
    SC_FIELD(t, Main_MenuCanvas);
    SC_FIELD(t, spinnerSeconds);
    SC_FIELD(t, storePagePrefix);
    SC_FIELD(t, appIdentifier);
    SC_FIELD(t, developerPage);
    SC_OP(t, SelectMode);
    SC_OP(t, Pause);
    SC_OP(t, Resume);
    SC_OP(t, Home);
    SC_OP(t, RestartGame);
    SC_OP(t, ExitGame);
    SC_OP(t, WatchVideoForCoin);
    SC_OP(t, ShowReward);
    SC_OP(t, WatchRewardedVideo);
    SC_OP(t, RewardCoins);
    SC_OP(t, OnCloseReward);
    SC_OP(t, SettingPref);
    SC_OP(t, RateUs);
    SC_OP(t, MoreGames);
    SC_OP(t, CP);
    SC_OP(t, ClickSound);
    SC_OP(t, TimeScale);
    SC_OP(t, CheckInternetConnection);
    SC_OP(t, StopMenuMusic);
  }

 private:
  void FirstStartScreens();
  void FirstRunAudio();
  sc::Routine HandOverToMenu();
  sc::Routine RewardedVideoAfterClick();
  void OpenPage(const std::string& address);

  sc::KeyId space_{};
};

}  // namespace sc::game
