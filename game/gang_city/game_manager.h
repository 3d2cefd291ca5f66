// GameManager: the manager of a gang-city play scene. It sets up the story level stored in
// `Level`, rings the story call, runs the interstitial cycle with its visible countdown, owns
// the reward panel that police escape and med-kit refills share, lowers and restores the
// music, and declares the two events through which deaths in the street are reported.
// In level mode (stored `Mode` 3) the set-up, the call and the interstitial cycle stay off.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gang_city/dead_type.h"
#include "packages/character_controller/grenade_throw_ui.h"

namespace sc::game {

class LevelStats;

class GameManager : public sc::Component {
  SC_COMPONENT(GameManager, sc::Component)

 public:
  inline static sc::Ref<GameManager> instance;
  // Static, so they outlive a scene load: each subscriber removes itself when destroyed.
  inline static sc::Event<DeadType> CallThePolice;
  inline static sc::Event<> CivilianDeadCall;

  sc::Ref<sc::SceneObject> pauseBtn;
  sc::Ref<sc::SceneObject> rewardPannel;
  sc::Ref<sc::Button> watchRewardBtn;
  sc::Ref<sc::Text> RewardAndGrenade;
  sc::Ref<sc::pkg::GrenadeThrowUI> grenadeThrowUI;
  sc::Ref<sc::SceneObject> MiniMap;
  sc::Ref<sc::SceneObject> BossMeetNavigateSign;
  std::vector<std::string> bossTelePhonicAudio;
  sc::Ref<sc::AudioSource> teleBossAuidoSource;
  bool CutSceneConversation = false;
  bool CutSceneConversationBro = false;
  sc::Ref<sc::Animator> FadingImageAnim;
  sc::Ref<sc::SceneObject> _Player;
  sc::Ref<sc::SceneObject> playerCanvas;
  sc::Ref<sc::SceneObject> playerCarCanvas;
  sc::Ref<sc::SceneObject> _playerTpos_1;
  sc::Ref<sc::SceneObject> _playerTpos_2;
  sc::Ref<sc::SceneObject> _playerVehicleCam;
  sc::Ref<sc::SceneObject> _BroAnim;
  sc::Ref<sc::SceneObject> _BroCam;
  sc::Ref<sc::SceneObject> _PlayerCar;
  sc::Ref<sc::Animator> playerAnim;
  std::vector<std::string> phoneAllTitle;
  std::vector<std::string> phoneAllLevels;
  sc::Ref<sc::SceneObject> firstCutSceneCam;
  sc::Ref<sc::SceneObject> phoneCallPanel;
  sc::Ref<sc::Text> phoneCallTitle;
  sc::Ref<sc::Text> phoneCallDescription;
  sc::Ref<sc::SceneObject> conversationScreen;
  sc::Ref<sc::SceneObject> CulpritImagesObject;
  sc::Ref<sc::SceneObject> PlayerChitChats;
  float time = 15;
  bool countDown = false;
  std::vector<sc::Ref<sc::SceneObject>> allLevels;
  std::vector<sc::Ref<sc::SceneObject>> _LevelStats;
  sc::Ref<sc::SceneObject> ObjectivePanel;
  sc::Ref<sc::Text> ObjectiveText;
  std::vector<sc::Ref<sc::SceneObject>> Disabl_EnableObjects;
  sc::Ref<sc::SceneObject> playerPosForSecondScene;
  sc::Ref<sc::SceneObject> brotherMeetScene;
  sc::Ref<sc::SceneObject> AdShowPanel;
  sc::Ref<sc::Text> AdShowText;
  bool offAllPopUp = false;
  sc::Ref<sc::SceneObject> animScene;
  bool PlayerBroScene = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartLevel();
  void AddCoins();
  void CoinsRewardVideo();
  void AddGrenadeCount();
  void MusicSlow();
  void TimeScaleBecomeOne();
  void TimeScale();
  void activeCall();
  void Activatecall();
  void acceptCall();
  void declineCall();
  void activeLevel();
  void PoliceEscapeFun();
  void DestroyCutScene();
  void EnableObjects(float seconds);

  // The music volume of the gang city's audio singleton; nothing when there is none.
  static void SetMusicVolume(float volume);

  static void Describe(sc::TypeBuilder<GameManager>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, pauseBtn);
    SC_FIELD(t, rewardPannel);
    SC_FIELD(t, watchRewardBtn);
    SC_FIELD(t, RewardAndGrenade);
    SC_FIELD(t, grenadeThrowUI);
    SC_FIELD(t, MiniMap);
    SC_FIELD(t, BossMeetNavigateSign);
    SC_FIELD(t, bossTelePhonicAudio);
    SC_FIELD(t, teleBossAuidoSource);
    SC_FIELD(t, CutSceneConversation);
    SC_FIELD(t, CutSceneConversationBro);
    SC_FIELD(t, FadingImageAnim);
    SC_FIELD(t, _Player);
    SC_FIELD(t, playerCanvas);
    SC_FIELD(t, playerCarCanvas);
    SC_FIELD(t, _playerTpos_1);
    SC_FIELD(t, _playerTpos_2);
    SC_FIELD(t, _playerVehicleCam);
    SC_FIELD(t, _BroAnim);
    SC_FIELD(t, _BroCam);
    SC_FIELD(t, _PlayerCar);
    SC_FIELD(t, playerAnim);
    SC_FIELD(t, phoneAllTitle);
    SC_FIELD(t, phoneAllLevels);
    SC_FIELD(t, firstCutSceneCam);
    SC_FIELD(t, phoneCallPanel);
    SC_FIELD(t, phoneCallTitle);
    SC_FIELD(t, phoneCallDescription);
    SC_FIELD(t, conversationScreen);
    SC_FIELD(t, CulpritImagesObject);
    SC_FIELD(t, PlayerChitChats);
    SC_FIELD(t, time);
    SC_FIELD(t, countDown);
    SC_FIELD(t, allLevels);
    SC_FIELD(t, _LevelStats);
    SC_FIELD(t, ObjectivePanel);
    SC_FIELD(t, ObjectiveText);
    SC_FIELD(t, Disabl_EnableObjects);
    SC_FIELD(t, playerPosForSecondScene);
    SC_FIELD(t, brotherMeetScene);
    SC_FIELD(t, AdShowPanel);
    SC_FIELD(t, AdShowText);
    SC_FIELD(t, offAllPopUp);
    SC_FIELD(t, animScene);
    SC_FIELD(t, PlayerBroScene);
    SC_OP(t, StartLevel);
    SC_OP(t, AddCoins);
    SC_OP(t, CoinsRewardVideo);
    SC_OP(t, AddGrenadeCount);
    SC_OP(t, MusicSlow);
    SC_OP(t, TimeScaleBecomeOne);
    SC_OP(t, TimeScale);
    SC_OP(t, activeCall);
    SC_OP(t, Activatecall);
    SC_OP(t, acceptCall);
    SC_OP(t, declineCall);
    SC_OP(t, activeLevel);
    SC_OP(t, PoliceEscapeFun);
    SC_OP(t, DestroyCutScene);
    SC_OP(t, EnableObjects);
  }

 private:
  sc::Routine InterstitialCycle();
  sc::Routine EndBossCall();
  sc::Routine LevelTwoIntro(sc::Ref<LevelStats> stats, float seconds);
  void AcceptBrotherCall();
  void AcceptBossCall();
  // The record of story level `level`, or null when the scene has none for it.
  LevelStats* StatsOf(int level) const;
  int level_ = 0;
  int mode_ = 0;
  sc::Ref<sc::SceneObject> b;
};

}  // namespace sc::game
