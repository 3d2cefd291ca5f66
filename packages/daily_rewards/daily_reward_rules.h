// Which day's daily reward is ready, and when: a run of seven days claimed one at a time.
//
//   - Nothing claimed yet: day 1 is ready.
//   - The next day becomes ready 24 hours after the last claim (at exactly 24 h, not before).
//   - More than 48 hours after the last claim the run is broken: day 1 is ready again (at
//     exactly 48 h the run still holds).
//   - After day 7 the run starts over at day 1.
//   - A clock that reads earlier than the last claim (a phone set back) waits until 24 hours
//     after that claim, so moving the date back and forth never pays twice.
//
// Times are whole seconds since the Unix epoch. Pure functions: no clock, no store.
#pragma once

#include <cstdint>
#include <optional>

namespace sc::pkg {

inline constexpr int kDailyRewardDays = 7;
inline constexpr int64_t kClaimIntervalSeconds = 24 * 3600;
inline constexpr int64_t kStreakWindowSeconds = 48 * 3600;
// Times beyond this (or below 0) are not dates: a stored claim there counts as none, and the
// clock is read as clamped into 0..kLatestTime, so differences never overflow.
inline constexpr int64_t kLatestTime = int64_t{1} << 62;

struct DailyRewardStatus {
  // 1..7: the day the next claim pays.
  int day = 1;
  bool claimable = true;
  // 0..7: the days of the current run to show as claimed.
  int claimedDays = 0;
  // Seconds until `day` can be claimed; 0 while it can.
  int64_t secondsLeft = 0;
};

// `lastDay` is the last claimed day (0 = none; a value outside 1..7 counts as none) and
// `lastClaim` the moment of that claim (none = never claimed).
DailyRewardStatus EvaluateDailyReward(int lastDay, std::optional<int64_t> lastClaim, int64_t now);

}  // namespace sc::pkg
