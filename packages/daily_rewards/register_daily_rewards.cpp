/*
 * Adds the panel and the day slot it draws into to the given registry as component types.
 */
#include "packages/daily_rewards/register_daily_rewards.h"

#include "engine/core/type_info.h"
#include "packages/daily_rewards/daily_reward_day.h"
#include "packages/daily_rewards/daily_rewards.h"

namespace sc::pkg {

void RegisterDailyRewardsTypes(Registry& registry) {
  registry.Add<DailyRewards>();
  registry.Add<DailyRewardDay>();
}

}  // namespace sc::pkg
