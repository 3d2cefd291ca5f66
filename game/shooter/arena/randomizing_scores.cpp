/*
 * Splits the stored kill totals into one line per bot and fills the scoreboard. ShowResults drives
 * it: it reads the totals and sets each team's sum, PlayerKills and EnemyKills turn the sums into
 * lists, and ShowLines prints them. Start has to clear the totals before the first kill is added.
 */
#include "game/shooter/arena/randomizing_scores.h"

#include <cstdint>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"

namespace sc::game {

namespace {

constexpr std::string_view kPlayerKill = PrefKey("PlayerKillPref").name;
constexpr std::string_view kPlayerScore = PrefKey("PlayerScorePref").name;
constexpr std::string_view kEnemyScore = PrefKey("EnemyScorePref").name;

// Scales the first members' draws so that they leave room for the last, who takes the rest.
// Products are taken in 64 bits: a large stored total must not wrap round.
std::vector<int> Spread(sc::Random& rng, int total, int members, bool drawLast) {
  // No members gives no lines. A single member must return here, since the scale below divides by
  // members - 1.
  if (members <= 0) return {};
  if (members == 1) return {total};
  std::vector<int> values(members, 0);
  std::int64_t drawn = 0;
  for (int i = 0; i < members; ++i) {
    // The last draw never becomes the last member's value; it only raises the sum, which shrinks
    // the others' shares and leaves more over.
    if (i == members - 1 && !drawLast) break;
    values[i] = rng.Range(0, total);
    drawn += values[i];
  }
  // Total 10 over 3 members with draws 4, 6, 5: drawn is 15 and scale 45 / 2 = 22, so the first
  // two get 40 / 22 = 1 and 60 / 22 = 2, and the last takes 7. Without the last draw, scale is 30
  // / 2 = 15, and the split is 2, 4, 4.
  std::int64_t scale = drawn * members / (members - 1);
  std::int64_t given = 0;
  for (int i = 0; i < members - 1; ++i) {
    // If every draw is 0, scale is 0 as well; nothing is divided and the last member gets the
    // whole total.
    if (values[i] != 0) {
      values[i] = scale == 0 ? 0 : static_cast<int>(std::int64_t{values[i]} * total / scale);
    }
    given += values[i];
  }
  // The scale is at least the sum of the draws and the divisions round down, so the others never
  // take more than the total and this does not go below 0.
  values[members - 1] = static_cast<int>(total - given);
  return values;
}

void ShowLines(const std::vector<sc::Ref<sc::Text>>& texts, const std::vector<std::string>& names,
               const std::vector<int>& values) {
  // The shorter list ends the loop; values without a text are not shown.
  for (std::size_t i = 0; i < values.size() && i < texts.size(); ++i) {
    if (!texts[i]) continue;
    // The conditional makes a temporary string, which the reference keeps alive until the end of
    // this pass.
    const std::string& name = i < names.size() ? names[i] : std::string();
    texts[i]->SetText(name + ": " + sc::FormatInt(values[i]));
  }
}

}  // namespace

std::vector<int> SpreadPlayerKills(sc::Random& rng, int total, int members) {
  return Spread(rng, total, members, true);
}

std::vector<int> SpreadEnemyKills(sc::Random& rng, int total, int members) {
  return Spread(rng, total, members, false);
}

void RandomizingScores::Awake() { Instance = this; }

void RandomizingScores::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

// Every match starts its totals at 0: the arena's fighters add each kill to them, and totals
// carried over from the last match would not match this match's score.
void RandomizingScores::Start() {
  SetPlayerKillPref(0);
  SetPlayerScorePref(0);
  SetEnemyScorePref(0);
}

void RandomizingScores::PlayerKills() {
  // Works from the sum and count fields as they stand, so ShowResults sets the sum first.
  fieldsFriendlies =
      SpreadPlayerKills(GetWorld().Rng(), ExpectedSumFriendly, ExpectedCountFriendly);
}

void RandomizingScores::EnemyKills() {
  fieldsEnemies = SpreadEnemyKills(GetWorld().Rng(), ExpectedSumEnemies, ExpectedCountEnemies);
}

void RandomizingScores::ShowResults() {
  if (_timerScript) _timerScript->timerIsRunning = false;
  // The blue total includes the player's own kills: with 12 in all and 5 by the player, the bots
  // share 7. The player's 5 get their own line below, so the lines add up to the team total.
  ExpectedSumFriendly = GetPlayerScorePref() - GetPlayerKillPref();
  PlayerKills();
  ShowLines(KillstoShowTextFriendlies, NamesFriendlies, fieldsFriendlies);
  ExpectedSumEnemies = GetEnemyScorePref();
  EnemyKills();
  ShowLines(KillstoShowTextEnemies, NamesEnemies, fieldsEnemies);
  if (PlayerKill) PlayerKill->SetText("You:" + sc::FormatInt(GetPlayerKillPref()));
  if (PlayerTeamKill) PlayerTeamKill->SetText(sc::FormatInt(GetPlayerScorePref()));
  if (EnemyTeamKill) EnemyTeamKill->SetText(sc::FormatInt(GetEnemyScorePref()));
}

int RandomizingScores::GetPlayerKillPref() const {
  return sc::GetPrefs(GetWorld()).GetInt(kPlayerKill);
}
void RandomizingScores::SetPlayerKillPref(int value) {
  sc::GetPrefs(GetWorld()).SetInt(kPlayerKill, value);
}
int RandomizingScores::GetPlayerScorePref() const {
  return sc::GetPrefs(GetWorld()).GetInt(kPlayerScore);
}
void RandomizingScores::SetPlayerScorePref(int value) {
  sc::GetPrefs(GetWorld()).SetInt(kPlayerScore, value);
}
int RandomizingScores::GetEnemyScorePref() const {
  return sc::GetPrefs(GetWorld()).GetInt(kEnemyScore);
}
void RandomizingScores::SetEnemyScorePref(int value) {
  sc::GetPrefs(GetWorld()).SetInt(kEnemyScore, value);
}

}  // namespace sc::game
