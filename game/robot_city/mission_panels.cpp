/*
 * Runs the panels and triggers around a mission, mostly at the moment each one is enabled or
 * entered. The panels hold little state: they fetch the live MissionOffer, LevelFlow or
 * PlayerBodies when needed and do without a missing one. The victory panel's next button closes
 * the loop by arming the countdown to another offer. Saved preferences carry the diamond count,
 * the first-session mark and the zone's level.
 */
#include "game/robot_city/mission_panels.h"

#include "engine/anim/easing.h"
#include "engine/anim/tween_helpers.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/robot_city/city_car_controller.h"
#include "game/robot_city/level_flow.h"
#include "game/robot_city/mission_offer.h"
#include "game/robot_city/player_bodies.h"

namespace sc::game {

namespace {

// These names address stored values, so changing one cuts the code off from what was saved under
// the old name.
constexpr std::string_view kFirstSession = PrefKey("FirstSession").name;
constexpr std::string_view kOpenWorld = PrefKey("openworld").name;
constexpr std::string_view kDiamonds = PrefKey("DiamondsEarned").name;

}  // namespace

void missionpanelscript::OnEnable() {
  SetShownAll(thingstoOFF, true);
  SetShownAll(OtherPanelstoOff, false);
  // The texts are filled at each opening, so they follow the level number current at that time.
  if (MissionOffer* offer = MissionOffer::Live()) offer->showMissionDescription();
}

void VictoryScreenHandler::OnEnable() { UpdateVictoryPanelStats(); }

void VictoryScreenHandler::UpdateVictoryPanelStats() {
  const LevelFlow* flow = LevelFlow::Live();
  // The coins come from the running level flow and stay untouched without one; the diamonds come
  // from preferences and read 0 when never saved.
  if (coinsEarnedText && flow) {
    coinsEarnedText->SetText(sc::FormatInt(flow->pointsScored));
  }
  if (diamondEarnedText) {
    diamondEarnedText->SetText(sc::FormatInt(sc::GetPrefs(GetWorld()).GetInt(kDiamonds, 0)));
  }
}

void VictoryScreenHandler::OnVictoryPanelNextBtnClick() {
  // Closed before the check below, so the panel goes away even when no offer or bodies are live.
  Object().SetActive(false);
  MissionOffer* offer = MissionOffer::Live();
  PlayerBodies* bodies = PlayerBodies::Live();
  if (!offer || !bodies) return;
  offer->resetMissionTime(kNextOfferDelay);
  SetShown(bodies->carCanvas, true);
  // State 0 is set when the player returns to the robot, so the car is held only in state 1.
  // Accepting a mission releases it.
  if (bodies->currentState == 1) SetCarHeld(bodies->spawnedMainCar.Get(), true);
  if (AdsManager::instance) AdsManager::instance->ShowAdmobInterstitial();
}

void CompletePanel::OnEnable() { StartRoutine(BringIn()); }

sc::Routine CompletePanel::BringIn() {
  for (size_t i = 0; i < objects.size(); ++i) {
    // With time at 0.5, entry 0 shows after 0.5 s and entry 1 after 1 s, just as the first 0.5 s
    // tween ends. An empty entry still uses up its wait.
    co_await sc::WaitForSeconds(time);
    sc::SceneObject* part = objects[i].Get();
    if (!part) continue;
    part->SetActive(true);
    // When _pos is shorter than objects, the extra parts still show but stay where they are.
    const sc::SceneObject* place = i < _pos.size() ? _pos[i].Get() : nullptr;
    if (place) EaseTo(*part, *place);
  }
}

// The part moves while the next one waits its turn, as the panel was designed to look.
void CompletePanel::EaseTo(sc::SceneObject& part, const sc::SceneObject& place) {
  if (!sc::GetTweens(GetWorld())) {
    // A world without tweens (tools, headless runs) still ends with the panel laid out.
    part.SetPosition(place.Position());
    part.SetLocalScale(place.LocalScale());
    return;
  }
  sc::TweenPosition(part, place.Position(), kTweenTime).SetEase(sc::Ease::InOutBack);
  sc::TweenLocalScale(part, place.LocalScale(), kTweenTime).SetEase(sc::Ease::InOutBack);
}

void LevelCompleteBtnManager::OnEnable() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // Only the key's presence counts, not its value. It is written at the first opening, so every
  // later one shows the common buttons while the key remains.
  const bool first = !prefs.HasKey(kFirstSession);
  if (first) prefs.SetInt(kFirstSession, 1);
  SetShown(firstSessionBtnPanel, first);
  SetShown(commonBtnPanel, !first);
}

void TriggerPresident::OnTriggerEnter(sc::Collider& other) {
  const sc::SceneObject& entering = other.Object();
  if (entering.CompareTag("President") || entering.CompareTag("Player")) {
    SetShown(confetti, true);
  }
}

void TriggerToPlayLevel::Start() { instance = this; }

void TriggerToPlayLevel::OnDestroy() {
  // A newer trigger may have registered already; the check keeps an older one's destruction from
  // clearing that entry.
  if (instance.Get() == this) instance = nullptr;
}

void TriggerToPlayLevel::OnTriggerEnter(sc::Collider& other) {
  if (other.Object().CompareTag("Player")) sc::GetPrefs(GetWorld()).SetInt(kOpenWorld, LevelNum);
}

}  // namespace sc::game
