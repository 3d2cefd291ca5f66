/*
 * Adds the economy's component types to the registry in a single call. A new component of this
 * kind needs its include above and its own Add line below.
 */
#include "game/economy/register_economy.h"

#include "engine/core/type_info.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/economy/cash_collectible.h"
#include "game/economy/coin_and_diamond_bars.h"
#include "game/economy/coins_generator.h"
#include "game/economy/diamonds_inc.h"
#include "game/economy/economy_handler.h"
#include "game/economy/hr_achievement_handler.h"
#include "game/economy/iap_enabler.h"
#include "game/economy/loot_box_handler.h"
#include "game/economy/move_coins.h"
#include "game/economy/total_score.h"
#include "game/economy/vc_container.h"

namespace sc::game {

// LevelReward has no line here although IAPEnabler refers to it: the play modes supply the
// components derived from it.
void RegisterEconomyTypes(sc::Registry& registry) {
  registry.Add<AchievementsAndVCHandler>();
  registry.Add<VCContainer>();
  registry.Add<HR_AchievementHandler>();
  registry.Add<EconomyHandler>();
  registry.Add<IAPEnabler>();
  registry.Add<DiamondsInc>();
  registry.Add<CoinAndDiamondBars>();
  registry.Add<TotalScore>();
  registry.Add<CoinsGenerator>();
  registry.Add<MoveCoins>();
  registry.Add<LootBoxHandler>();
  registry.Add<CashCollectible>();
}

}  // namespace sc::game
