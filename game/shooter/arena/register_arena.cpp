/*
 * Puts the arena's component classes into the registry passed in, with one Add call for each
 * class, and keeps no state of its own.
 */
#include "game/shooter/arena/register_arena.h"

#include "engine/core/type_info.h"
#include "game/shooter/arena/arena_bot.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/arena/arena_gun.h"
#include "game/shooter/arena/arena_health_bar.h"
#include "game/shooter/arena/arena_player_shooter.h"
#include "game/shooter/arena/fighter_pose.h"
#include "game/shooter/arena/my_game_manager.h"
#include "game/shooter/arena/my_menu_manager.h"
#include "game/shooter/arena/my_timer.h"
#include "game/shooter/arena/randomizing_scores.h"
#include "game/shooter/arena/switch_between_guns.h"

namespace sc::game {

// Add is a template instantiated on the class itself, so each component's header is included
// above. A component new to the arena needs both its include and its line here.
void RegisterArenaTypes(sc::Registry& registry) {
  registry.Add<MyGameManager>();
  registry.Add<MyTimer>();
  registry.Add<RandomizingScores>();
  registry.Add<SwitchBetweenGuns>();
  registry.Add<MyMenuManager>();
  registry.Add<ArenaFighter>();
  registry.Add<ArenaGun>();
  registry.Add<ArenaBot>();
  registry.Add<ArenaPlayerShooter>();
  registry.Add<ArenaHealthBar>();
  registry.Add<FighterPose>();
}

}  // namespace sc::game
