// MainManager: the one manager of the robot-city play scene ("GamePlayNew"). It owns the
// switch between the robot body (state 0, third-person camera, robot HUD) and the car body
// (state 1, car camera, car HUD), the opening sequence, the HUD's coins, diamonds, score and
// speed, pause, restart and the way home, and the end of a level in completion or failure
// with its rewards, stored progress, analytics events and interstitials.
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
#include "game/robot_city/gps_handler.h"
#include "game/robot_city/nitro_custom.h"
#include "game/robot_city/pickup_type.h"
#include "packages/camera_filters/camera_filters.h"
#include "packages/car_physics/car_ui_button.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"

namespace sc::game {

// What a completion does to the stored progress. Levels 5 and 7 are special: the sixth level
// is never offered after the fifth, and the seventh starts the cycle again at the second.
struct LevelProgress {
  int levelsCompleted;  // the new "LevelsCompleted"
  int levelNum;         // the next MainMenuManager::LevelNum
};
LevelProgress AdvanceLevel(int levelsCompleted, int levelNum);
// Coins a completion pays: 1000, twice that for the escort and chase levels 3, 5, 6 and 8.
int CompletionCoins(int levelNum);

class MainManager : public sc::Component {
  SC_COMPONENT(MainManager, sc::Component)

 public:
  static constexpr float kFadeHold = 2;         // scaled s before the fade panel hides
  static constexpr float kOpeningFade = 1;      // real s
  static constexpr float kOpeningHudDelay = 4;  // real s after the opening placement
  static constexpr float kCarDropHeight = 1;    // m above the target when a car is spawned
  static constexpr float kDrivingDrag = 0.01f;  // 1/s
  static constexpr float kParkedDrag = 10;      // 1/s
  static constexpr int kCompletionDiamonds = 10;
  static constexpr int kPointsPerKill = 100;
  static constexpr int kCoinPickupValue = 5;
  static constexpr float kNextOfferDelay = 30;  // s from a closed complete panel

  inline static sc::Ref<MainManager> instance;

  // ---- Testing switch
  bool isEditor = false;
  int levelNumber = 1;
  float timeforLevel = 0;

  // ---- Bodies and cameras
  std::vector<sc::Ref<sc::SceneObject>> MainCarsPrefabs;       // templates, per robot
  std::vector<sc::Ref<sc::SceneObject>> defaultCarsTransform;  // per robot
  sc::Ref<sc::SceneObject> tpsPlayer;
  sc::Ref<sc::pkg::ThirdPersonCamera> tpsPlayerCam;
  sc::Ref<sc::pkg::CarCamera> vehicleCam;
  sc::Ref<sc::pkg::CarCamera> carCameraRef;
  sc::Ref<sc::pkg::Minimap> miniMap;
  sc::Ref<sc::pkg::HudNavigationSystem> hudNavigationSystem;

  // ---- HUDs and panels
  sc::Ref<sc::SceneObject> carCanvas;
  sc::Ref<sc::SceneObject> tpsPlayerCanvas;
  sc::Ref<sc::SceneObject> tpsPlayerControls;
  sc::Ref<sc::SceneObject> pausePanel;
  sc::Ref<sc::SceneObject> CompletedPanel;
  sc::Ref<sc::SceneObject> failedPanel;
  sc::Ref<sc::SceneObject> arrestedPanel;
  sc::Ref<sc::Text> HeadingTextCompletion;
  sc::Ref<sc::Text> DescriptionTextCompletion;
  sc::Ref<sc::SceneObject> loading;  // carries the FakeLoading screen
  sc::Ref<sc::SceneObject> fadePanel;
  sc::Ref<sc::Text> scoreText;
  sc::Ref<sc::Text> coinsText;
  sc::Ref<sc::Text> diamondsText;
  sc::Ref<sc::Text> rewardText;
  sc::Ref<sc::Text> diamondEarnedText;
  sc::Ref<sc::Text> vehicleSpeedText;
  std::vector<int> pointsToScore;  // target score per level number
  sc::Ref<sc::AudioSource> explosionSound;
  sc::Ref<sc::SceneObject> enemyKilledText;

