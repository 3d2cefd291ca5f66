// MainManager: the one manager of the robot-city play scene ("GamePlayNew"). Its own code is
// the opening sequence, the HUD's coins, diamonds, score and speed, pause, restart and the way
// home, ads and analytics. The rest is made of parts, each with its fields, its declaration
// and its code in files of its own: the player's bodies (robot and car, cameras, fades), the
// fuel and nitro HUD, the drift score, the mission offers, the vehicle pickups and the level
// flow (the running mission's score and the end of a level). Scene files and scripts name
// every part's fields and operations as the manager's own ("fuel", "acceptMission").
// Neighbours reach a part through its Live(), never through the manager.
//
// The level being played is the static MainMenuManager::LevelNum; the chosen robot is
// PlayerSelection::selectedPlayerIndex. Both index the scene arrays directly, so the scene
// must provide an entry for every level (0..8) and every selectable robot.
//
// `instance` is set on creation and reads as empty once this manager is gone. Every ad call
// and analytics event is skipped while no ad service lives.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/robot_city/city_car_controller.h"
#include "game/robot_city/drift_score.h"
#include "game/robot_city/fuel_hud.h"
#include "game/robot_city/gps_handler.h"
#include "game/robot_city/level_flow.h"
#include "game/robot_city/mission_offer.h"
#include "game/robot_city/nitro_custom.h"
#include "game/robot_city/pickup_offer.h"
#include "game/robot_city/player_bodies.h"
#include "packages/camera_filters/camera_filters.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/car_physics/car_ui_button.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"

namespace sc::game {

class MainManager : public sc::Component {
  SC_COMPONENT(MainManager, sc::Component)

 public:
  static constexpr float kOpeningFade = 1;      // real s
  static constexpr float kOpeningHudDelay = 4;  // real s after the opening placement

  inline static sc::Ref<MainManager> instance;

  // ---- Testing switch
  bool isEditor = false;
  int levelNumber = 1;
  float timeforLevel = 0;

  // ---- HUDs and panels
  sc::Ref<sc::SceneObject> pausePanel;
  sc::Ref<sc::SceneObject> loading;  // carries the FakeLoading screen
  sc::Ref<sc::Text> scoreText;
  sc::Ref<sc::Text> coinsText;
  sc::Ref<sc::Text> diamondsText;
  sc::Ref<sc::Text> vehicleSpeedText;
  sc::Ref<sc::AudioSource> explosionSound;
  sc::Ref<sc::SceneObject> enemyKilledText;

  // ---- The opening and the city
  sc::Ref<sc::game::GpsHandler> GpsHandler;
  sc::Ref<sc::SceneObject> firstSceneCarSelectionObj;
  sc::Ref<sc::SceneObject> firstTimePlayerSpawnPosition;
  sc::Ref<sc::SceneObject> CityPoliceStationSpawnPos;
  sc::Ref<sc::SceneObject> AiTrafficHolder;
  std::vector<sc::Ref<sc::SceneObject>> PlayerSpawnPositions;  // per level number

  // ---- Runtime state
  bool isWithOutAds = false;
  sc::Ref<sc::SceneObject> tempAudio;

  // ---- Parts: each keeps its fields, its declaration and its code in its own files; their
  // keys are this component's own (scene files name them flat, as "fuel" or "acceptMission").
  PlayerBodies bodies{*this};
  FuelHud fuelHud{*this};
  DriftScore driftScore{*this};
  MissionOffer missionOffer{*this};
  PickupOffer pickupOffer{*this};
  LevelFlow levelFlow{*this};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  // The opening
  void InitializeGameNotFirsttime();
  void InitializeGame();
  void okButtonSelectVehicle();

  // Score and wallet
  void UpdateScore();
  void DiamondsEarned(int val);

  // Pause, leaving, ads and fades
  void Pause();
  void Resume();
  void Restart();
  void Home();
  void ShowInterstitial();
  void LogEvent(const std::string& abc);

  // What other subsystems call on the manager; its parts do the work.
  void TransformToCar(bool otherPosition) { bodies.TransformToCar(otherPosition); }
  void showTpsFromCar(bool ad_call) { bodies.showTpsFromCar(ad_call); }
  void fadeIN() { bodies.fadeIN(); }
  CityCarController* PlayerCar() const { return bodies.PlayerCar(); }
  void EnemyKilled(int coinsEarned) { levelFlow.EnemyKilled(coinsEarned); }
  void enemyCarHit() { levelFlow.enemyCarHit(); }
  void LevelCompletedCustom(float timeToWait) { levelFlow.LevelCompletedCustom(timeToWait); }
  void LevelFailed() { levelFlow.LevelFailed(); }
  void LevelFailedCustom(float time) { levelFlow.LevelFailedCustom(time); }
  void coinPicked() { levelFlow.coinPicked(); }
  void CoinsEarned(int val) { levelFlow.CoinsEarned(val); }
  void CarDestroyed() { levelFlow.CarDestroyed(); }

  static void Describe(sc::TypeBuilder<MainManager>& t);

 private:
  void UpdateSpeedText();
  sc::Routine enableFirstCarSelectionScene();
  sc::Routine ShowRobotHudLater();
  void LeaveTo(const char* sceneName);

  sc::Ref<sc::pkg::CarSceneManager> carScene_;
  int shownSpeed_ = -1;  // km/h last written, so the text is rebuilt only on change
};

}  // namespace sc::game
