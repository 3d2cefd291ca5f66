/*
 * Runs a solo level as a chain of enemy groups. OnEnable fixes the enemy count, places the player
 * and schedules the first SpawnEnemy; later groups come from EnemyCounted when the alive count
 * reaches 0. SpawnEnemy refreshes the spawn points, then takes each enemy out of onHoldEnemies and
 * has SpawnOne clone, configure and place it. The level's record in MMStatsHolder is both read and
 * updated here.
 */
#include "game/shooter/solo_mode_handler_script.h"

#include "engine/core/format.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/arena/arena_player_shooter.h"
#include "game/shooter/enemy_spawning_point_detector.h"
#include "game/shooter/game_manager_script.h"
#include "game/shooter/mm_stats_holder.h"
#include "game/shooter/tps_enemy_handler_script.h"
#include "game/shooter/ui_manager_script.h"
#include "packages/character_controller/ai_characters.h"

namespace sc::game {

namespace {

sc::SceneObject* RandomChild(sc::World& world, const sc::Ref<sc::SceneObject>& holder) {
  if (!holder || holder->ChildCount() == 0) return nullptr;
  return holder->Child(world.Rng().Range(0, holder->ChildCount()));
}

}  // namespace

// Level 4 with a roll of 30 gives 150 + 60 + 30 = 240; level 55 with the same roll gives 1005,
// which becomes 1100.
int SoloModeHandlerScript::EnemyHealth(int levelCount, int roll) {
  int health = 150 + 15 * levelCount + roll;
  return health > 1000 ? 1100 : health;
}

void SoloModeHandlerScript::OnEnable() {
  MMStatsHolder* msh = MMStatsHolder::Instance.Get();
  selectedLevelCount = msh ? msh->selectedLevelID : 0;
  _LevelStats* level = msh ? msh->SelectedLevel() : nullptr;
  if (level && level->isRandonEnemies) {
    // The draw is 0 to 3, so level id 2 holds 5 to 8 enemies.
    enemiesInSelectedLevel = selectedLevelCount + GetWorld().Rng().Range(0, 4) + 3;
    level->enemiesInLevel = enemiesInSelectedLevel;
  } else if (level) {
    enemiesInSelectedLevel = level->enemiesInLevel;
  }
  onHoldEnemies = enemiesInSelectedLevel;
  SpawnPlayerOnRandomPlace();
  Invoke("SpawnEnemy", 3);
}

void SoloModeHandlerScript::SpawnPlayerOnRandomPlace() {
  if (!GM || !GM->player) return;
  if (sc::SceneObject* point = RandomChild(GetWorld(), PSpawnHolder)) {
    GM->player->SetPositionAndRotation(point->Position(), point->Rotation());
  }
}

void SoloModeHandlerScript::UpdateEnemySpawnPoints() {
  EnemiesSpawnPoints.clear();
  if (detector) EnemiesSpawnPoints = detector->GetEnemiesSpawningPoints();
}

void SoloModeHandlerScript::SpawnEnemy() {
  if (allEnemiesSpawned) return;
  UpdateEnemySpawnPoints();
  // The limit is drawn anew on each pass, yet the group stays at 2 or 3: passes 0 and 1 are below
  // either limit, pass 2 runs only on a 3, and pass 3 never runs.
  for (int i = 0; i < GetWorld().Rng().Range(2, 4); ++i) {
    if (onHoldEnemies == 0) {
      sc::Log::Error("Enemies Being All Spawned!");
      // Set only when another enemy is asked for with none left, not when the last one is taken.
      allEnemiesSpawned = true;
      return;
    }
    --onHoldEnemies;
    SpawnOne();
  }
}

// Prefers a point from the detector; if there are none, or the drawn one is gone, a random child
// of SSpawnHolder serves instead.
sc::SceneObject* SoloModeHandlerScript::PickSpawnPoint() {
  if (!EnemiesSpawnPoints.empty()) {
    int index = GetWorld().Rng().Range(0, static_cast<int>(EnemiesSpawnPoints.size()));
    if (sc::SceneObject* point = EnemiesSpawnPoints[static_cast<std::size_t>(index)].Get()) {
      return point;
    }
  }
  return RandomChild(GetWorld(), SSpawnHolder);
}

// The enemy is configured while still outside the scene, so it wakes up with its level's
// health as its maximum and already hunting the player.
void SoloModeHandlerScript::SpawnOne() {
  sc::SceneObject* point = PickSpawnPoint();
  sc::SceneObject* original = GM ? GM->GetRandomEnemy() : nullptr;
  // Both are checked before cloning, so no detached enemy is left over.
  if (!point || !original) return;
  sc::World& world = GetWorld();
  sc::SceneObject& enemy = world.CloneDetached(*original);
  enemy.SetPositionAndRotation(point->Position(), point->Rotation());
  // Numbered in spawn order, so the log and the scripts can tell the enemies apart.
  enemy.SetName(original->Name() + " " + sc::FormatInt(++spawnedCount_));
  if (TPS_EnemyHandlerScript* handler = enemy.GetComponent<TPS_EnemyHandlerScript>()) {
    handler->health = EnemyHealth(selectedLevelCount, world.Rng().Range(20, 50));
  }
  sc::pkg::Health* target = GM->player ? GM->player->GetComponent<sc::pkg::Health>() : nullptr;
  if (auto* bot = enemy.GetComponent<sc::pkg::AIShooter>(); bot && target) {
    // Replaces whatever targets the clone brought from the original with the player alone.
    bot->targets.assign(1, sc::Ref<sc::pkg::Health>(target));
  }
  world.PlaceInScene(enemy);
  // The player's aim help knows the enemies of this match; the dead read as empty.
  ArenaFighter* spawned = enemy.GetComponent<ArenaFighter>();
  ArenaPlayerShooter* aim = GM->player ? GM->player->GetComponent<ArenaPlayerShooter>() : nullptr;
  if (aim && spawned) aim->targets.emplace_back(spawned);
  ++aliveEnemies;
}

void SoloModeHandlerScript::EnemyCounted(int totalKilled) {
  killedEnemies = totalKilled;
  --aliveEnemies;
  // The first update takes the count from 0 to -1, which must not send a group, hence the test for
  // exactly 0. A group of 3 then makes it 2, and the second kill brings the next group.
  if (aliveEnemies == 0) {
    SpawnEnemy();
    sc::Log::Info("Enemies Being Spawned");
  }
}

void SoloModeHandlerScript::ShowMissionCompleteScreen() {
  if (UIManagerScript* ui = UIManagerScript::Insatnce.Get()) {
    ui->TriggerScreen(UIManagerScript::kMissionCompleteScreen, 7);
  }
}

}  // namespace sc::game