  // ---- Missions (their rules live with the mission cycle)
  sc::Ref<sc::SceneObject> TimerOBJ;
  sc::Ref<sc::SceneObject> sideMissionObjHolder;
  sc::Ref<sc::SceneObject> spawedLevelobj;
  sc::Ref<sc::Image> fillImageofDistance;
  sc::Ref<sc::SceneObject> lowSpeedWarning;
  sc::Ref<sc::SceneObject> staywithescortWarning;
  sc::Ref<sc::game::GpsHandler> GpsHandler;
  sc::Ref<sc::SceneObject> firstSceneCarSelectionObj;
  sc::Ref<sc::SceneObject> firstTimePlayerSpawnPosition;
  sc::Ref<sc::SceneObject> CityPoliceStationSpawnPos;
  sc::Ref<sc::SceneObject> watchVideoPanelForTimer;
  sc::Ref<sc::SceneObject> videoNotAvailablePanel;
  sc::Ref<sc::SceneObject> AiTrafficHolder;
  sc::Ref<sc::SceneObject> CoinParticle;
  std::vector<sc::Ref<sc::SceneObject>> PlayerSpawnPositions;  // per level number

  // ---- Mission offers and the running mission (main_manager_missions.cpp)
  float missionShowTime = 0;      // s until the next offer
  bool startMissionTime = false;  // the offer countdown runs
  sc::Ref<sc::SceneObject> MissionPanel;
  sc::Ref<sc::Text> MissionHeadingText;
  sc::Ref<sc::Text> MissionDescriptionText;
  std::vector<std::string> MissionsHeadings;      // per level number
  std::vector<std::string> MissionsDescriptions;  // per level number
  sc::Ref<sc::Text> sideMissionObjHolderText;
  std::vector<sc::Ref<sc::SceneObject>> Levels;  // mission templates, per level number
  sc::Ref<sc::SceneObject> LevelParent;
  sc::Ref<sc::SceneObject> speedCheckImage;
  int speedCheckerCounter = 0;

  // ---- Vehicle pickups (main_manager_pickups.cpp)
  inline static sc::Ref<PickupType> _pickupType;  // the zone the robot stood in last
  sc::Ref<sc::SceneObject> CurrentPickupOBJ;
  sc::Ref<sc::SceneObject> usePickupBtn;
  sc::Ref<sc::SceneObject> pickupPanel;
  sc::Ref<sc::Text> pickupDescription;
  sc::Ref<sc::Image> pickupImage;
  sc::Ref<sc::SceneObject> vechiclePickupBtn;
  sc::Ref<sc::SceneObject> leaveVehicleBtn;
  sc::Ref<sc::SceneObject> robotBtnForVehicle;

  // ---- Fuel and nitro (main_manager_fuel.cpp)
  float nos = 0;          // displayed nitro level, 0..100
  float fuel = 0;         // displayed fuel level, 0..100
  float currentFill = 0;  // displayed fill of whichever bar animates; both bars share it
  bool nosbarFill = false;
  bool fuelbarFill = false;
  sc::Ref<sc::Image> NosFiller;
  sc::Ref<sc::Image> FuelImageFiller;
  sc::Ref<sc::SceneObject> NosRewardPopUp;
  sc::Ref<sc::SceneObject> YouGotNosRefill;
  sc::Ref<sc::SceneObject> FuelFillerWarning;
  sc::Ref<sc::SceneObject> FuelCompletlyEndrefuleNow;
  sc::Ref<sc::SceneObject> RewardedPopUpFuel;
  sc::Ref<sc::SceneObject> YouGotFuelRefill;
  sc::Ref<sc::SceneObject> refillnewbutton;
  sc::Ref<sc::pkg::CarUiButton> gas;  // the accelerator button
  sc::Ref<NitroCustom> customNosBtn;
  sc::Ref<sc::pkg::CameraFilter> blurEffect;

  // ---- Drift score (main_manager_drift.cpp)
  sc::Ref<sc::SceneObject> DriftParentObj;
  sc::Ref<sc::Text> drifting_text;
  sc::Ref<sc::Image> driftFillBar;
  sc::Ref<sc::Text> driftCountText;
  int points = 0;      // towards the next hundred
  int driftCount = 0;  // completed hundreds
  bool isCheckingPoints = false;
  bool isScaling = false;

