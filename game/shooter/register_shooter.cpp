/*
 * Makes the shooter's component types known to the registry passed in, one Add call per type. Each
 * component header included above has its matching call, so a new shooter component needs both its
 * include and its line here. The arena and package components these scripts work with, such as
 * ArenaGun and ShooterCharacter, are not added here.
 */
#include "game/shooter/register_shooter.h"

#include "engine/core/type_info.h"
#include "game/shooter/enemy_spawning_point_detector.h"
#include "game/shooter/game_manager_script.h"
#include "game/shooter/game_manager_script_for_gang.h"
#include "game/shooter/game_over_trigger.h"
#include "game/shooter/held_gun_look.h"
#include "game/shooter/kill_gui_handler.h"
#include "game/shooter/match_kill_reporter.h"
#include "game/shooter/mission_failed_handler_script.h"
#include "game/shooter/mm_stats_holder.h"
#include "game/shooter/player_shot_hooks.h"
#include "game/shooter/shooter_menu_script.h"
#include "game/shooter/sniper_scope_handler.h"
#include "game/shooter/solo_mode_handler_script.h"
#include "game/shooter/sound_handler_script.h"
#include "game/shooter/tdm_kill_calc_scipt.h"
#include "game/shooter/tdm_time_handler_script.h"
#include "game/shooter/time_calculator_script.h"
#include "game/shooter/tps_cross_hair_handler.h"
#include "game/shooter/tps_enemy_handler_script.h"
#include "game/shooter/tps_in_game_statistic_setter_script.h"
#include "game/shooter/ui_manager_script.h"
#include "game/shooter/weapon_hud_script.h"

namespace sc::game {

void RegisterShooterTypes(sc::Registry& registry) {
  // LevelsData is left out of this type's Describe, since Awake rebuilds it from the three level
  // lists.
  registry.Add<MMStatsHolder>();
  registry.Add<GameManagerScript>();
  registry.Add<GameManagerScriptForGang>();
  // OnEnable invokes SpawnEnemy by its name as a string, so renaming that method means changing
  // the string too.
  registry.Add<SoloModeHandlerScript>();
  registry.Add<EnemySpawningPointDetector>();
  registry.Add<TPS_EnemyHandlerScript>();
  registry.Add<UIManagerScript>();
  registry.Add<TimeCalculatorScript>();
  registry.Add<TDMTimeHandlerScript>();
  registry.Add<MissionFailedHandlerScript>();
  registry.Add<KillGuiHandler>();
  registry.Add<GameOverTrigger>();
  registry.Add<ShooterMenuScript>();
  registry.Add<MatchKillReporter>();
  // Its tokens and number display are not described either: Start obtains them anew.
  registry.Add<PlayerShotHooks>();
  registry.Add<SniperScopeHandler>();
  registry.Add<SoundHandlerScript>();
  registry.Add<TDMKillCalcScipt>();
  registry.Add<TPSCrossHairHandler>();
  registry.Add<TPS_InGameStatisticSetterScript>();
  registry.Add<WeaponHudScript>();
  registry.Add<HeldGunLook>();
}

}  // namespace sc::game
