// GameManagerScript: the shooter match manager. On its first frame it reads the chosen mode
// from MMStatsHolder and lays the match out: the solo level's environment and kill target,
// or the team-deathmatch machinery and environment; free for all shows its own machinery
// (bots that fight everyone, and a clock that ends the match as the team deathmatch's does).
// The solo handler's object is shown for a solo level only, so the other modes send no groups.
//
// Kills are counted by the shooter enemies (TPS_EnemyHandlerScript), which then run
// SetEnemyCounter; that update also sends the next group of the solo handler. The player's
// death opens the HUD's death screen.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "packages/character_controller/health.h"

namespace sc::game {

class MMStatsHolder;
class SoloModeHandlerScript;

class GameManagerScript : public sc::Component {
  SC_COMPONENT(GameManagerScript, sc::Component)

 public:
  inline static sc::Ref<GameManagerScript> Instance;

  std::vector<sc::Ref<sc::SceneObject>> Enemies;  // templates
  int totalKilledEnemies = 0;
  int totalHeadshot = 0;
  sc::Ref<sc::SceneObject> player;
  std::vector<sc::Ref<sc::SceneObject>> levelPlacementHolder;
  std::vector<sc::Ref<sc::SceneObject>> TDMEnvDataHolde;
  sc::Ref<sc::SceneObject> TDMManager;
  sc::Ref<sc::SceneObject> FFAManager;  // the free-for-all machinery: its bots and its clock
  sc::Ref<sc::SceneObject> headshot;
  sc::Ref<sc::Text> enemiesCounter;
  sc::Ref<sc::Text> levelsCounters;
  sc::Ref<sc::Text> InGameCashCounter;
  sc::Ref<sc::SceneObject> parentPopupTransform;  // holds the floating-number display
  float playerDeadScreenDelay = 2;  // real s between the player's fall and the death screen

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void SetEnemyCounter();
  void AddCashInGame();
  void TriggerHeadshot();
  void TriggerFloatingDamage(sc::SceneObject* gamObj, int id);
  sc::SceneObject* GetEnemyWithID(int enemiyID) const;
  sc::SceneObject* GetRandomEnemy();

  static void Describe(sc::TypeBuilder<GameManagerScript>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, Enemies);
    SC_FIELD(t, totalKilledEnemies);
    SC_FIELD(t, totalHeadshot);
    SC_FIELD(t, player);
    SC_FIELD(t, levelPlacementHolder);
    SC_FIELD(t, TDMEnvDataHolde);
    SC_FIELD(t, TDMManager);
    SC_FIELD(t, FFAManager);
    SC_FIELD(t, headshot);
    SC_FIELD(t, enemiesCounter);
    SC_FIELD(t, levelsCounters);
    SC_FIELD(t, InGameCashCounter);
    SC_FIELD(t, parentPopupTransform);
    SC_FIELD(t, playerDeadScreenDelay);
    SC_OP(t, SetEnemyCounter);
    SC_OP(t, AddCashInGame);
    SC_OP(t, TriggerHeadshot);
  }

 private:
  void StartSolo();
  void ShowArena();
  void PlayerDied();

  sc::Ref<MMStatsHolder> mmStatsHolder_;
  sc::Ref<SoloModeHandlerScript> solo_;
  sc::Ref<sc::pkg::Health> playerHealth_;
  int playerDeadToken_ = 0;
  int playerHurtToken_ = 0;
  int totalInLevelEnemy_ = 0;
  bool levelCompleted_ = false;
};

}  // namespace sc::game
