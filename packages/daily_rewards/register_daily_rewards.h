// Registration of the daily-rewards package's component types.
#pragma once

namespace sc {
class Registry;
}

namespace sc::pkg {

// DailyRewards and DailyRewardDay.
void RegisterDailyRewardsTypes(Registry& registry);

}  // namespace sc::pkg
