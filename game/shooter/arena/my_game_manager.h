// MyGameManager: the arena match. Two teams race to TotalKillsToScore kills before the match
// clock (MyTimer) runs out; the scene's fighters report kills through UpdatePlayerScore (blue,
// the player's team) and UpdateEnemyScore (red), and the player's death through ActivateFader,
// which covers the view with the respawn overlay and counts FaderTimer seconds down before the
// player's controls come back. The result screen comes 2 s (scaled) after the match is
// decided and freezes the game until RestartAndNextButton (build index 7, the arena again) or
// Home (build index 1, the hub).
//
// The winner is decided once: the first team to reach the target, or, when the clock runs
// out, blue unless red has more kills (a tie goes to blue). Kills in the 2 s before the
// result screen still count on the score texts but change no outcome.
//
// The kill target comes from "NoOfKills", the arena menu's setting, when it is stored; the
// scene's TotalKillsToScore is the target otherwise.
//
// `Instance` is set on creation and reads as empty once the manager is gone. Unset
// references are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shooter/arena/my_timer.h"

namespace sc::game {

class MyGameManager : public sc::Component {
  SC_COMPONENT(MyGameManager, sc::Component)

 public:
  static constexpr float kResultDelay = 2;  // scaled s
  static constexpr float kRespawnFillPerSecond = 0.0125f * 20;
  static constexpr int kRestartScene = 7;  // the arena
  static constexpr int kHomeScene = 1;     // the hub
  static constexpr const char* kWinnerReward = "3000";
  static constexpr const char* kLoserReward = "0";
  static constexpr const char* kWinWords = "YOU WIN";
  static constexpr const char* kLoseWords = "YOU LOSE";

  inline static sc::Ref<MyGameManager> Instance;

  // ---- Respawn
  sc::Ref<sc::SceneObject> Fader;
  int FaderTimer = 0;  // s of the respawn countdown
  sc::Ref<sc::Text> FaderTimerText;
  sc::Ref<sc::SceneObject> PlayerControls;
  sc::Ref<sc::Image> HealthImage;
  sc::Ref<sc::Image> RespawnImage;
  bool IsRespawning = false;

  // ---- Scores and the clock
  sc::Ref<sc::Text> BlueTeamScoreText;
  sc::Ref<sc::Text> RedTeamScoreText;
  int TotalKillsToScore = 0;
  bool isGameFinished = false;
  sc::Ref<MyTimer> myTimer;
  sc::Ref<sc::Text> WinningLosingText;

  // ---- Result screen
  sc::Ref<sc::SceneObject> GameWinPanel;
  sc::Ref<sc::Text> BlueTeamFinalScoreText;
  sc::Ref<sc::Text> RedTeamFinalScoreText;
  std::vector<sc::Ref<sc::Image>> WinFail;   // 2 banners
  std::vector<std::string> WinSprites;       // 2
  std::vector<std::string> FailSprites;      // 2
  std::vector<sc::Ref<sc::Image>> Trophies;  // 3
  std::string WinTrophy;
  std::string FailTrophy;
  std::vector<sc::Ref<sc::Text>> RewardText;  // 2
  // The banners' words, for screens without the banner pictures: "YOU WIN" or "YOU LOSE".
  sc::Ref<sc::Text> ResultText;

  // ---- Guns
  std::vector<sc::Ref<sc::SceneObject>> GunButtons;  // 2, the one of the gun in hand shows

  // ---- Kept for the scene; the match does not use them
  sc::Ref<sc::Image> BadgeImage;
  std::vector<std::string> BadgeSprite;
  sc::Ref<sc::AudioSource> KillSound;
  std::vector<std::string> killsoundclips;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UpdatePlayerScore();
  void UpdateEnemyScore();
  void CheckGameWinScenario();
  void ActivateFader();
  void SwitchGuns();
  void RestartAndNextButton();
  void Home();

  int BlueTeamScore() const { return BlueTeamScoreCounter; }
  int RedTeamScore() const { return RedTeamScoreCounter; }
  // The respawn countdown is running (the overlay is up).
  bool IsFaderRunning() const { return counting_; }

  static void Describe(sc::TypeBuilder<MyGameManager>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, Fader);
    SC_FIELD(t, FaderTimer);
    SC_FIELD(t, FaderTimerText);
    SC_FIELD(t, PlayerControls);
    SC_FIELD(t, HealthImage);
    SC_FIELD(t, RespawnImage);
    SC_FIELD(t, IsRespawning);
    SC_FIELD(t, BlueTeamScoreText);
    SC_FIELD(t, RedTeamScoreText);
    SC_FIELD(t, TotalKillsToScore);
    SC_FIELD(t, isGameFinished);
    SC_FIELD(t, myTimer);
    SC_FIELD(t, WinningLosingText);
    SC_FIELD(t, GameWinPanel);
    SC_FIELD(t, BlueTeamFinalScoreText);
    SC_FIELD(t, RedTeamFinalScoreText);
    SC_FIELD(t, WinFail);
    SC_FIELD(t, WinSprites);
    SC_FIELD(t, FailSprites);
    SC_FIELD(t, Trophies);
    SC_FIELD(t, WinTrophy);
    SC_FIELD(t, FailTrophy);
    SC_FIELD(t, RewardText);
    SC_FIELD(t, ResultText);
    SC_FIELD(t, GunButtons);
    SC_FIELD(t, BadgeImage);
    SC_FIELD(t, BadgeSprite);
    SC_FIELD(t, KillSound);
    SC_FIELD(t, killsoundclips);
    SC_OP(t, UpdatePlayerScore);
    SC_OP(t, UpdateEnemyScore);
    SC_OP(t, CheckGameWinScenario);
    SC_OP(t, ActivateFader);
    SC_OP(t, SwitchGuns);
    SC_OP(t, RestartAndNextButton);
    SC_OP(t, Home);
  }

 private:
  void ScheduleResult(bool win);
  sc::Routine ResultAfterDelay(bool win);
  void ShowResult(bool win);
  sc::Routine RespawnCountdown();
  void ShowScore(const sc::Ref<sc::Text>& text, int kills) const;
  void LoadBuildIndex(int buildIndex);

  int TempTimer = 0;
  int BlueTeamScoreCounter = 0;
  int RedTeamScoreCounter = 0;
  int gunindex = 0;
  bool resultScheduled_ = false;
  bool counting_ = false;
  sc::RoutineHandle countdown_;
};

}  // namespace sc::game
