// GameManagerScriptForGang: the shooter match manager's twin for the gang city's shooting
// missions. It has the shooter manager's fields and operations but no creation step: every
// reference is set in the scene, the kill target (totalInLevelEnemy) included, and enabling
// it only claims Instance - no music, no first counter update. Its headshots count beside
// the shooter manager's, once each.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "game/shooter/mm_stats_holder.h"

namespace sc::game {

class GameManagerScriptForGang : public sc::Component {
  SC_COMPONENT(GameManagerScriptForGang, sc::Component)

 public:
  inline static sc::Ref<GameManagerScriptForGang> Instance;

  std::vector<sc::Ref<sc::SceneObject>> Enemies;  // templates
  int totalKilledEnemies = 0;
  int totalHeadshot = 0;
  int totalInLevelEnemy = 0;
  sc::Ref<sc::SceneObject> player;
  // Shown by the shooter manager's creation step; kept so a mission can lay out the same way.
  std::vector<sc::Ref<sc::SceneObject>> levelPlacementHolder;
  std::vector<sc::Ref<sc::SceneObject>> TDMEnvDataHolde;
  sc::Ref<sc::SceneObject> TDMManager;
  sc::Ref<sc::SceneObject> headshot;
  sc::Ref<sc::Text> enemiesCounter;
  sc::Ref<sc::Text> levelsCounters;
  sc::Ref<sc::Text> InGameCashCounter;
  sc::Ref<sc::SceneObject> parentPopupTransform;  // holds the floating-number display
  sc::Ref<MMStatsHolder> mmStatsHolder;           // the mode; none counts as solo

  void OnEnable() override;
  void OnDestroy() override;

  void SetEnemyCounter();
  void AddCashInGame();
  void TriggerHeadshot();
  void TriggerFloatingDamage(sc::SceneObject* gamObj, int id);
  sc::SceneObject* GetEnemyWithID(int enemiyID) const;
  sc::SceneObject* GetRandomEnemy();

  static void Describe(sc::TypeBuilder<GameManagerScriptForGang>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, Enemies);
    SC_FIELD(t, totalKilledEnemies);
    SC_FIELD(t, totalHeadshot);
    SC_FIELD(t, totalInLevelEnemy);
    SC_FIELD(t, player);
    SC_FIELD(t, levelPlacementHolder);
    SC_FIELD(t, TDMEnvDataHolde);
    SC_FIELD(t, TDMManager);
    SC_FIELD(t, headshot);
    SC_FIELD(t, enemiesCounter);
    SC_FIELD(t, levelsCounters);
    SC_FIELD(t, InGameCashCounter);
    SC_FIELD(t, parentPopupTransform);
    SC_FIELD(t, mmStatsHolder);
    SC_OP(t, SetEnemyCounter);
    SC_OP(t, AddCashInGame);
    SC_OP(t, TriggerHeadshot);
  }

 private:
  int Mode() const;

  bool levelCompleted_ = false;
};

}  // namespace sc::game
