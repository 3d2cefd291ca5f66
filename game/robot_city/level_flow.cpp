/*
 * Keeps the running mission's score and ends the mission as won or lost. The rules for coins,
 * checkpoints, speed checks, chase hits and kills add points and pay the stored wallet, then
 * compare the result with what the level needs and call LevelCompletedCustom once it is met. That
 * latches the win, clears the mission away and starts a routine that pays and opens the panel;
 * okButtonNewLevelComplete then returns the player to roaming. Failure goes through
 * levelFailedWithtime, which latches before its wait and finishes by stopping time. LevelNum must
 * remain the played level until PayCompletion moves it on.
 */
#include "game/robot_city/level_flow.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/economy/coins_generator.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/scene_data.h"
#include "packages/weapon_launcher/weapon_system.h"

namespace sc::game {

namespace {

constexpr std::string_view kLevels = PrefKey("LevelsCompleted").name;
constexpr std::string_view kCash = PrefKey("CashEarned").name;
// The wallet a new player is promised before any loading screen created the key.
constexpr int kAbsentWallet = static_cast<int>(*PrefKey("CashEarned").otherReadersDefault);
constexpr int kCompletionReward = 1000;
constexpr int kEscortLevel = 3;
constexpr int kPresidentLevel = 6;
constexpr int kLastLevel = 8;  // reaching it starts the cycle again
constexpr int kCycleStart = 2;
constexpr int kSkippedLevel = 6;
constexpr const char* kAllAudio = "All Audio Sources";
constexpr float kCompletionWait = 2;       // s, every mission rule completes with it
constexpr float kSlowMotion = 0.2f;        // time scale while a speed check flashes
constexpr float kSlowMotionTime = 0.1f;    // real s
constexpr float kLowSpeedWarnTime = 1.5f;  // real s
constexpr float kCheckSpeed = 140;         // km/h, as the HUD shows it
constexpr int kSpeedPassesToWin = 2;       // completes once the passes exceed this
constexpr int kCoinLevelReward = 50;       // the level's coin count once its coins are all in
constexpr int kCheckpointPoints = 50;
constexpr int kCheckpointCoins = 10;
constexpr int kSpeedPassCoins = 10;
constexpr int kChaseHitCoins = 100;

sc::Routine EndSlowMotion(sc::World& world, sc::Ref<sc::SceneObject> flash) {
  co_await sc::WaitForSecondsRealtime(kSlowMotionTime);
  world.Time().SetTimeScale(1);
  SetShown(flash, false);
}

// Counts real seconds so that the slow motion of the same speed check does not stretch the
// warning.
sc::Routine HideLater(sc::Ref<sc::SceneObject> object, float realSeconds) {
  co_await sc::WaitForSecondsRealtime(realSeconds);
  SetShown(object, false);
}

}  // namespace

// The three steps run in order, each on the result of the one before. Level 1 with 0 stored gives
// {1, 2}. Level 5 with 4 stored first gives {5, 6}, which the last step turns into {6, 7}. Level 7
// with 6 stored gives {7, 8}, which the cycle step turns into {2, 2}.
LevelProgress AdvanceLevel(int levelsCompleted, int levelNum) {
  LevelProgress p{levelsCompleted, levelNum};
  // A replay of a level below the stored progress changes nothing.
  if (p.levelsCompleted <= p.levelNum) {
    // Must come before the increment, while levelNum is still the level just finished.
    p.levelsCompleted = p.levelNum;
    p.levelNum = SaturatingAdd(p.levelNum, 1);
  }
  // After the restart both values are 2. Completing level 2 then gives {2, 3}, because the test
  // above lets an equal number count as progress.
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

// The part lives inside its manager, so the reference is made from both. Look it up at each use
// and test it for null, as levelFailedCarRaceAI does: MainManager::OnDestroy clears the instance.
sc::PartRef<LevelFlow> LevelFlow::Live() {
  MainManager* m = MainManager::instance.Get();
  return m ? sc::PartRef<LevelFlow>(m, &m->levelFlow) : nullptr;
}

void LevelFlow::Describe(sc::TypeBuilder<LevelFlow>& t) {
  t.Group("Level flow");
  SC_FIELD(t, CompletedPanel);
  SC_FIELD(t, failedPanel);
  SC_FIELD(t, arrestedPanel);
  SC_FIELD(t, HeadingTextCompletion);
  SC_FIELD(t, DescriptionTextCompletion);
  SC_FIELD(t, rewardText);
  SC_FIELD(t, diamondEarnedText);
  SC_FIELD(t, watchVideoPanelForTimer);
  SC_FIELD(t, videoNotAvailablePanel);
  SC_FIELD(t, TimerOBJ);
  SC_FIELD(t, sideMissionObjHolder);
  SC_FIELD(t, spawedLevelobj);
  SC_FIELD(t, fillImageofDistance);
  SC_FIELD(t, lowSpeedWarning);
  SC_FIELD(t, staywithescortWarning);
  SC_FIELD(t, speedCheckImage);
  SC_FIELD(t, pointsToScore);
  SC_FIELD(t, speedCheckerCounter);
  SC_FIELD(t, pointsScored);
  SC_FIELD(t, currentLevelAchieveCoins);
  SC_FIELD(t, isCompleted);
  SC_FIELD(t, temp);
  SC_FIELD(t, CoinParticle);
  SC_OP(t, filldistacnceImage);
  SC_OP(t, CoinsEarned);
  SC_OP(t, coinPicked);
  SC_OP(t, coinPickedLevel);
  SC_OP(t, CheckPointCleared);
  SC_OP(t, checkspeed);
  SC_OP(t, enemyCarHit);
  SC_OP(t, EnemyKilled);
  SC_OP(t, LevelCompletedCustom);
  SC_OP(t, okButtonNewLevelComplete);
  SC_OP(t, LevelFailed);
  SC_OP(t, LevelFailedCustom);
  SC_OP(t, CarDestroyed);
}

// The level number itself is the index, so the first entry belongs to level 0. Without an entry
// the target is 0, which the `>=` rules meet at their first scoring event. LevelNum is read on
// each call, so after PayCompletion this answers for the next level.
int LevelFlow::TargetScore() const {
  const int* target = EntryAt(pointsToScore, MainMenuManager::LevelNum);
  return target ? *target : 0;
}

void LevelFlow::filldistacnceImage(float fillAmount) {
  if (fillImageofDistance) fillImageofDistance->SetFillAmount(fillAmount);
}

// Pays the wallet and shows its new total. Unlike CoinsEarned it leaves currentLevelAchieveCoins
// alone, so coins picked up this way are not in the level's own sum.
void LevelFlow::coinPicked() {
  const int total = AddCash(sc::GetPrefs(m_.GetWorld()), kCoinPickupValue);
  SetTextOf(m_.coinsText, sc::FormatInt(total));
  if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
}

void LevelFlow::CoinsEarned(int val) {
  sc::PreferenceStore& prefs = sc::GetPrefs(m_.GetWorld());
  // An absent key reads as kAbsentWallet, so a first payment is added to the promised sum instead
  // of replacing it.
  prefs.SetInt(kCash, SaturatingAdd(prefs.GetInt(kCash, kAbsentWallet), val));
  currentLevelAchieveCoins = SaturatingAdd(currentLevelAchieveCoins, val);
}

// One coin is one point, so a target of 20 takes 20 coins. The score text is written here rather
// than by UpdateScore, which would replace the wallet total that coinPicked has just put in
// coinsText.
void LevelFlow::coinPickedLevel() {
  pointsScored = SaturatingAdd(pointsScored, 1);
  coinPicked();
  SetTextOf(m_.scoreText, sc::FormatInt(pointsScored) + " / " + sc::FormatInt(TargetScore()));
  if (pointsScored < TargetScore()) return;
  // Set rather than added, because coinPicked keeps no count of the level's coins.
  currentLevelAchieveCoins = kCoinLevelReward;
  LevelCompletedCustom(kCompletionWait);
}

// Points and coins are booked before UpdateScore, which reads both for the HUD. With 50 points
// each, a target of 200 is met at the fourth checkpoint.
void LevelFlow::CheckPointCleared() {
  pointsScored = SaturatingAdd(pointsScored, kCheckpointPoints);
  CoinsEarned(kCheckpointCoins);
  if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
  m_.UpdateScore();
  if (pointsScored >= TargetScore()) LevelCompletedCustom(kCompletionWait);
}

// Fast or slow, the player gets the flash and the slow motion; having no car counts as too slow.
// Winning depends on speedCheckerCounter, not on pointsScored, so the level's target only affects
// the score text here.
void LevelFlow::checkspeed() {
  SetShown(speedCheckImage, true);
  m_.GetWorld().Time().SetTimeScale(kSlowMotion);
  m_.StartRoutine(EndSlowMotion(m_.GetWorld(), speedCheckImage));
  const CityCarController* car = m_.PlayerCar();
  if (car && car->Speed() >= kCheckSpeed) {
    ++speedCheckerCounter;
    pointsScored = SaturatingAdd(pointsScored, 1);
    CoinsEarned(kSpeedPassCoins);
    if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
    m_.UpdateScore();
  } else {
    SetShown(lowSpeedWarning, true);
    m_.StartRoutine(HideLater(lowSpeedWarning, kLowSpeedWarnTime));
  }
  // The counter has to go past 2, so the third pass wins. A slow run neither adds to it nor resets
  // it.
  if (speedCheckerCounter > kSpeedPassesToWin) LevelCompletedCustom(kCompletionWait);
}

void LevelFlow::enemyCarHit() {
  pointsScored = SaturatingAdd(pointsScored, 1);
  CoinsEarned(kChaseHitCoins);
  if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
  m_.UpdateScore();
  if (pointsScored < TargetScore()) return;
  // The panel is filled before the completion call, which puts its own words there on levels 3 and
  // 6 and leaves these standing on the others.
  SetShown(arrestedPanel, true);
  SetTextOf(HeadingTextCompletion, "ARRESTED!");
  SetTextOf(DescriptionTextCompletion, "WELL DONE! YOU JUST FAILED THE ROBBERY ATTEMPT");
  LevelCompletedCustom(kCompletionWait);
}

// The caller sets the coins, while the points are fixed at 100 a kill: a target of 250 takes
// three. LevelCompletedCustom only starts the ending and returns, so the winning kill still gets
// its sound and text.
void LevelFlow::EnemyKilled(int _coinsEarned) {
  pointsScored = SaturatingAdd(pointsScored, kPointsPerKill);
  CoinsEarned(_coinsEarned);
  m_.UpdateScore();
  if (pointsScored >= TargetScore()) LevelCompletedCustom(2);
  if (m_.explosionSound) m_.explosionSound->Play();
  SetShown(m_.enemyKilledText, true);
}

void LevelFlow::HideLevelObjects() {
  // The mission timer's own TimeUp flag joins with the mission cycle; hiding it stops it.
  SetShown(TimerOBJ, false);
  SetShown(sideMissionObjHolder, false);
  SetShown(lowSpeedWarning, false);
  SetShown(staywithescortWarning, false);
}

// Scoring rules can call this again while the ending is waiting, for instance on a further kill.
// The latch is set before any other step of the ending, so one win starts one routine and is paid
// once.
void LevelFlow::LevelCompletedCustom(float timeToWait) {
  sc::pkg::SetShootingEnabled(m_.GetWorld(), false);
  // A failed level stays failed: a goal reached behind the race's winner wins nothing.
  if (isCompleted || hasFailed_) return;
  isCompleted = true;
  HideLevelObjects();
  const int level = MainMenuManager::LevelNum;
  // Null on the other levels, which keeps the panel as the scoring rule left it.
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
  if (m_.GpsHandler) m_.GpsHandler->clearNavi();
  // State 0 is the robot on foot, which loses its canvas; otherwise the car is held in place.
  // okButtonNewLevelComplete reverses whichever applies, using the state at that time.
  if (m_.bodies.currentState == 0) {
    SetShown(m_.bodies.tpsPlayerCanvas, false);
  } else {
    SetCarHeld(m_.bodies.spawnedMainCar.Get(), true);
  }
  m_.StartRoutine(LevelCompletedRoutine(timeToWait));
}

// After the wait everything runs through without another pause, so the panel, the payment and the
// new progress arrive together. The canvases go off before CompletedPanel is shown.
sc::Routine LevelFlow::LevelCompletedRoutine(float timeToWait) {
  co_await sc::WaitForSeconds(timeToWait);
  SetShown(TimerOBJ, false);
  if (fillImageofDistance) {
    // Hides the parent, so that the whole bar goes and not just its fill.
    if (sc::SceneObject* bar = fillImageofDistance->Object().Parent()) bar->SetActive(false);
  }
  // Stored before the text below reads the balance back, so 30 diamonds show as 40.
  m_.DiamondsEarned(kCompletionDiamonds);
  m_.bodies.DisableCanvases();
  if (diamondEarnedText) {
    diamondEarnedText->SetText(
        sc::FormatInt(sc::GetPrefs(m_.GetWorld()).GetInt(PrefKey("DiamondsEarned").name, 0)));
  }
  SetShown(CompletedPanel, true);
  PayCompletion();
  if (sc::SceneObject* audio = m_.GetWorld().Find(kAllAudio)) {
    // Kept so that okButtonNewLevelComplete can switch the same object on again.
    temp = audio;
    audio->SetActive(false);
  }
  ShowBarOf(m_.scoreText, false);
  ShowBarOf(m_.coinsText, false);
  ShowBarOf(diamondEarnedText, false);
  SetShown(arrestedPanel, false);
}

// Pays the coins, advances the stored progress and reports the level that was completed (not
// the one that comes next, which the stored progress has already moved on to).
void LevelFlow::PayCompletion() {
  // Read first, because LevelNum is overwritten below while the payment and the event still need
  // the finished level.
  const int completed = MainMenuManager::LevelNum;
  const int coins = CompletionCoins(completed);
  sc::PreferenceStore& prefs = sc::GetPrefs(m_.GetWorld());
  AddCash(prefs, coins);
  // The panel names the whole payment, so the doubled levels read 2000.
  if (rewardText) rewardText->SetText(sc::FormatInt(coins));
  // Level 5 with 4 stored pays 2000, stores 6, makes 7 the next level and logs
  // "Level_5_Completed".
  const LevelProgress next = AdvanceLevel(prefs.GetInt(kLevels, 0), completed);
  prefs.SetInt(kLevels, next.levelsCompleted);
  MainMenuManager::LevelNum = next.levelNum;
  m_.LogEvent("Level_" + sc::FormatInt(completed) + "_Completed");
}

// The counterpart of the completion: shooting, audio, canvas and car come back, and the wait for
// the next mission offer starts afresh. Whatever LevelCompletedCustom or its routine newly
// switches off for the ending needs its way back here.
void LevelFlow::okButtonNewLevelComplete() {
  m_.ShowInterstitial();
  sc::pkg::SetShootingEnabled(m_.GetWorld(), true);
  if (temp) temp->SetActive(true);
  SetShown(CompletedPanel, false);
  m_.missionOffer.resetMissionTime(MissionOffer::kNextOfferDelay);
  SetShown(m_.AiTrafficHolder, true);
  // The completion took the wallet bars away with the mission's; roaming shows them again
  // as it did before the mission (the coins only in the car, as the body switch has it).
  ShowBarOf(m_.diamondsText, true);
  ShowBarOf(m_.coinsText, m_.bodies.currentState == 1);
  if (m_.bodies.currentState == 0) {
    SetShown(m_.bodies.tpsPlayerCanvas, true);
  } else {
    SetShown(m_.bodies.carCanvas, true);
    SetCarHeld(m_.bodies.spawnedMainCar.Get(), false);
  }
}

void LevelFlow::LevelFailed() { LevelFailedCustom(2); }

// Only an earlier failure is tested here, not isCompleted. A caller that must not fail a level
// already won checks that itself, as levelFailedCarRaceAI does.
void LevelFlow::LevelFailedCustom(float time) {
  if (hasFailed_) return;
  m_.StartRoutine(levelFailedWithtime(time));
}

sc::Routine LevelFlow::levelFailedWithtime(float howMuchTime) {
  // Also started directly by the game-over screen, so the latch is kept here too.
  if (hasFailed_) co_return;
  // Set before the wait, so that a second failure or a late completion is turned away while the
  // panel is already showing.
  hasFailed_ = true;
  m_.bodies.DisableCanvases();
  SetShown(failedPanel, true);
  co_await sc::WaitForSecondsRealtime(howMuchTime);
  sc::pkg::SetShootingEnabled(m_.GetWorld(), false);
  SetShown(spawedLevelobj, false);
  SetShown(sideMissionObjHolder, false);
  if (m_.GpsHandler) m_.GpsHandler->clearNavi();
  SetShown(TimerOBJ, false);
  // Stopped only after the panel has had its time. The scale stays at 0 until something sets it
  // again, as MainManager::Awake does.
  m_.GetWorld().Time().SetTimeScale(0);
  if (sc::SceneObject* audio = m_.GetWorld().Find(kAllAudio)) audio->SetActive(false);
  m_.LogEvent("Level_" + sc::FormatInt(MainMenuManager::LevelNum) + "_Failed");
}

}  // namespace sc::game
