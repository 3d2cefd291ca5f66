#include "game/robot_city/player_distance.h"

#include <algorithm>

#include "game/common/shown.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

namespace {

constexpr int kEscortLevel = 3;
constexpr int kPresidentLevel = 6;
constexpr float kFailDelay = 2;  // s

}  // namespace

void Playerdistance::Start() {
  warningDistance = Distance * kWarningShare - kWarningMargin;
  StartRoutine(FindCarLater());
}

sc::Routine Playerdistance::FindCarLater() {
  co_await sc::WaitForSeconds(kFindCarDelay);
  FindCar();
}

void Playerdistance::FindCar() {
  const MainManager* m = MainManager::instance.Get();
  if (m && m->currentState == 1 && m->spawnedMainCar) player = m->spawnedMainCar;
}

void Playerdistance::Update() {
  MainManager* m = MainManager::instance.Get();
  if (!player || !m) return;
  distanceIs = (Object().Position() - player->Position()).Length();
  const float fill = Distance > 0 ? 1 - distanceIs / Distance : 0;
  m->filldistacnceImage(std::clamp(fill, 0.0f, 1.0f));
  const int level = MainMenuManager::LevelNum;
  if (level != kEscortLevel && level != kPresidentLevel) return;
  SetShown(m->staywithescortWarning, distanceIs > warningDistance);
  if (distanceIs > Distance && !Isbool) {
    m->LevelFailedCustom(kFailDelay);
    Isbool = true;
  }
}

}  // namespace sc::game
