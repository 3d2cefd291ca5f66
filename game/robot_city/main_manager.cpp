/*
 * Sets up the city scene around its parts and keeps the HUD texts current. Awake publishes the
 * instance through which LevelFlow::Live finds the level; Start fills the texts, puts the robot
 * and its camera in their walking state and starts the opening routine, which places the robot and
 * leaves its HUD to a second, delayed routine. From then on Update drives the speed text and fuel
 * bars, and FixedUpdate the mission offer. Diamond balances live in the preference store, and the
 * texts are rewritten from it.
 */
#include "game/robot_city/main_manager.h"
#include "game/robot_city/scene_data.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/economy/coins_generator.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/player_selection.h"
#include "packages/camera_filters/camera_filters.h"
#include "packages/character_controller/third_person_controller.h"

namespace sc::game {

namespace {

constexpr std::string_view kCash = PrefKey("CashEarned").name;
constexpr std::string_view kDiamonds = PrefKey("DiamondsEarned").name;
// The wallet a new player is promised before any loading screen created the key.
constexpr int kAbsentWallet = static_cast<int>(*PrefKey("CashEarned").otherReadersDefault);

// The robot camera's pose for walking the city.
constexpr float kRobotCamDistance = 3;
constexpr float kRobotCamHeight = 2.6f;
constexpr float kRobotCamPitchOffset = 7.92f;
constexpr float kRobotCamMinPitch = -20;
constexpr float kRobotCamMaxPitch = 15;
constexpr float kRobotExtraGravity = -10;
constexpr float kCityFarClip = 350;

}  // namespace

// The instance is set here rather than in Start, so that it is there for code that runs later in
// the scene's opening. The time scale is reset because a failed level leaves it at 0.
void MainManager::Awake() {
  instance = this;
  GetWorld().Time().SetTimeScale(1);
  if (AdsManager::instance) isWithOutAds = AdsManager::instance->withoutAds;
}

void MainManager::OnDestroy() {
  // Clears the instance only if it is still this one, so a manager that has since taken over is
  // not lost.
  if (instance.Get() == this) instance = nullptr;
}

void MainManager::Start() {
  // Looked up here, not on creation: the car system may come later in the scene.
  carScene_ = GetWorld().FindFirstOfType<sc::pkg::CarSceneManager>(true);
  // These overrides must come before UpdateScore and the start event, since both depend on
  // LevelNum.
  if (isEditor) {
    MainMenuManager::LevelNum = levelNumber;
    missionOffer.missionShowTime = timeforLevel;
  }
  UpdateScore();
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // Has to follow UpdateScore, which puts the level's coins in the same text; at the start the
  // wallet is shown instead.
  SetTextOf(coinsText, sc::FormatInt(prefs.GetInt(kCash, kAbsentWallet)));
  SetTextOf(diamondsText, sc::FormatInt(prefs.GetInt(kDiamonds, 0)));
  LogEvent("Level_" + sc::FormatInt(MainMenuManager::LevelNum) + "_Started");
  // healthChecker (the settings' sensitivity handler) joins with the settings panels.
  if (bodies.tpsPlayerCam) bodies.tpsPlayerCam->Object().SetActive(false);
  // Switches the camera object, turned off just above, on again once its pose is written. It also
  // sets the state to 0, which ShowRobotHudLater tests later.
  InitializeGameNotFirsttime();
  StartRoutine(enableFirstCarSelectionScene());
  // Anything added below this return is skipped in a scene without an AdsManager.
  if (!AdsManager::instance) return;
  AdsManager::instance->ShowBannerAdLeft();
  AdsManager::instance->ShowBannerAdRight();
}

// Puts the player on foot: flight animations off, walking gravity and camera pose set, robot
// shown. Each part is optional and is passed over when absent. The robot's canvas is not touched
// here, since the opening brings it up later.
void MainManager::InitializeGameNotFirsttime() {
  if (bodies.tpsPlayer) {
    if (auto* animator = bodies.tpsPlayer->GetComponent<sc::Animator>()) {
      animator->SetBool("Skydive", false);
      animator->SetBool("Glide", false);
    }
    if (auto* controller = bodies.tpsPlayer->GetComponent<sc::pkg::ThirdPersonController>()) {
      controller->extraGravity = kRobotExtraGravity;
    }
  }
  if (bodies.tpsPlayerCam) {
    sc::pkg::ThirdPersonCameraState& state = bodies.tpsPlayerCam->currentState;
    state.defaultDistance = kRobotCamDistance;
    state.height = kRobotCamHeight;
    state.rotationOffset.x = kRobotCamPitchOffset;
    state.yMinLimit = kRobotCamMinPitch;
    state.yMaxLimit = kRobotCamMaxPitch;
    bodies.tpsPlayerCam->Object().SetActive(true);
  }
  SetShown(bodies.tpsPlayer, true);
  bodies.currentState = 0;
  if (sc::Camera* main = sc::MainCamera(GetWorld())) {
    main->farClipPlane = kCityFarClip;
    // Either filter may be absent from the camera; those found are disabled, not removed.
    for (const char* kind : {sc::pkg::kFocusBlurFilter, sc::pkg::kRadialBlurFilter}) {
      if (auto* filter = sc::pkg::FindCameraFilter(main->Object(), kind)) {
        filter->SetEnabled(false);
      }
    }
  }
}

// The short way to the robot on foot: the canvas comes up at once, and camera, gravity and
// animator stay as they are.
void MainManager::InitializeGame() {
  SetShown(bodies.tpsPlayer, true);
  bodies.currentState = 0;
  bodies.EnabletpsPlayerCanvas();
}

// Waits in real time for the fade before changing the scene. The camera is in its "fixed" state
// while the car is spawned and the robot moved, and goes back to "Default" once the robot stands
// at its place.
sc::Routine MainManager::enableFirstCarSelectionScene() {
  SetShown(firstSceneCarSelectionObj, true);
  fadeIN();
  co_await sc::WaitForSecondsRealtime(kOpeningFade);
  if (bodies.tpsPlayerCam) bodies.tpsPlayerCam->ChangeState("fixed");
  bodies.SpawnDisplayCar();
  const int robot = PlayerSelection::selectedPlayerIndex;
  // The selected robot picks the display car's scale. With three entries the indices 0 to 2 are
  // valid; any other index, or an empty entry, leaves the car at the scale it was spawned with.
  if (bodies.spawnedDefaultCar && robot >= 0 &&
      robot < static_cast<int>(bodies.defaultCarsTransform.size()) &&
      bodies.defaultCarsTransform[robot]) {
    bodies.spawnedDefaultCar->SetLocalScale(bodies.defaultCarsTransform[robot]->LocalScale());
  }
  if (bodies.tpsPlayer && firstTimePlayerSpawnPosition) {
    bodies.tpsPlayer->SetPositionAndRotation(firstTimePlayerSpawnPosition->Position(),
                                             firstTimePlayerSpawnPosition->Rotation());
  }
  if (bodies.tpsPlayerCam) bodies.tpsPlayerCam->ChangeState("Default");
  StartRoutine(ShowRobotHudLater());
}

sc::Routine MainManager::ShowRobotHudLater() {
  co_await sc::WaitForSecondsRealtime(kOpeningHudDelay);
  // A player who already took a car keeps the car HUD.
  if (bodies.currentState == 0) bodies.EnabletpsPlayerCanvas();
}

// Repeats the opening's placement at the police station, without waiting for the fade. The
// selection object is moved before it is shown and before the display car is spawned; the car's
// scale and the HUD are left alone.
void MainManager::okButtonSelectVehicle() {
  if (firstSceneCarSelectionObj && CityPoliceStationSpawnPos) {
    firstSceneCarSelectionObj->SetPositionAndRotation(CityPoliceStationSpawnPos->Position(),
                                                      CityPoliceStationSpawnPos->Rotation());
  }
  SetShown(firstSceneCarSelectionObj, true);
  fadeIN();
  if (bodies.tpsPlayerCam) bodies.tpsPlayerCam->ChangeState("fixed");
  bodies.SpawnDisplayCar();
  if (bodies.tpsPlayer && firstTimePlayerSpawnPosition) {
    bodies.tpsPlayer->SetPositionAndRotation(firstTimePlayerSpawnPosition->Position(),
                                             firstTimePlayerSpawnPosition->Rotation());
  }
  if (bodies.tpsPlayerCam) bodies.tpsPlayerCam->ChangeState("Default");
}

void MainManager::Update() {
  UpdateSpeedText();
  fuelHud.AnimateHudBars(GetWorld().Time().DeltaTime());
}

void MainManager::FixedUpdate() { missionOffer.TickMissionOffer(GetWorld().Time().DeltaTime()); }

// Builds a new string only when the rounded speed changes: going from 87.4 to 87.3 keeps "87km/h",
// while 87.5 gives "88km/h". The remembered value is updated only together with the text, so the
// two agree even after the text was hidden for a while. Without an active vehicle the last text
// stays.
void MainManager::UpdateSpeedText() {
  if (!carScene_ || !vehicleSpeedText || !vehicleSpeedText->Object().ActiveInHierarchy()) return;
  const sc::pkg::CarController* car = carScene_->ActivePlayerVehicle();
  if (!car) return;
  const int speed = static_cast<int>(std::lround(car->Speed()));
  if (speed == shownSpeed_) return;
  shownSpeed_ = speed;
  vehicleSpeedText->SetText(sc::FormatInt(speed) + "km/h");
}

// Writes the level's own coins, not the wallet, into coinsText, so a caller that wants the wallet
// there must set it afterwards. With 150 points and a target of 300 the score reads "150 / 300".
void MainManager::UpdateScore() {
  SetTextOf(scoreText,
            sc::FormatInt(levelFlow.pointsScored) + " / " + sc::FormatInt(levelFlow.TargetScore()));
  SetTextOf(coinsText, sc::FormatInt(levelFlow.currentLevelAchieveCoins));
  SetTextOf(diamondsText, sc::FormatInt(sc::GetPrefs(GetWorld()).GetInt(kDiamonds, 0)));
}

// Stores the new total at once, so code that reads the preference straight afterwards, as the
// completion routine does, gets the raised balance.
void MainManager::DiamondsEarned(int val) {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  const int total = SaturatingAdd(prefs.GetInt(kDiamonds, 0), val);
  prefs.SetInt(kDiamonds, total);
  SetTextOf(diamondsText, sc::FormatInt(total));
}

}  // namespace sc::game
