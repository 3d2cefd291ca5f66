/*
 * Shows the objective and lowers the music whenever a level root marked `Level_1` is enabled,
 * provided GameManager's Start has already published its instance.
 */
#include "game/gang_city/level_stats.h"

#include "game/common/shown.h"
#include "game/gang_city/game_manager.h"

namespace sc::game {

void LevelStats::OnEnable() {
  if (!Level_1) return;
  GameManager* manager = GameManager::instance.Get();
  if (!manager) return;
  SetShown(manager->ObjectivePanel, true);
  GameManager::SetMusicVolume(0.2f);
  if (manager->ObjectiveText) manager->ObjectiveText->SetText(missionObject);
}

}  // namespace sc::game
