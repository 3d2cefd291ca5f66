// MainManager: mission offers, the mission start and the per-level scoring.
#include "engine/core/format.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/economy/coins_generator.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/level_manager.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/scene_data.h"
#include "game/robot_city/timers.h"

namespace sc::game {

namespace {

constexpr float kHolderDelay = 2;          // s after accepting before the objective banner shows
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
constexpr const char* kTrafficName = "TrafficCarsContainer";

sc::Routine EndSlowMotion(sc::World& world, sc::Ref<sc::SceneObject> flash) {
  co_await sc::WaitForSecondsRealtime(kSlowMotionTime);
  world.Time().SetTimeScale(1);
  SetShown(flash, false);
}

sc::Routine HideLater(sc::Ref<sc::SceneObject> object, float realSeconds) {
  co_await sc::WaitForSecondsRealtime(realSeconds);
  SetShown(object, false);
}

// A driven mission starts on a full tank, whatever the player drove in with; the car is
// hidden while its tank is filled and comes back running.
void RefillForMission(MainManager& m) {
  CityCarController* car = m.PlayerCar();
  if (car) car->Object().SetActive(false);
  m.RefillFuelTank(car);
  SetShown(m.refillnewbutton, false);
  if (car) car->Object().SetActive(true);
}

// The mission's own settings: which timer, bars, body and traffic it plays with.
void StartLevel(MainManager& m, const LevelManager& settings) {
  if (settings.isTimeMission && m.TimerOBJ) {
    m.TimerOBJ->SetActive(true);
    if (auto* timer = m.TimerOBJ->GetComponent<Timers>()) {
      timer->totalTime = settings.timeForMission;
      timer->TimeUp = false;
    }
  }
  if (settings.showCoinBar) ShowBarOf(m.coinsText, true);
  if (settings.showScoreBar) ShowBarOf(m.scoreText, true);
  if (settings.transformToCar) {
    m.TransformToCar(settings.haveSpawnPosition);
    RefillForMission(m);
  }
  if (settings.showTargetDistance) ShowBarOf(m.fillImageofDistance, true);
  if (settings.offAiTraffic) {
    if (sc::SceneObject* traffic = m.GetWorld().Find(kTrafficName)) {
      m.AiTrafficHolder = traffic;
      traffic->SetActive(false);
    }
  }
}

}  // namespace

// The countdown is compared with half a tick of slack: summed float ticks drift, and an offer
// due after 30 s must not wait one tick more or less because of it.
void MainManager::TickMissionOffer(float dt) {
  if (!startMissionTime) return;
  if (missionShowTime > dt * 0.5f) {
    missionShowTime -= dt;
    return;
  }
  showMissionPanel();
  startMissionTime = false;
}

void MainManager::showMissionPanel() { SetShown(MissionPanel, true); }

void MainManager::showMissionDescription() {
  const int level = MainMenuManager::LevelNum;
  SetTextOf(MissionHeadingText, "NEW MISSION ");
  if (const std::string* d = EntryAt(MissionsDescriptions, level)) {
    SetTextOf(MissionDescriptionText, sc::ToUpperInvariant(*d));
  }
  if (const std::string* h = EntryAt(MissionsHeadings, level)) {
    SetTextOf(sideMissionObjHolderText, sc::ToUpperInvariant(*h));
  }
}

void MainManager::yesMission() { acceptMission(); }

void MainManager::acceptMission() {
  if (MainMenuManager::LevelNum <= 0) MainMenuManager::LevelNum = 1;
  const int level = MainMenuManager::LevelNum;
  SetShown(MissionPanel, false);
  ShowInterstitial();
  GetWorld().Time().SetTimeScale(1);
  spawedLevelobj = nullptr;
  if (const sc::Ref<sc::SceneObject>* source = EntryAt(Levels, level); source && *source) {
    spawedLevelobj = &GetWorld().Instantiate(**source, Vec3{}, Quat{}, LevelParent.Get());
  }
  isCompleted = false;
  pointsScored = 0;
  currentLevelAchieveCoins = 0;
  SetTextOf(rewardText, "0");
  SetTextOf(scoreText, "0/" + sc::FormatInt(TargetScore()));
  ShowBarOf(scoreText, false);
  ShowBarOf(diamondEarnedText, false);
  Invoke("enableMissionHolder", kHolderDelay);
  if (spawedLevelobj) {
    if (const auto* settings = spawedLevelobj->GetComponent<LevelManager>()) {
      StartLevel(*this, *settings);
    }
  }
  SetCarHeld(spawnedMainCar.Get(), false);
}

void MainManager::noMission() {
  ShowInterstitial();
  GetWorld().Time().SetTimeScale(1);
  SetShown(MissionPanel, false);
  resetMissionTime(kNextOfferDelay);
}

void MainManager::denyMission() {
  ShowInterstitial();
  GetWorld().Time().SetTimeScale(1);
  resetMissionTime(kNextOfferDelay);
}

void MainManager::enableMissionHolder() { SetShown(sideMissionObjHolder, true); }

void MainManager::resetMissionTime(float timeToReset) {
  missionShowTime = timeToReset;
  startMissionTime = true;
}

void MainManager::filldistacnceImage(float fillAmount) {
  if (fillImageofDistance) fillImageofDistance->SetFillAmount(fillAmount);
}

void MainManager::coinPickedLevel() {
  pointsScored = SaturatingAdd(pointsScored, 1);
  coinPicked();
  SetTextOf(scoreText, sc::FormatInt(pointsScored) + " / " + sc::FormatInt(TargetScore()));
  if (pointsScored < TargetScore()) return;
  currentLevelAchieveCoins = kCoinLevelReward;
  LevelCompletedCustom(kCompletionWait);
}

void MainManager::CheckPointCleared() {
  pointsScored = SaturatingAdd(pointsScored, kCheckpointPoints);
  CoinsEarned(kCheckpointCoins);
  if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
  UpdateScore();
  if (pointsScored >= TargetScore()) LevelCompletedCustom(kCompletionWait);
}

void MainManager::checkspeed() {
  SetShown(speedCheckImage, true);
  GetWorld().Time().SetTimeScale(kSlowMotion);
  StartRoutine(EndSlowMotion(GetWorld(), speedCheckImage));
  const CityCarController* car = PlayerCar();
  if (car && car->Speed() >= kCheckSpeed) {
    ++speedCheckerCounter;
    pointsScored = SaturatingAdd(pointsScored, 1);
    CoinsEarned(kSpeedPassCoins);
    if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
    UpdateScore();
  } else {
    SetShown(lowSpeedWarning, true);
    StartRoutine(HideLater(lowSpeedWarning, kLowSpeedWarnTime));
  }
  if (speedCheckerCounter > kSpeedPassesToWin) LevelCompletedCustom(kCompletionWait);
}

void MainManager::enemyCarHit() {
  pointsScored = SaturatingAdd(pointsScored, 1);
  CoinsEarned(kChaseHitCoins);
  if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
  UpdateScore();
  if (pointsScored < TargetScore()) return;
  SetShown(arrestedPanel, true);
  SetTextOf(HeadingTextCompletion, "ARRESTED!");
  SetTextOf(DescriptionTextCompletion, "WELL DONE! YOU JUST FAILED THE ROBBERY ATTEMPT");
  LevelCompletedCustom(kCompletionWait);
}

}  // namespace sc::game
