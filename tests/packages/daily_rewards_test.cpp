/*
 * Tests a seven-day reward run on three levels: the rule that turns the last claim and the current
 * time into a status, the clock that supplies the time, and the panel that joins them. The panel
 * reads the last claim from the preferences and the time from the WallClock service, then shows
 * each day as ready, claimed or locked. Tests therefore seed the preferences before they open the
 * panel, or move the clock and step the world while it is open.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"
#include "packages/daily_rewards/daily_rewards.h"
#include "packages/daily_rewards/wall_clock.h"

namespace sc::pkg {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kT0 = 1709251200;  // 2024-03-01 00:00:00 UTC

TEST(DailyRewardRules, DayAndTimerFollowTheLastClaim) {
  struct Row {
    const char* what;
    int lastDay;
    std::optional<int64_t> lastClaim;
    int64_t now;
    int day;
    bool claimable;
    int claimed;
    int64_t secondsLeft;
  };
  // A claim locks the next one for 24 hours, and the run survives up to and including 48 hours;
  // one second more starts again at day 1. After day 7 the next day is 1, but claimed stays 7
  // until the 24 hours are over. With the clock an hour behind the claim, the time passed is -1
  // hour, so 25 hours are left. A day or time outside its valid range counts as no claim at all.
  const Row rows[] = {
      {"never claimed", 0, std::nullopt, kT0, 1, true, 0, 0},
      {"just claimed day 1", 1, kT0, kT0, 2, false, 1, 24 * kHour},
      {"a second short of a day", 1, kT0, kT0 + 24 * kHour - 1, 2, false, 1, 1},
      {"exactly a day", 1, kT0, kT0 + 24 * kHour, 2, true, 1, 0},
      {"exactly 48 hours keeps the run", 3, kT0, kT0 + 48 * kHour, 4, true, 3, 0},
      {"a second past 48 hours breaks it", 3, kT0, kT0 + 48 * kHour + 1, 1, true, 0, 0},
      {"after day 7 the run starts over", 7, kT0, kT0 + 30 * kHour, 1, true, 0, 0},
      {"day 7 just claimed", 7, kT0, kT0 + kHour, 1, false, 7, 23 * kHour},
      {"clock set back an hour", 2, kT0, kT0 - kHour, 3, false, 2, 25 * kHour},
      {"a stored day out of range", 9, kT0, kT0, 1, true, 0, 0},
      {"a claim time that is no date", 4, int64_t{-5}, kT0, 1, true, 0, 0},
      {"a claim far beyond any date", 4, kLatestTime + 1, kT0, 1, true, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DailyRewardStatus s = EvaluateDailyReward(row.lastDay, row.lastClaim, row.now);
    EXPECT_EQ(s.day, row.day);
    EXPECT_EQ(s.claimable, row.claimable);
    EXPECT_EQ(s.claimedDays, row.claimed);
    EXPECT_EQ(s.secondsLeft, row.secondsLeft);
  }
}

TEST(WallClock, FollowsRealTimeInWholeSecondsPlusItsOffset) {
  World world;
  auto& clock = static_cast<WallClock&>(world.AddService(std::make_unique<WallClock>(kT0)));
  // InstallWallClock returns the clock already in the world, so one that starts at a chosen time
  // has to be added before anything installs the default.
  EXPECT_EQ(&InstallWallClock(world), &clock) << "an installed clock is kept";
  world.Time().SetTimeScale(0);  // game time stops; the wall clock does not
  // 150 steps of 1/60 s make 2.5 s, which the clock reports as 2 whole seconds.
  for (int i = 0; i < 150; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(clock.NowSeconds(), kT0 + 2);
  clock.Advance(24 * kHour);
  EXPECT_EQ(clock.NowSeconds(), kT0 + 2 + 24 * kHour);
  EXPECT_EQ(clock.OffsetSeconds(), 24 * kHour);
}

class DailyRewardsPanel : public ::testing::Test {
 protected:
  // Both services are in place before a panel exists, so the panel runs on this clock, starting at
  // kT0, and on preferences a test can fill first.
  DailyRewardsPanel() {
    world.AddService(std::make_unique<PrefsService>());
    clock = static_cast<WallClock*>(&world.AddService(std::make_unique<WallClock>(kT0)));
  }
  // Builds the panel while it is inactive and shows it at the end. It evaluates the stored claim
  // when it opens, so preferences have to be written before this call.
  DailyRewards& Panel() {
    SceneObject& o = world.CreateObject("Panel");
    o.SetActive(false);
    panel = o.AddComponent<DailyRewards>();
    for (int d = 1; d <= 7; ++d) {
      // Day d pays 100 * d and shows the picture "day" plus its number. Only day 7 has a label,
      // and that label replaces the amount in its slot.
      panel->rewards.push_back({100 * d, "day" + std::to_string(d), d == 7 ? "BIG" : ""});
      SceneObject& slot = world.CreateObject("Day" + std::to_string(d), &o);
      auto* day = slot.AddComponent<DailyRewardDay>();
      day->day = d;
      day->amountText = world.CreateObject("Amount", &slot).AddComponent<Text>();
      day->claimedMark = &world.CreateObject("Claimed", &slot);
      day->readyMark = &world.CreateObject("Ready", &slot);
      panel->days.push_back(day);
    }
    panel->claimButton = world.CreateObject("Claim", &o).AddComponent<Button>();
    panel->timerText = world.CreateObject("Timer", &o).AddComponent<Text>();
    panel->rewardPanel = &world.CreateObject("Reward", &o);
    // Hidden at first, so finding it active later proves that a claim opened it.
    panel->rewardPanel->SetActive(false);
    panel->rewardImage = world.CreateObject("Prize", &o).AddComponent<Image>();
    o.SetActive(true);
    return *panel;
  }
  PreferenceStore& Prefs() { return GetPrefs(world); }
  // Days count from 1 and the list from 0.
  DailyRewardDayState State(int day) { return panel->days[day - 1]->State(); }
  // The step lets the open panel notice the new time. It adds just 1/60 s, so a few calls stay
  // within the same whole second and the countdown texts come out exact.
  void Hours(int64_t h) {
    clock->Advance(h * kHour);
    world.Step(1.0 / 60.0);
  }

  World world;
  WallClock* clock = nullptr;
  DailyRewards* panel = nullptr;
};

TEST_F(DailyRewardsPanel, AClaimIsStoredAndTheNextDayOpensADayLater) {
  DailyRewards& p = Panel();
  EXPECT_EQ(State(1), DailyRewardDayState::Ready);
  EXPECT_EQ(p.days[6]->amountText->text, "BIG");
  EXPECT_EQ(p.days[1]->amountText->text, "200");
  p.ClaimPrize();
  EXPECT_EQ(Prefs().GetInt("LastReward"), 1);
  EXPECT_EQ(Prefs().GetString("LastRewardTime"), std::to_string(kT0));
  EXPECT_TRUE(p.rewardPanel->ActiveSelf());
  EXPECT_EQ(p.rewardImage->sprite, "day1");
  EXPECT_EQ(State(1), DailyRewardDayState::Claimed);
  EXPECT_EQ(State(2), DailyRewardDayState::Locked);
  EXPECT_FALSE(p.claimButton->Object().ActiveSelf());
  EXPECT_TRUE(p.timerText->Object().ActiveSelf());
  EXPECT_EQ(p.timerText->text, "NEXT REWARD IN 24:00:00");

  LogCapture log;
  // A claim made too early is refused with a log message and leaves the stored day as it was.
  p.ClaimPrize();
  EXPECT_TRUE(log.Contains("The daily reward of day 2 is not ready yet"));
  EXPECT_EQ(Prefs().GetInt("LastReward"), 1);

  Hours(23);
  EXPECT_EQ(p.timerText->text, "NEXT REWARD IN 01:00:00");
  Hours(1);
  EXPECT_EQ(State(2), DailyRewardDayState::Ready) << "the open panel notices by itself";
  EXPECT_TRUE(p.claimButton->Object().ActiveSelf());
  EXPECT_FALSE(p.timerText->Object().ActiveSelf());
  p.ClaimPrize();
  EXPECT_EQ(Prefs().GetInt("LastReward"), 2);
}

TEST_F(DailyRewardsPanel, AMissedDayStartsTheRunOverAtDayOne) {
  Prefs().SetInt("LastReward", 5);
  // 49 hours is past the 48 hour limit, so the stored day 5 no longer counts.
  Prefs().SetString("LastRewardTime", std::to_string(kT0 - 49 * kHour));
  DailyRewards& p = Panel();
  EXPECT_EQ(State(1), DailyRewardDayState::Ready);
  EXPECT_EQ(State(5), DailyRewardDayState::Locked);
  p.ClaimPrize();
  EXPECT_EQ(Prefs().GetInt("LastReward"), 1);
}

TEST_F(DailyRewardsPanel, DamagedClaimTimeCountsAsNoClaim) {
  Prefs().SetInt("LastReward", 3);
  // The text is not a number, so the stored day 3 is dropped along with it and the run begins at
  // day 1.
  Prefs().SetString("LastRewardTime", "yesterday");
  Panel();
  EXPECT_EQ(State(1), DailyRewardDayState::Ready);
}

TEST_F(DailyRewardsPanel, DebugTimeMovesOnlyThisPanelsClockAndIsKept) {
  DailyRewards& p = Panel();
  p.ClaimPrize();
  // The debug offset is given in hours, stored in seconds, and added to the clock's time inside
  // this panel; the clock itself does not move.
  p.AdvanceDebugTime(24);
  EXPECT_EQ(Prefs().GetInt("DebugTime"), 24 * 3600);
  EXPECT_EQ(State(2), DailyRewardDayState::Ready);
  EXPECT_EQ(p.NowSeconds(), clock->NowSeconds() + 24 * kHour);
  // Dropping the offset takes the panel's time back to the moment of the claim, so day 2 is locked
  // again. The claim itself remains until ResetProgress clears it.
  p.ResetDebugTime();
  EXPECT_FALSE(Prefs().HasKey("DebugTime"));
  EXPECT_EQ(State(2), DailyRewardDayState::Locked);
  p.ResetProgress();
  EXPECT_EQ(State(1), DailyRewardDayState::Ready);
}

}  // namespace
}  // namespace sc::pkg
