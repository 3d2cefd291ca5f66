// RandomizingScores: the arena's scoreboard. The teams' kill totals are stored preference
// values ("PlayerScorePref" blue, "EnemyScorePref" red, "PlayerKillPref" the player's own);
// ShowResults spreads the blue total without the player's kills over the named friendly bots
// and the red total over the named enemies, at random, and stops the match clock. Each match
// starts the three totals at 0 on its first frame, and the arena's fighters add every kill
// that counts, so the scoreboard adds up to the score texts.
//
// A spread of S over L members always adds up to exactly S: random draws are scaled down to
// fit and the last member takes what is left. The friendly spread draws for every member;
// the enemy spread draws for all but the last, whose draw starts at 0.
//
// `Instance` is set on creation and reads as empty once the component is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "game/shooter/arena/my_timer.h"

namespace sc {
class Random;
}

namespace sc::game {

// The spreads of `total` over `members` (0 or less: none).
std::vector<int> SpreadPlayerKills(sc::Random& rng, int total, int members);
std::vector<int> SpreadEnemyKills(sc::Random& rng, int total, int members);

class RandomizingScores : public sc::Component {
  SC_COMPONENT(RandomizingScores, sc::Component)

 public:
  inline static sc::Ref<RandomizingScores> Instance;

  int ExpectedSumFriendly = 100;
  int ExpectedSumEnemies = 100;
  int ExpectedCountFriendly = 0;
  int ExpectedCountEnemies = 0;
  std::vector<int> fieldsFriendlies;
  std::vector<int> fieldsEnemies;
  std::vector<sc::Ref<sc::Text>> KillstoShowTextFriendlies;
  std::vector<sc::Ref<sc::Text>> KillstoShowTextEnemies;
  std::vector<std::string> NamesFriendlies;
  std::vector<std::string> NamesEnemies;
  sc::Ref<MyTimer> _timerScript;
  sc::Ref<sc::Text> PlayerKill;
  sc::Ref<sc::Text> PlayerTeamKill;
  sc::Ref<sc::Text> EnemyTeamKill;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayerKills();
  void EnemyKills();
  void ShowResults();

  int GetPlayerKillPref() const;
  void SetPlayerKillPref(int value);
  int GetPlayerScorePref() const;
  void SetPlayerScorePref(int value);
  int GetEnemyScorePref() const;
  void SetEnemyScorePref(int value);

  static void Describe(sc::TypeBuilder<RandomizingScores>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, ExpectedSumFriendly);
    SC_FIELD(t, ExpectedSumEnemies);
    SC_FIELD(t, ExpectedCountFriendly);
    SC_FIELD(t, ExpectedCountEnemies);
    SC_FIELD(t, fieldsFriendlies);
    SC_FIELD(t, fieldsEnemies);
    SC_FIELD(t, KillstoShowTextFriendlies);
    SC_FIELD(t, KillstoShowTextEnemies);
    SC_FIELD(t, NamesFriendlies);
    SC_FIELD(t, NamesEnemies);
    SC_FIELD(t, _timerScript);
    SC_FIELD(t, PlayerKill);
    SC_FIELD(t, PlayerTeamKill);
    SC_FIELD(t, EnemyTeamKill);
    SC_OP(t, PlayerKills);
    SC_OP(t, EnemyKills);
    SC_OP(t, ShowResults);
    SC_OP(t, SetPlayerKillPref);
    SC_OP(t, SetPlayerScorePref);
    SC_OP(t, SetEnemyScorePref);
  }
};

}  // namespace sc::game
