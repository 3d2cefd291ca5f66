/*
 * Compares the distance between this object and the player's car with the fail distance each frame
 * and passes the result to LevelFlow as a bar, a warning and a failure. Nothing happens until
 * FindCar has set player.
 */
#include "game/robot_city/player_distance.h"

#include <algorithm>

#include "game/common/shown.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/level_flow.h"
#include "game/robot_city/player_bodies.h"

namespace sc::game {

namespace {

constexpr int kEscortLevel = 3;
constexpr int kPresidentLevel = 6;
constexpr float kFailDelay = 2;  // s

}  // namespace

void Playerdistance::Start() {
  // With the default Distance of 50 the warning starts past 50 * 0.5 - 10 = 15 m.
  warningDistance = Distance * kWarningShare - kWarningMargin;
  StartRoutine(FindCarLater());
}

sc::Routine Playerdistance::FindCarLater() {
  co_await sc::WaitForSeconds(kFindCarDelay);
  FindCar();
}

void Playerdistance::FindCar() {
  const PlayerBodies* bodies = PlayerBodies::Live();
  if (bodies && bodies->currentState == 1 && bodies->spawnedMainCar)
    player = bodies->spawnedMainCar;
}

void Playerdistance::Update() {
  LevelFlow* m = LevelFlow::Live();
  if (!player || !m) return;
  distanceIs = (Object().Position() - player->Position()).Length();
  // At 20 m of 50 the bar is 0.6 full; beyond 50 m the value is negative and is clamped to 0.
  const float fill = Distance > 0 ? 1 - distanceIs / Distance : 0;
  m->filldistacnceImage(std::clamp(fill, 0.0f, 1.0f));
  const int level = MainMenuManager::LevelNum;
  if (level != kEscortLevel && level != kPresidentLevel) return;
  SetShown(m->staywithescortWarning, distanceIs > warningDistance);
  // Isbool limits this to one failure request, though the distance stays too large in later
  // frames.
  if (distanceIs > Distance && !Isbool) {
    m->LevelFailedCustom(kFailDelay);
    Isbool = true;
  }
}

}  // namespace sc::game
