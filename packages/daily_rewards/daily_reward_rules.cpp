#include "packages/daily_rewards/daily_reward_rules.h"

namespace sc::pkg {

DailyRewardStatus EvaluateDailyReward(int lastDay, std::optional<int64_t> lastClaim, int64_t now) {
  DailyRewardStatus status;
  if (!lastClaim || lastDay < 1 || lastDay > kDailyRewardDays) return status;
  // A stored time outside the representable era is damaged data: the run starts over.
  if (*lastClaim < 0 || *lastClaim > kLatestTime) return status;
  now = now < 0 ? 0 : (now > kLatestTime ? kLatestTime : now);
  int64_t elapsed = now - *lastClaim;
  if (elapsed > kStreakWindowSeconds) return status;
  status.day = lastDay % kDailyRewardDays + 1;
  if (elapsed >= kClaimIntervalSeconds) {
    status.claimedDays = status.day - 1;
    return status;
  }
  status.claimable = false;
  status.claimedDays = lastDay;
  status.secondsLeft = kClaimIntervalSeconds - elapsed;
  return status;
}

}  // namespace sc::pkg
