// The arena's pure rules: the clock's text, the kill-target parse and the scoreboard spreads.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "engine/core/random.h"
#include "game/shooter/arena/my_menu_manager.h"
#include "game/shooter/arena/my_timer.h"
#include "game/shooter/arena/randomizing_scores.h"

namespace sc::game {
namespace {

TEST(ArenaClock, ShowsTheTimeLeftPlusOneSecond) {
  struct Case {
    float left;
    const char* text;
  };
  const Case cases[] = {
      {9.5f, "00:10"},  {65, "01:06"},  {0, "00:01"},    {-0.01f, "00:00"},
      {59.2f, "01:00"}, {180, "03:01"}, {3599, "60:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMatchClock(c.left), c.text) << c.left;
}

// Outer spaces and a plus sign are accepted; trailing characters, fractions, inner spaces and
// values too large for an int are refused.
TEST(ArenaKillTarget, TakesWholeNumbersOfAtLeastOneKill) {
  struct Case {
    const char* text;
    int kills;  // 0: refused
  };
  const Case cases[] = {
      {"10", 10}, {" 4 ", 4}, {"+3", 3}, {"1", 1},           {"", 0},  {"lots", 0}, {"5x", 0},
      {"2.5", 0}, {"0", 0},   {"-3", 0}, {"99999999999", 0}, {"+", 0}, {"1 2", 0},
  };
  for (const Case& c : cases) {
    // A refused text gives an empty optional, read here as 0 to match the table.
    std::optional<int> parsed = ParseKillTarget(c.text);
    EXPECT_EQ(parsed.value_or(0), c.kills) << '"' << c.text << '"';
  }
}

TEST(ArenaSpread, AlwaysAddsUpToTheTotal) {
  sc::Random rng(7);
  const int totals[] = {0, 1, 2, 5, 17, 100, 1000};
  for (int members = 1; members <= 6; ++members) {
    for (int total : totals) {
      for (int draw = 0; draw < 50; ++draw) {
        for (bool enemies : {false, true}) {
          std::vector<int> spread = enemies ? SpreadEnemyKills(rng, total, members)
                                            : SpreadPlayerKills(rng, total, members);
          ASSERT_EQ(static_cast<int>(spread.size()), members);
          EXPECT_EQ(std::accumulate(spread.begin(), spread.end(), 0), total);
          // The sum alone would not catch a negative share offset by a larger one, so each share
          // is checked too.
          for (int v : spread) EXPECT_GE(v, 0) << total << " over " << members;
        }
      }
    }
  }
}

TEST(ArenaSpread, OneMemberTakesAllAndNoMembersGetNothing) {
  sc::Random rng(1);
  EXPECT_EQ(SpreadPlayerKills(rng, 9, 1), std::vector<int>{9});
  EXPECT_EQ(SpreadEnemyKills(rng, 9, 1), std::vector<int>{9});
  // With nobody to receive them the kills are dropped and the list is empty.
  EXPECT_TRUE(SpreadPlayerKills(rng, 9, 0).empty());
}

// The enemy spread never draws for its last member: with nothing drawn for the others either
// (a total of 1 draws only zeros), the last takes everything.
TEST(ArenaSpread, EnemyLastMemberTakesWhatTheDrawsLeave) {
  sc::Random rng(3);
  EXPECT_EQ(SpreadEnemyKills(rng, 1, 3), (std::vector<int>{0, 0, 1}));
}

}  // namespace
}  // namespace sc::game
