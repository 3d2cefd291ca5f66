// SoloModeHandlerScript: a solo level. It sets how many enemies the level holds, puts the
// player at a random spawn point and, 3 s in, sends the first group; every group is 2 or 3
// enemies, until the level's count is out. The match manager's kill update (EnemyCounted)
// sends the next group whenever the alive count comes down to 0.
//
// The first kill update runs before any kill, so the alive count stands one below the
// enemies alive and each new group comes while one of the last is still standing.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "game/shooter/enemy_spawning_point_detector.h"
#include "game/shooter/game_manager_script.h"

namespace sc::game {

class SoloModeHandlerScript : public sc::Component {
  SC_COMPONENT(SoloModeHandlerScript, sc::Component)

 public:
  int selectedLevelCount = 0;
  int enemiesInSelectedLevel = 0;
  sc::Ref<GameManagerScript> GM;
  sc::Ref<sc::SceneObject> PSpawnHolder;
  sc::Ref<sc::SceneObject> SSpawnHolder;
  sc::Ref<EnemySpawningPointDetector> detector;
  int maxEnemiesToBeSpawn = 4;
  int aliveEnemies = 0;
  int killedEnemies = 0;
  int onHoldEnemies = 0;
  std::vector<sc::Ref<sc::SceneObject>> EnemiesSpawnPoints;
  bool allEnemiesSpawned = false;

  void OnEnable() override;

  void SpawnEnemy();
  void UpdateEnemySpawnPoints();
  void SpawnPlayerOnRandomPlace();
  void ShowMissionCompleteScreen();
  // The match manager's kill update: copies the kill count and counts one enemy down.
  void EnemyCounted(int totalKilled);

  // 150 + 15 per level + 20..49, above 1000 it is 1100.
  static int EnemyHealth(int levelCount, int roll);

  static void Describe(sc::TypeBuilder<SoloModeHandlerScript>& t) {
    SC_FIELD(t, selectedLevelCount);
    SC_FIELD(t, enemiesInSelectedLevel);
    SC_FIELD(t, GM);
    SC_FIELD(t, PSpawnHolder);
    SC_FIELD(t, SSpawnHolder);
    SC_FIELD(t, detector);
    SC_FIELD(t, maxEnemiesToBeSpawn);
    SC_FIELD(t, aliveEnemies);
    SC_FIELD(t, killedEnemies);
    SC_FIELD(t, onHoldEnemies);
    SC_FIELD(t, allEnemiesSpawned);
    SC_OP(t, SpawnEnemy);
    SC_OP(t, UpdateEnemySpawnPoints);
    SC_OP(t, SpawnPlayerOnRandomPlace);
    SC_OP(t, ShowMissionCompleteScreen);
  }

 private:
  void SpawnOne();
  sc::SceneObject* PickSpawnPoint();

  int spawnedCount_ = 0;
};

}  // namespace sc::game
