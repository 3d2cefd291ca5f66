// MMStatsHolder: the match settings chosen in the shooter menu (mode, solo level,
// environment), kept across scene loads. The first copy is the one; a later copy, such as
// the one every shooter scene carries so it can be played on its own, destroys itself.
//
// LevelsData is built on creation from the scene's three parallel level lists; a level's
// random enemy count, once drawn, is written back and kept until the app closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

enum class LevelType : std::int32_t { None = 0, SniperBase = 1, BuddyBase = 2 };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::LevelType, "None", "SniperBase", "BuddyBase");

namespace sc::game {

struct _LevelStats {
  std::string LevelNo;
  int envID = 0;
  int enemiesInLevel = 0;
  bool isRandonEnemies = false;
  LevelType levelType = LevelType::None;

  _LevelStats(std::string levelNo, int env, int enemies, bool random, LevelType type)
      : LevelNo(std::move(levelNo)),
        envID(env),
        enemiesInLevel(enemies),
        isRandonEnemies(random),
        levelType(type) {}

  void FillInfo(int env, int enemies, LevelType type) {
    envID = env;
    enemiesInLevel = enemies;
    levelType = type;
  }
};

class MMStatsHolder : public sc::Component {
  SC_COMPONENT(MMStatsHolder, sc::Component)

 public:
  inline static sc::Ref<MMStatsHolder> Instance;

  int selectedPlayerID = 0;
  int selectedLevelID = 0;
  int selectedEnvID = 0;
  int selectedMode = 0;  // 0 solo, 1 team deathmatch, 2 free for all
  std::vector<std::string> envSceneName;
  int totalPlayer = 0;
  bool isDTM = false;
  std::vector<std::string> TeamANames;
  std::vector<std::string> TeamBNames;
  std::vector<_LevelStats> LevelsData;
  // The scene's solo levels, one entry per level in each list.
  std::vector<int> levelEnvIDs;
  std::vector<int> levelEnemies;
  std::vector<int> levelRandomEnemies;  // 1: the enemy count is drawn

  void Awake() override;
  void OnDestroy() override;

  // The level record of selectedLevelID, or null when the scene lists no such level.
  _LevelStats* SelectedLevel();

  // Adds amount to "haveCoins" at once and counts it up in text over real time.
  void AddTotalCoins(int amount, sc::Ref<sc::Text> achievedCoinsTM);
  // The same count-up, shown only: the stored balance stays.
  void ReductAmountM(int amount_, sc::Ref<sc::Text> achievedCoinsTM_);

  static void Describe(sc::TypeBuilder<MMStatsHolder>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, selectedPlayerID);
    SC_FIELD(t, selectedLevelID);
    SC_FIELD(t, selectedEnvID);
    SC_FIELD(t, selectedMode);
    SC_FIELD(t, envSceneName);
    SC_FIELD(t, totalPlayer);
    SC_FIELD(t, isDTM);
    SC_FIELD(t, TeamANames);
    SC_FIELD(t, TeamBNames);
    SC_FIELD(t, levelEnvIDs);
    SC_FIELD(t, levelEnemies);
    SC_FIELD(t, levelRandomEnemies);
  }

 private:
  void BuildLevels();
};

// Counts `amount` up in `text` in ten steps of amount / 10, 0.05 s of real time apart, with
// the coin sound. A step of 0 (amounts 1 to 9) would never end: the amount is shown at once.
sc::Routine CountCoinsUp(int amount, sc::Ref<sc::Text> text);

}  // namespace sc::game
