/*
 * Adds the component types of the menu screens to the registry that the caller passes in, one Add
 * call per type. Some headers supply more than one of them: selection_badges.h gives
 * scrollCarSelection and StoreRobotHandler, and sensitivity_handler.h gives SensitivityHandler and
 * audioListenerOnOff. The function keeps no state of its own; RegisterGameTypes calls it as one
 * step among the registrations of the other areas.
 */
#include "game/menus/register_menus.h"

#include "engine/core/type_info.h"
#include "game/menus/daily_reward_panel.h"
#include "game/menus/gang_main_menu.h"
#include "game/menus/gang_play_scene.h"
#include "game/menus/level_content.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_header.h"
#include "game/menus/player_custom_outfits.h"
#include "game/menus/player_selection.h"
#include "game/menus/player_skin_handler.h"
#include "game/menus/selection_badges.h"
#include "game/menus/sensitivity_handler.h"
#include "game/menus/settings.h"
#include "game/menus/sounds_graphic_setting.h"
#include "game/menus/sounds_manager.h"
#include "game/menus/weapon_selection_inventory.h"

namespace sc::game {

// Add receives no name or other argument, only the type, so the full class definition has to be
// visible here through an include above.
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
  // The gang-city menu, its settings and audio, outfits and guns.
  registry.Add<MainMenu>();
  registry.Add<EnableGamePlay>();
  registry.Add<LevelsDesign>();
  registry.Add<LevelModes>();
  registry.Add<SoundsManager>();
  registry.Add<Sounds_GraphicSetting>();
  registry.Add<PlayerCustomOutfits>();
  registry.Add<OutfitPartPreview>();
  registry.Add<WeaponSelectionInventory>();
  registry.Add<PlayerSkinHandler>();
  // The robot city's settings panels.
  registry.Add<Settings>();
  registry.Add<SensitivityHandler>();
  registry.Add<audioListenerOnOff>();
}

}  // namespace sc::game
