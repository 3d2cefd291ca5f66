// The scene-facing description of MainManager: its configurable fields and bindable operations.
#include "game/robot_city/main_manager.h"

namespace sc::game {

// Registers the manager's members with the type builder, so that scene data can fill the fields
// and scene events can call the operations. The core members come first, then two helpers add the
// mission and the pickup, fuel, nitro and drift members to the same builder. Runtime state is
// described along with the configured references, whereas the routines and the private members are
// not.
void MainManager::Describe(sc::TypeBuilder<MainManager>& t) {
  SC_STATIC(t, instance);
  SC_FIELD(t, isEditor);
  SC_FIELD(t, levelNumber);
  SC_FIELD(t, timeforLevel);
  // This list and the next share the selected robot's index: robot 2 takes template 2 and parking
  // spot 2, and SpawnDisplayCar does nothing if either is missing.
  SC_FIELD(t, MainCarsPrefabs);
  SC_FIELD(t, defaultCarsTransform);
  SC_FIELD(t, tpsPlayer);
  SC_FIELD(t, tpsPlayerCam);
  SC_FIELD(t, vehicleCam);
  SC_FIELD(t, carCameraRef);
  SC_FIELD(t, miniMap);
  SC_FIELD(t, hudNavigationSystem);
  SC_FIELD(t, carCanvas);
  SC_FIELD(t, tpsPlayerCanvas);
  SC_FIELD(t, tpsPlayerControls);
  SC_FIELD(t, pausePanel);
  SC_FIELD(t, CompletedPanel);
  SC_FIELD(t, failedPanel);
  SC_FIELD(t, arrestedPanel);
  SC_FIELD(t, HeadingTextCompletion);
  SC_FIELD(t, DescriptionTextCompletion);
  SC_FIELD(t, loading);
  SC_FIELD(t, fadePanel);
  SC_FIELD(t, scoreText);
  SC_FIELD(t, coinsText);
  SC_FIELD(t, diamondsText);
  SC_FIELD(t, rewardText);
  SC_FIELD(t, diamondEarnedText);
  SC_FIELD(t, vehicleSpeedText);
  SC_FIELD(t, pointsToScore);
  SC_FIELD(t, explosionSound);
  SC_FIELD(t, enemyKilledText);
  SC_FIELD(t, TimerOBJ);
  SC_FIELD(t, sideMissionObjHolder);
  SC_FIELD(t, spawedLevelobj);
  SC_FIELD(t, fillImageofDistance);
  SC_FIELD(t, lowSpeedWarning);
  SC_FIELD(t, staywithescortWarning);
  SC_FIELD(t, GpsHandler);
  SC_FIELD(t, firstSceneCarSelectionObj);
  SC_FIELD(t, firstTimePlayerSpawnPosition);
  SC_FIELD(t, CityPoliceStationSpawnPos);
  SC_FIELD(t, watchVideoPanelForTimer);
  SC_FIELD(t, videoNotAvailablePanel);
  SC_FIELD(t, AiTrafficHolder);
  SC_FIELD(t, CoinParticle);
  // TransformToCar(true) looks up the entry at LevelNum, so levels 0 to 8 need nine entries.
  SC_FIELD(t, PlayerSpawnPositions);
  SC_FIELD(t, isWithOutAds);
  SC_FIELD(t, spawnedMainCar);
  SC_FIELD(t, spawnedDefaultCar);
  // Must agree with the body on show: at 0 showTpsFromCar returns early, and at 1 TransformToCar
  // skips the camera and HUD switch.
  SC_FIELD(t, currentState);
  SC_FIELD(t, pointsScored);
  SC_FIELD(t, currentLevelAchieveCoins);
  SC_FIELD(t, isCompleted);
  SC_FIELD(t, tempAudio);
  SC_FIELD(t, temp);
  SC_FIELD(t, fillSpeed);
  SC_OP(t, InitializeGameNotFirsttime);
  SC_OP(t, InitializeGame);
  SC_OP(t, okButtonSelectVehicle);
  SC_OP(t, TransformToCar);
  SC_OP(t, showTpsFromCar);
  SC_OP(t, ResetTransform);
  SC_OP(t, EnableCarCanvas);
  SC_OP(t, EnabletpsPlayerCanvas);
  SC_OP(t, DisableCanvases);
  SC_OP(t, UpdateScore);
  SC_OP(t, CoinsEarned);
  SC_OP(t, DiamondsEarned);
  SC_OP(t, coinPicked);
  SC_OP(t, EnemyKilled);
  SC_OP(t, LevelCompletedCustom);
  SC_OP(t, okButtonNewLevelComplete);
  SC_OP(t, LevelFailed);
  SC_OP(t, LevelFailedCustom);
  // Its body is empty, so an event bound to it resolves but changes nothing.
  SC_OP(t, CarDestroyed);
  SC_OP(t, Pause);
  SC_OP(t, Resume);
  SC_OP(t, Restart);
  SC_OP(t, Home);
  SC_OP(t, ShowInterstitial);
  SC_OP(t, LogEvent);
  SC_OP(t, fadeIN);
  SC_OP(t, fadeOUT);
  SC_OP(t, fadeImageOff);
  DescribeMissions(t);
  DescribePickups(t);
}

}  // namespace sc::game
