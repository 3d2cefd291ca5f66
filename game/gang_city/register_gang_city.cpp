#include "game/gang_city/register_gang_city.h"

#include "engine/core/type_info.h"
#include "game/gang_city/game_manager.h"
#include "game/gang_city/level_stats.h"

namespace sc::game {

void RegisterGangCityTypes(sc::Registry& registry) {
  registry.Add<GameManager>();
  registry.Add<LevelStats>();
}

}  // namespace sc::game
