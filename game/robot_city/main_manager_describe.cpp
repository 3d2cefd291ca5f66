// The scene-facing description of MainManager: its own configurable fields and bindable
// operations, then its parts', which each part declares beside its code.
#include "game/robot_city/main_manager.h"

namespace sc::game {

// Lists what scene files and scripts can reach by name on the manager, in the order static
// instance, fields, operations and embedded parts, while private runtime state such as shownSpeed_
// stays out.
void MainManager::Describe(sc::TypeBuilder<MainManager>& t) {
  SC_STATIC(t, instance);
  SC_FIELD(t, isEditor);
  SC_FIELD(t, levelNumber);
  SC_FIELD(t, timeforLevel);
  SC_FIELD(t, pausePanel);
  SC_FIELD(t, loading);
  SC_FIELD(t, scoreText);
  SC_FIELD(t, coinsText);
  SC_FIELD(t, diamondsText);
  SC_FIELD(t, vehicleSpeedText);
  SC_FIELD(t, explosionSound);
  SC_FIELD(t, enemyKilledText);
  SC_FIELD(t, GpsHandler);
  SC_FIELD(t, firstSceneCarSelectionObj);
  SC_FIELD(t, firstTimePlayerSpawnPosition);
  SC_FIELD(t, CityPoliceStationSpawnPos);
  SC_FIELD(t, AiTrafficHolder);
  SC_FIELD(t, PlayerSpawnPositions);
  SC_FIELD(t, isWithOutAds);
  SC_FIELD(t, tempAudio);
  // The header's forwards, such as TransformToCar, are not bound here, because the part that does
  // the work declares them.
  SC_OP(t, InitializeGameNotFirsttime);
  SC_OP(t, InitializeGame);
  SC_OP(t, okButtonSelectVehicle);
  SC_OP(t, UpdateScore);
  SC_OP(t, DiamondsEarned);
  SC_OP(t, Pause);
  SC_OP(t, Resume);
  SC_OP(t, Restart);
  SC_OP(t, Home);
  SC_OP(t, ShowInterstitial);
  SC_OP(t, LogEvent);
  // Part keys are flat, so a part's field or operation must not reuse a name bound above or in
  // another part.
  SC_EMBED(t, bodies);
  SC_EMBED(t, fuelHud);
  SC_EMBED(t, driftScore);
  SC_EMBED(t, missionOffer);
  SC_EMBED(t, pickupOffer);
  SC_EMBED(t, levelFlow);
}

}  // namespace sc::game
