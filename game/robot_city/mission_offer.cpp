/*
 * Counts down to a mission offer, opens its panel and turns the player's answer into either a
 * running mission or a new countdown. TickMissionOffer opens the panel once and stops;
 * resetMissionTime arms it again after a refusal. Accepting picks the template by
 * MainMenuManager::LevelNum, clears the level flow's results, and then lets the LevelManager on
 * the placed copy choose timer, bars, car and traffic. The parts share their state through the
 * owning MainManager.
 */
#include "game/robot_city/mission_offer.h"

#include "engine/core/format.h"
#include "game/common/shown.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/level_manager.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/scene_data.h"
#include "game/robot_city/timers.h"

namespace sc::game {

namespace {

constexpr float kHolderDelay = 2;  // s after accepting before the objective banner shows
constexpr const char* kTrafficName = "TrafficCarsContainer";

// A driven mission starts on a full tank, whatever the player drove in with; the car is
// hidden while its tank is filled and comes back running.
void RefillForMission(MainManager& m) {
  CityCarController* car = m.PlayerCar();
  if (car) car->Object().SetActive(false);
  m.fuelHud.RefillFuelTank(car);
  SetShown(m.fuelHud.refillnewbutton, false);
  if (car) car->Object().SetActive(true);
}

// The mission's own settings: which timer, bars, body and traffic it plays with.
void StartLevel(MainManager& m, const LevelManager& settings) {
  if (settings.isTimeMission && m.levelFlow.TimerOBJ) {
    m.levelFlow.TimerOBJ->SetActive(true);
    if (auto* timer = m.levelFlow.TimerOBJ->GetComponent<Timers>()) {
      // Written after the object is activated, so these values replace anything the activation
      // itself may have set.
      timer->totalTime = settings.timeForMission;
      timer->TimeUp = false;
    }
  }
  if (settings.showCoinBar) ShowBarOf(m.coinsText, true);
  if (settings.showScoreBar) ShowBarOf(m.scoreText, true);
  if (settings.transformToCar) {
    // The change to the car comes first, because RefillForMission works on whatever PlayerCar
    // returns at that moment.
    m.TransformToCar(settings.haveSpawnPosition);
    RefillForMission(m);
  }
  if (settings.showTargetDistance) ShowBarOf(m.levelFlow.fillImageofDistance, true);
  if (settings.offAiTraffic) {
    if (sc::SceneObject* traffic = m.GetWorld().Find(kTrafficName)) {
      // The reference is kept because the container is switched off on the next line and would
      // otherwise have to be searched for again.
      m.AiTrafficHolder = traffic;
      traffic->SetActive(false);
    }
  }
}

}  // namespace

// The offer is a member of MainManager, so the reference is built from the owner as well as the
// part's address.
sc::PartRef<MissionOffer> MissionOffer::Live() {
  MainManager* m = MainManager::instance.Get();
  return m ? sc::PartRef<MissionOffer>(m, &m->missionOffer) : nullptr;
}

void MissionOffer::Describe(sc::TypeBuilder<MissionOffer>& t) {
  t.Group("Mission offers");
  SC_FIELD(t, missionShowTime);
  SC_FIELD(t, startMissionTime);
  SC_FIELD(t, MissionPanel);
  SC_FIELD(t, MissionHeadingText);
  SC_FIELD(t, MissionDescriptionText);
  SC_FIELD(t, MissionsHeadings);
  SC_FIELD(t, MissionsDescriptions);
  SC_FIELD(t, sideMissionObjHolderText);
  SC_FIELD(t, Levels);
  SC_FIELD(t, LevelParent);
  SC_OP(t, showMissionPanel);
  SC_OP(t, showMissionDescription);
  SC_OP(t, yesMission);
  SC_OP(t, acceptMission);
  SC_OP(t, noMission);
  SC_OP(t, denyMission);
  SC_OP(t, enableMissionHolder);
  SC_OP(t, resetMissionTime);
}

// The countdown is compared with half a tick of slack: summed float ticks drift, and an offer
// due after 30 s must not wait one tick more or less because of it.
void MissionOffer::TickMissionOffer(float dt) {
  if (!startMissionTime) return;
  // With ticks of 0.02 s, 30 s takes 1500 subtractions. A leftover of 0.0004 is then below the
  // slack of 0.01, so the next call opens the panel instead of subtracting once more.
  if (missionShowTime > dt * 0.5f) {
    missionShowTime -= dt;
    return;
  }
  showMissionPanel();
  // Ends this countdown, so the panel is not reopened every tick; resetMissionTime sets the flag
  // again.
  startMissionTime = false;
}

void MissionOffer::showMissionPanel() { SetShown(MissionPanel, true); }

void MissionOffer::showMissionDescription() {
  const int level = MainMenuManager::LevelNum;
  SetTextOf(MissionHeadingText, "NEW MISSION ");
  // A level without an entry gives null, and the text then keeps what it showed before.
  if (const std::string* d = EntryAt(MissionsDescriptions, level)) {
    SetTextOf(MissionDescriptionText, sc::ToUpperInvariant(*d));
  }
  // The mission's own heading goes to the objective banner's text, not to the offer panel, whose
  // heading is fixed.
  if (const std::string* h = EntryAt(MissionsHeadings, level)) {
    SetTextOf(sideMissionObjHolderText, sc::ToUpperInvariant(*h));
  }
}

void MissionOffer::yesMission() { acceptMission(); }

void MissionOffer::acceptMission() {
  // Missions count from 1, so 0 or a negative number becomes 1 before the level picks a template.
  if (MainMenuManager::LevelNum <= 0) MainMenuManager::LevelNum = 1;
  const int level = MainMenuManager::LevelNum;
  SetShown(MissionPanel, false);
  m_.ShowInterstitial();
  m_.GetWorld().Time().SetTimeScale(1);
  // Emptied first, so a level without a template leaves no link to the previous mission's object
  // and the settings step below is skipped.
  m_.levelFlow.spawedLevelobj = nullptr;
  if (const sc::Ref<sc::SceneObject>* source = EntryAt(Levels, level); source && *source) {
    m_.levelFlow.spawedLevelobj =
        &m_.GetWorld().Instantiate(**source, Vec3{}, Quat{}, LevelParent.Get());
  }
  m_.levelFlow.isCompleted = false;
  m_.levelFlow.pointsScored = 0;
  m_.levelFlow.currentLevelAchieveCoins = 0;
  SetTextOf(m_.levelFlow.rewardText, "0");
  SetTextOf(m_.scoreText, "0/" + sc::FormatInt(m_.levelFlow.TargetScore()));
  // Both bars are hidden before StartLevel runs, since it may show the score bar again; the other
  // order would undo the mission's setting.
  ShowBarOf(m_.scoreText, false);
  ShowBarOf(m_.levelFlow.diamondEarnedText, false);
  // The method is named by a string, so a rename must change this text and the entry in Describe
  // together.
  m_.Invoke("enableMissionHolder", kHolderDelay);
  if (m_.levelFlow.spawedLevelobj) {
    if (const auto* settings = m_.levelFlow.spawedLevelobj->GetComponent<LevelManager>()) {
      StartLevel(m_, *settings);
    }
  }
  // Comes last because StartLevel may have changed the player's body; the car released is the one
  // current afterwards.
  SetCarHeld(m_.bodies.spawnedMainCar.Get(), false);
}

void MissionOffer::noMission() {
  m_.ShowInterstitial();
  m_.GetWorld().Time().SetTimeScale(1);
  SetShown(MissionPanel, false);
  resetMissionTime(kNextOfferDelay);
}

void MissionOffer::denyMission() {
  m_.ShowInterstitial();
  m_.GetWorld().Time().SetTimeScale(1);
  resetMissionTime(kNextOfferDelay);
}

void MissionOffer::enableMissionHolder() { SetShown(m_.levelFlow.sideMissionObjHolder, true); }

// Both fields are needed, since the tick ignores the time while the flag is false. A call during a
// running countdown replaces the remaining time and does not add to it.
void MissionOffer::resetMissionTime(float timeToReset) {
  missionShowTime = timeToReset;
  startMissionTime = true;
}

}  // namespace sc::game
