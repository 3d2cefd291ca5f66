// The daily-rewards package's panel: seven day slots, a claim button while a day is ready, a
// countdown while the next one is not, and a reward panel that opens on a claim.
//
// Keys kept in the preference store:
//   "LastReward"      int     the last claimed day, 1..7 (absent: nothing claimed yet)
//   "LastRewardTime"  string  when that day was claimed: whole seconds since the Unix epoch,
//                             in decimal (a string, so that dates after 2038 fit)
//   "DebugTime"       int     seconds a tester has moved this panel's clock ahead (absent: 0)
// Which day is ready and when follows daily_reward_rules.h. The clock is the world's WallClock
// (or the device's clock read directly when the world has none) plus "DebugTime".
//
// The store is read when the panel is enabled and after each change; every frame only the
// clock is read, and the countdown text is rewritten once a second. A game adds its own steps
// by overriding OnPrizeClaimed, which runs after the claim has been stored and the reward
// panel has opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "packages/daily_rewards/daily_reward_day.h"
#include "packages/daily_rewards/daily_reward_rules.h"

namespace sc {
class PreferenceStore;
}

namespace sc::pkg {

class WallClock;

class DailyRewards : public Component {
  SC_COMPONENT(DailyRewards, Component)
 public:
  static constexpr const char* kLastRewardKey = "LastReward";
  static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
  static constexpr const char* kDebugTimeKey = "DebugTime";

  // Day 1 first. A day without a record pays nothing.
  std::vector<DailyReward> rewards;
  // The slots; each shows the record of its own `day`. Null entries are skipped.
  std::vector<Ref<DailyRewardDay>> days;
  // Its object is shown while a day is ready and hidden otherwise.
  Ref<Button> claimButton;
  // Shown while waiting, as timerFormat with hours, minutes and seconds left.
  Ref<Text> timerText;
  std::string timerFormat = "NEXT REWARD IN {0:00}:{1:00}:{2:00}";
  // Opened by a claim, with the day's sprite in rewardImage.
  Ref<SceneObject> rewardPanel;
  Ref<Image> rewardImage;

  // The status as of the last refresh or frame.
  const DailyRewardStatus& Status() const { return status_; }
  // The panel's clock: the wall clock plus "DebugTime".
  int64_t NowSeconds() const;

  // Claims the ready day; does nothing (with a warning) while none is ready.
  void ClaimPrize();
  // Reads the store again and redraws the slots, the button and the timer.
  void Refresh();
  // Moves this panel's clock ahead for testing by `hours` (stored in "DebugTime").
  void AdvanceDebugTime(float hours);
  void ResetDebugTime();
  // Forgets every claim: day 1 is ready again.
  void ResetProgress();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Describe(TypeBuilder<DailyRewards>& t) {
    SC_FIELD(t, rewards);
    SC_FIELD(t, days);
    SC_FIELD(t, claimButton);
    SC_FIELD(t, timerText);
    SC_FIELD(t, timerFormat);
    SC_FIELD(t, rewardPanel);
    SC_FIELD(t, rewardImage);
    SC_OP(t, ClaimPrize);
    SC_OP(t, Refresh);
    SC_OP(t, AdvanceDebugTime);
    SC_OP(t, ResetDebugTime);
    SC_OP(t, ResetProgress);
  }

 protected:
  // Runs after day `day` (1..7) has been claimed and stored.
  virtual void OnPrizeClaimed(int /*day*/, const DailyReward& /*reward*/) {}
  // The record of `day`; an empty record for a day the scene left out.
  const DailyReward& RewardOfDay(int day) const;
  PreferenceStore& Prefs() const;

 private:
  void ReadStore();
  void ShowStatus();
  void ShowTimer();

  WallClock* clock_ = nullptr;
  int lastDay_ = 0;
  std::optional<int64_t> lastClaim_;
  int64_t debugSeconds_ = 0;
  DailyRewardStatus status_;
  int64_t shownSecondsLeft_ = -1;
};

}  // namespace sc::pkg