  // ---- Runtime state
  bool isWithOutAds = false;
  sc::Ref<sc::SceneObject> spawnedMainCar;
  sc::Ref<sc::SceneObject> spawnedDefaultCar;
  int currentState = 0;  // 0 robot on foot, 1 in the car
  int pointsScored = 0;
  int currentLevelAchieveCoins = 0;
  bool isCompleted = false;
  sc::Ref<sc::SceneObject> tempAudio;
  sc::Ref<sc::SceneObject> temp;
  float fillSpeed = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  // Bodies
  void InitializeGameNotFirsttime();
  void InitializeGame();
  void okButtonSelectVehicle();
  void TransformToCar(bool otherPosition);
  void TransformToCarFirstScene(sc::SceneObject* transform, bool adcar);
  void showTpsFromCar(bool ad_call);
  void ResetTransform(sc::SceneObject* objTransform);
  void EnableCarCanvas();
  void EnabletpsPlayerCanvas();
  void DisableCanvases();

  // Score and wallet
  void UpdateScore();
  void CoinsEarned(int val);
  void DiamondsEarned(int val);
  void coinPicked();
  void EnemyKilled(int _coinsEarned);

  // End of a level
  void LevelCompletedCustom(float timeToWait);
  void okButtonNewLevelComplete();
  void LevelFailed();
  void LevelFailedCustom(float time);
  sc::Routine levelFailedWithtime(float howMuchTime);
  void CarDestroyed() {}

  // Pause, leaving, ads and fades
  void Pause();
  void Resume();
  void Restart();
  void Home();
  void ShowInterstitial();
  void LogEvent(const std::string& abc);
  void fadeIN();
  void fadeOUT();
  void fadeImageOff();

  // Mission offers, the mission start and the per-level scoring
  void showMissionPanel();
  void showMissionDescription();
  void yesMission();
  void acceptMission();
  void noMission();
  void denyMission();
  void enableMissionHolder();
  void resetMissionTime(float timeToReset);
  void filldistacnceImage(float fillAmount);
  void coinPickedLevel();
  void CheckPointCleared();
  void checkspeed();
  void enemyCarHit();

  // Vehicle pickups
  void SetPickupStats();
  void UsePickupBtnClick();
  void ShowVideoToEquipPickup();
  void GivePickupReward();
  void CarSpawner() { GivePickupReward(); }
  void noPickup();
  void OnLeaveVehiclePickupComplete(bool ad_call);

  // Fuel and nitro offers
  void ShowRewardAdToIncreaseNos();
  void NoIncreaseNos();
  void IncreaseNos();
  void okandoffNossRefillPanel();
  void ShowRewardAdToIncreaseFuel();
  void NoFuelIncrease();
  void RefillFuel();
  void okandStartEngine();
  // Fills the car's tank to 100 and runs its engine and the game again, the fuel bar filling
  // up from empty: what the refill confirmation and a driven mission's start share.
  void RefillFuelTank(CityCarController* car);

  // Drift score
  void AddDriftingPoints();
  void UpdateDriftingText(int points);
  void UpdateFillBar(int points);
  void CheckAndIncrementDriftCount();
  sc::Routine IncrementDriftCountCoroutine();
  sc::Routine ScalePopUp(sc::SceneObject* target);

  // The player's car controller, or null while no car exists.
  CityCarController* PlayerCar() const;

  static void Describe(sc::TypeBuilder<MainManager>& t);

 private:
  static void DescribeMissions(sc::TypeBuilder<MainManager>& t);
  static void DescribePickups(sc::TypeBuilder<MainManager>& t);
  // The offer countdown, each physics tick.
  void TickMissionOffer(float dt);
  // The nitro and fuel bar animation, each frame.
  void AnimateHudBars(float dt);
  void UpdateSpeedText();
  sc::Routine enableFirstCarSelectionScene();
  sc::Routine ShowRobotHudLater();
  sc::Routine LevelCompletedRoutine(float timeToWait);
  void PlaceCar(sc::SceneObject& target, bool reuse);
  void DriveCar();
  void SwitchCamerasToCar();
  void SpawnDisplayCar();
  void HideLevelObjects();
  void PayCompletion();
  void LeaveTo(const char* sceneName);
  void Fade(const char* flag);
  int TargetScore() const;
  sc::SceneObject* CarSeatTrigger() const;

  sc::Ref<sc::pkg::CarSceneManager> carScene_;
  // Set by the first failure: the failed state ends only with a scene load, so a second
  // failure (the timer running out as the player dies) would only log the level twice.
  bool hasFailed_ = false;
  int shownSpeed_ = -1;  // km/h last written, so the text is rebuilt only on change
};

}  // namespace sc::game
