/*
 * Runs the daily-reward panel from three stored values and a clock. Refresh reads the store,
 * evaluates the status and redraws everything; Update evaluates again from the cached values and
 * redraws only what changed. Claims and debug changes write the store first and then call Refresh,
 * so the cached members follow the store. ShowStatus and ShowTimer draw from status_, which must
 * be assigned before they run.
 */
#include "packages/daily_rewards/daily_rewards.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "packages/daily_rewards/wall_clock.h"

namespace sc::pkg {
namespace {

std::optional<int64_t> ParseSeconds(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one number: "12x" parses as 12 but stops before the end, so it is
  // refused.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

int ClampToInt(int64_t v) {
  return static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
}

// With claimedDays 2 and day 3 claimable, days 1 and 2 are Claimed, 3 is Ready and 4 onwards are
// Locked.
DailyRewardDayState StateOf(int day, const DailyRewardStatus& status) {
  if (day <= status.claimedDays) return DailyRewardDayState::Claimed;
  if (day == status.day && status.claimable) return DailyRewardDayState::Ready;
  return DailyRewardDayState::Locked;
}

}  // namespace

PreferenceStore& DailyRewards::Prefs() const { return GetPrefs(GetWorld()); }

int64_t DailyRewards::NowSeconds() const {
  int64_t wall = clock_ ? clock_->NowSeconds() : WallClock::DeviceSeconds();
  return wall + debugSeconds_;
}

const DailyReward& DailyRewards::RewardOfDay(int day) const {
  // Static, so the returned reference stays valid after the call.
  static const DailyReward kNone;
  if (day < 1 || day > static_cast<int>(rewards.size())) return kNone;
  return rewards[static_cast<size_t>(day - 1)];
}

void DailyRewards::Awake() { clock_ = FindWallClock(GetWorld()); }

void DailyRewards::OnEnable() { Refresh(); }

void DailyRewards::ReadStore() {
  PreferenceStore& prefs = Prefs();
  lastDay_ = prefs.GetInt(kLastRewardKey, 0);
  // A missing time and an unreadable one both become none, which makes day 1 ready.
  lastClaim_ = prefs.HasKey(kLastRewardTimeKey) ? ParseSeconds(prefs.GetString(kLastRewardTimeKey))
                                                : std::nullopt;
  debugSeconds_ = prefs.GetInt(kDebugTimeKey, 0);
}

void DailyRewards::Refresh() {
  ReadStore();
  status_ = EvaluateDailyReward(lastDay_, lastClaim_, NowSeconds());
  ShowStatus();
}

void DailyRewards::ShowStatus() {
  for (const Ref<DailyRewardDay>& slot : days) {
    if (slot) slot->Show(RewardOfDay(slot->day), StateOf(slot->day, status_));
  }
  if (claimButton) claimButton->Object().SetActive(status_.claimable);
  if (timerText) timerText->Object().SetActive(!status_.claimable);
  // No countdown is negative, so -1 forces ShowTimer to write the text even if the seconds are
  // unchanged.
  shownSecondsLeft_ = -1;
  ShowTimer();
}

void DailyRewards::ShowTimer() {
  if (status_.claimable || !timerText || status_.secondsLeft == shownSecondsLeft_) return;
  shownSecondsLeft_ = status_.secondsLeft;
  int64_t s = status_.secondsLeft;
  // 3725 seconds gives 1, 2 and 5.
  timerText->SetText(FormatComposite(timerFormat, s / 3600, s / 60 % 60, s % 60));
}

void DailyRewards::Update() {
  DailyRewardStatus now = EvaluateDailyReward(lastDay_, lastClaim_, NowSeconds());
  // secondsLeft is left out because it changes every second and needs only the timer text.
  bool changed = now.day != status_.day || now.claimable != status_.claimable ||
                 now.claimedDays != status_.claimedDays;
  status_ = now;
  if (changed) {
    ShowStatus();
  } else {
    ShowTimer();
  }
}

void DailyRewards::ClaimPrize() {
  // Reads the store and clock again, so the decision does not rest on the last frame's status.
  Refresh();
  if (!status_.claimable) {
    Log::Warning("The daily reward of day " + std::to_string(status_.day) + " is not ready yet");
    return;
  }
  // Copied before the store is written, because the later Refresh moves status_ on to the
  // following day.
  int day = status_.day;
  PreferenceStore& prefs = Prefs();
  prefs.SetInt(kLastRewardKey, day);
  // Includes the debug offset, so the claim time is on the same clock it is later compared with.
  prefs.SetString(kLastRewardTimeKey, std::to_string(NowSeconds()));
  Refresh();
  const DailyReward& reward = RewardOfDay(day);
  if (rewardPanel) rewardPanel->SetActive(true);
  if (rewardImage && !reward.sprite.empty()) rewardImage->SetSprite(reward.sprite);
  OnPrizeClaimed(day, reward);
}

void DailyRewards::AdvanceDebugTime(float hours) {
  if (!std::isfinite(hours)) return;
  double seconds = std::round(static_cast<double>(hours) * 3600.0);
  // Limited while still a double, since casting a value too large for the integer type is
  // undefined; 1.5 hours gives 5400.
  int64_t moved = static_cast<int64_t>(std::fmax(std::fmin(seconds, INT_MAX), INT_MIN));
  // The sum is made in 64 bits and then clamped, so repeated advances stop at the int limit
  // instead of wrapping.
  Prefs().SetInt(kDebugTimeKey, ClampToInt(Prefs().GetInt(kDebugTimeKey, 0) + moved));
  Refresh();
}

void DailyRewards::ResetDebugTime() {
  Prefs().DeleteKey(kDebugTimeKey);
  Refresh();
}

void DailyRewards::ResetProgress() {
  Prefs().DeleteKey(kLastRewardKey);
  Prefs().DeleteKey(kLastRewardTimeKey);
  Refresh();
}

}  // namespace sc::pkg
