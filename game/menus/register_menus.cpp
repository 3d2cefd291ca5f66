#include "game/menus/register_menus.h"

#include "engine/core/type_info.h"
#include "game/menus/daily_reward_panel.h"
#include "game/menus/level_content.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_header.h"
#include "game/menus/player_selection.h"
#include "game/menus/selection_badges.h"

namespace sc::game {

void RegisterMenusTypes(sc::Registry& registry) {
  registry.Add<MainMenuManager>();
  registry.Add<ContentHandler>();
  registry.Add<ModesProgressManager>();
  registry.Add<EnableModeGame>();
  registry.Add<topBAr>();
  registry.Add<randomProfileImage>();
  registry.Add<LevelNumLabel>();
  registry.Add<DailyRewardPanel>();
  registry.Add<PlayerSelection>();
  registry.Add<scrollCarSelection>();
  registry.Add<StoreRobotHandler>();
}

}  // namespace sc::game
