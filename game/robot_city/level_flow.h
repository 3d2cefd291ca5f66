// The running level, a part of MainManager: its objective objects and warnings, its score
// rules (coins, checkpoints, speed checks, chase hits, kills), and its end in completion with
// the rewards and stored progress, or in failure.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class MainManager;

// What a completion does to the stored progress. Levels 5 and 7 are special: the sixth level
// is never offered after the fifth, and the seventh starts the cycle again at the second.
struct LevelProgress {
  int levelsCompleted;  // the new "LevelsCompleted"
  int levelNum;         // the next MainMenuManager::LevelNum
};
LevelProgress AdvanceLevel(int levelsCompleted, int levelNum);
// Coins a completion pays: 1000, twice that for the escort and chase levels 3, 5, 6 and 8.
int CompletionCoins(int levelNum);

class LevelFlow {
  SC_PART(LevelFlow)

 public:
  static constexpr int kCompletionDiamonds = 10;
  static constexpr int kCoinPickupValue = 5;
  static constexpr int kPointsPerKill = 100;

  explicit LevelFlow(MainManager& owner) : m_(owner) {}

  // ---- The end panels
  sc::Ref<sc::SceneObject> CompletedPanel;
  sc::Ref<sc::SceneObject> failedPanel;
  sc::Ref<sc::SceneObject> arrestedPanel;
  sc::Ref<sc::Text> HeadingTextCompletion;
  sc::Ref<sc::Text> DescriptionTextCompletion;
  sc::Ref<sc::Text> rewardText;
  sc::Ref<sc::Text> diamondEarnedText;
  sc::Ref<sc::SceneObject> watchVideoPanelForTimer;
  sc::Ref<sc::SceneObject> videoNotAvailablePanel;

  // ---- The running mission's objects
  sc::Ref<sc::SceneObject> TimerOBJ;
  sc::Ref<sc::SceneObject> sideMissionObjHolder;
  sc::Ref<sc::SceneObject> spawedLevelobj;
  sc::Ref<sc::Image> fillImageofDistance;
  sc::Ref<sc::SceneObject> lowSpeedWarning;
  sc::Ref<sc::SceneObject> staywithescortWarning;
  sc::Ref<sc::SceneObject> speedCheckImage;

  // ---- Score
  std::vector<int> pointsToScore;  // target score per level number
  int speedCheckerCounter = 0;
  int pointsScored = 0;
  int currentLevelAchieveCoins = 0;
  bool isCompleted = false;
  sc::Ref<sc::SceneObject> temp;          // the audio a completion silenced
  sc::Ref<sc::SceneObject> CoinParticle;  // shown where a coin was picked

  // The play scene's level flow; null while no MainManager lives.
  static sc::PartRef<LevelFlow> Live();

  void filldistacnceImage(float fillAmount);
  // Pays `val` coins into the wallet and counts them towards the level's coins.
  void CoinsEarned(int val);
  void coinPicked();
  void coinPickedLevel();
  void CheckPointCleared();
  void checkspeed();
  void enemyCarHit();
  void EnemyKilled(int _coinsEarned);
  void LevelCompletedCustom(float timeToWait);
  void okButtonNewLevelComplete();
  void LevelFailed();
  void LevelFailedCustom(float time);
  sc::Routine levelFailedWithtime(float howMuchTime);
  void CarDestroyed() {}
  int TargetScore() const;

  static void Describe(sc::TypeBuilder<LevelFlow>& t);

 private:
  sc::Routine LevelCompletedRoutine(float timeToWait);
  void HideLevelObjects();
  void PayCompletion();

  MainManager& m_;
  // Set by the first failure: the failed state ends only with a scene load, so a second
  // failure (the timer running out as the player dies) would only log the level twice.
  bool hasFailed_ = false;
};

}  // namespace sc::game
