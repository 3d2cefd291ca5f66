// The end of a level: completion with its rewards and stored progress, and failure.
#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/main_manager_parts.h"
#include "game/robot_city/scene_data.h"
#include "packages/weapon_launcher/weapon_system.h"

namespace sc::game {

namespace {

constexpr std::string_view kLevels = PrefKey("LevelsCompleted").name;
constexpr int kCompletionReward = 1000;
constexpr int kEscortLevel = 3;
constexpr int kPresidentLevel = 6;
constexpr int kLastLevel = 8;  // reaching it starts the cycle again
constexpr int kCycleStart = 2;
constexpr int kSkippedLevel = 6;
constexpr const char* kAllAudio = "All Audio Sources";

}  // namespace

LevelProgress AdvanceLevel(int levelsCompleted, int levelNum) {
  LevelProgress p{levelsCompleted, levelNum};
  // A replay of a level below the stored progress changes nothing.
  if (p.levelsCompleted <= p.levelNum) {
    p.levelsCompleted = p.levelNum;
    p.levelNum = SaturatingAdd(p.levelNum, 1);
  }
  if (p.levelNum >= kLastLevel) {
    p.levelsCompleted = kCycleStart;
    p.levelNum = kCycleStart;
  }
  if (p.levelNum == kSkippedLevel) {
    p.levelsCompleted = kSkippedLevel;
    p.levelNum = kSkippedLevel + 1;
  }
  return p;
}

int CompletionCoins(int levelNum) {
  switch (levelNum) {
    case 3:
    case 5:
    case 6:
    case 8:
      return 2 * kCompletionReward;
    default:
      return kCompletionReward;
  }
}

void MainManager::HideLevelObjects() {
  // The mission timer's own TimeUp flag joins with the mission cycle; hiding it stops it.
  SetShown(TimerOBJ, false);
  SetShown(sideMissionObjHolder, false);
  SetShown(lowSpeedWarning, false);
  SetShown(staywithescortWarning, false);
}

void MainManager::LevelCompletedCustom(float timeToWait) {
  sc::pkg::SetShootingEnabled(GetWorld(), false);
  if (isCompleted) return;
  isCompleted = true;
  HideLevelObjects();
  const int level = MainMenuManager::LevelNum;
  const char* description = level == kPresidentLevel
                                ? "PRESIDENT ESCORT SAFELY travelled FROM YOUR CITY"
                            : level == kEscortLevel ? "PRESIDENT ESCORT SAFELY Reached"
                                                    : nullptr;
  if (description) {
    SetShown(arrestedPanel, true);
    if (HeadingTextCompletion) HeadingTextCompletion->SetText("WELL DONE!");
    if (DescriptionTextCompletion) {
      DescriptionTextCompletion->SetText(sc::ToUpperInvariant(description));
    }
  }
  SetShown(spawedLevelobj, false);
  if (GpsHandler) GpsHandler->clearNavi();
  if (currentState == 0) {
    SetShown(tpsPlayerCanvas, false);
  } else {
    SetCarHeld(spawnedMainCar.Get(), true);
  }
  StartRoutine(LevelCompletedRoutine(timeToWait));
}

sc::Routine MainManager::LevelCompletedRoutine(float timeToWait) {
  co_await sc::WaitForSeconds(timeToWait);
  SetShown(TimerOBJ, false);
  if (fillImageofDistance) {
    if (sc::SceneObject* bar = fillImageofDistance->Object().Parent()) bar->SetActive(false);
  }
  DiamondsEarned(kCompletionDiamonds);
  DisableCanvases();
  if (diamondEarnedText) {
    diamondEarnedText->SetText(
        sc::FormatInt(sc::GetPrefs(GetWorld()).GetInt(PrefKey("DiamondsEarned").name, 0)));
  }
  SetShown(CompletedPanel, true);
  PayCompletion();
  if (sc::SceneObject* audio = GetWorld().Find(kAllAudio)) {
    temp = audio;
    audio->SetActive(false);
  }
  ShowBarOf(scoreText, false);
  ShowBarOf(coinsText, false);
  ShowBarOf(diamondEarnedText, false);
  SetShown(arrestedPanel, false);
}

// Pays the coins, advances the stored progress and reports the level that was completed (not
// the one that comes next, which the stored progress has already moved on to).
void MainManager::PayCompletion() {
  const int completed = MainMenuManager::LevelNum;
  const int coins = CompletionCoins(completed);
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  AddCash(prefs, coins);
  // The panel names the whole payment, so the doubled levels read 2000.
  if (rewardText) rewardText->SetText(sc::FormatInt(coins));
  const LevelProgress next = AdvanceLevel(prefs.GetInt(kLevels, 0), completed);
  prefs.SetInt(kLevels, next.levelsCompleted);
  MainMenuManager::LevelNum = next.levelNum;
  LogEvent("Level_" + sc::FormatInt(completed) + "_Completed");
}

void MainManager::okButtonNewLevelComplete() {
  ShowInterstitial();
  sc::pkg::SetShootingEnabled(GetWorld(), true);
  if (temp) temp->SetActive(true);
  SetShown(CompletedPanel, false);
  resetMissionTime(kNextOfferDelay);
  SetShown(AiTrafficHolder, true);
  // The completion took the wallet bars away with the mission's; roaming shows them again
  // as it did before the mission (the coins only in the car, as the body switch has it).
  ShowBarOf(diamondsText, true);
  ShowBarOf(coinsText, currentState == 1);
  if (currentState == 0) {
    SetShown(tpsPlayerCanvas, true);
  } else {
    SetShown(carCanvas, true);
    SetCarHeld(spawnedMainCar.Get(), false);
  }
}

void MainManager::LevelFailed() { LevelFailedCustom(2); }

void MainManager::LevelFailedCustom(float time) {
  if (hasFailed_) return;
  StartRoutine(levelFailedWithtime(time));
}

sc::Routine MainManager::levelFailedWithtime(float howMuchTime) {
  // Also started directly by the game-over screen, so the latch is kept here too.
  if (hasFailed_) co_return;
  hasFailed_ = true;
  DisableCanvases();
  SetShown(failedPanel, true);
  co_await sc::WaitForSecondsRealtime(howMuchTime);
  sc::pkg::SetShootingEnabled(GetWorld(), false);
  SetShown(spawedLevelobj, false);
  SetShown(sideMissionObjHolder, false);
  if (GpsHandler) GpsHandler->clearNavi();
  SetShown(TimerOBJ, false);
  GetWorld().Time().SetTimeScale(0);
  if (sc::SceneObject* audio = GetWorld().Find(kAllAudio)) audio->SetActive(false);
  LogEvent("Level_" + sc::FormatInt(MainMenuManager::LevelNum) + "_Failed");
}

}  // namespace sc::game
