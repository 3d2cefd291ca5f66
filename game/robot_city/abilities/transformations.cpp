/*
 * Spawns an enemy's replacement where it stands, and a dragon at the first waypoint of a path.
 * Both enemy operations destroy the enemy even when their prefab is unset; the effect is removed
 * after its lifetime, while the dog stays.
 */
#include "game/robot_city/abilities/transformations.h"

namespace sc::game {

// The spawn faces the way the enemy faced (its heading about the vertical axis).
sc::SceneObject* TransformEnemyToDog::SpawnInPlace(const sc::SceneObject& prefab) {
  // Pitch and roll are dropped: angles of (20, 90, 0) spawn at (0, 90, 0).
  const sc::Quat facing = sc::Quat::Euler(0, Object().EulerAngles().y, 0);
  return &GetWorld().Instantiate(prefab, Object().Position(), facing);
}

void TransformEnemyToDog::SpawnTransformation() {
  if (const sc::SceneObject* prefab = transformationPrefab.Get()) {
    GetWorld().Destroy(SpawnInPlace(*prefab), kEffectLife);
  }
  GetWorld().Destroy(&Object());
}

void TransformEnemyToDog::SpawnDogPrefab() {
  if (const sc::SceneObject* prefab = dogPrefab.Get()) SpawnInPlace(*prefab);
  GetWorld().Destroy(&Object());
}

void DragonSpawner::Start() { path_ = GetComponent<sc::pkg::PathManager>(); }

void DragonSpawner::SpawnDragon() {
  const sc::SceneObject* prefab = dragonPrefab.Get();
  sc::pkg::PathManager* path = path_.Get();
  // `path_` is filled by Start, so a call before that spawns nothing.
  if (!prefab || !path) return;
  sc::SceneObject& dragon =
      GetWorld().Instantiate(*prefab, path->WaypointPosition(0), prefab->LocalRotation());
  if (auto* dead = dragon.GetComponent<DeadDragon>()) dead->spawner = this;
  if (auto* mover = dragon.GetComponent<sc::pkg::SplineMove>()) mover->SetPath(path);
}

void AnimationEventHandler::enablePage() {
  if (sc::SceneObject* page = Page.Get()) page->SetActive(true);
}

}  // namespace sc::game
