/*
 * Takes damage off hit points and turns the loss of the last one into a death that depends on the
 * kind flags. Both ApplyDamage forms and the delayed call of ApplyForce meet in Dead, which
 * reports the death and passes the object to Remove. A traffic car's first death is the exception,
 * since its report already destroys the object. isDead is shared by all these paths and keeps the
 * report to one per life; DestroyCarUsingSuperJump sets it too and reports the car itself, without
 * going through Dead.
 */
#include "game/enemies/damage_manager.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/economy/coins_generator.h"
#include "game/enemies/enemy_reports.h"
#include "game/robot_city/level_flow.h"
#include "packages/character_controller/ai_characters.h"

namespace sc::game {

namespace {

// The result is null when no level is live, so callers test it before each report.
LevelFlow* Manager() { return LevelFlow::Live(); }

}  // namespace

void DamageManager::Describe(sc::TypeBuilder<DamageManager>& t) {
  SC_FIELD(t, Effect);
  SC_FIELD(t, effectnumber);
  SC_FIELD(t, HP);
  SC_FIELD(t, LatestHit);
  SC_FIELD(t, isEnemy);
  SC_FIELD(t, isTrafficCar);
  SC_FIELD(t, isPlayer);
  SC_FIELD(t, isHighwayTraffic);
  SC_FIELD(t, isEnemyCar);
  SC_FIELD(t, isCivilion);
  SC_FIELD(t, _enemyType);
  SC_FIELD(t, health);
  SC_FIELD(t, destroyedCar);
  SC_FIELD(t, isDead);
  SC_FIELD(t, fire);
  // ApplyDamage is overloaded, so the cast is needed to pick the int form.
  t.Op("ApplyDamage", static_cast<void (DamageManager::*)(int)>(&DamageManager::ApplyDamage));
  SC_OP(t, ApplyForce);
  SC_OP(t, Dead);
  SC_OP(t, DestroyCarUsingSuperJump);
}

void DamageManager::Awake() {
  objPool = GetComponent<sc::pkg::PooledObject>();
  effectnumber = GetWorld().Rng().Range(0, static_cast<int>(Effect.size()));
}

// A pool hands the same car or civilian out again: each hand-out is a new life.
void DamageManager::OnEnable() {
  if (isTrafficCar) {
    // These fixed values replace the HP set on the object, so tuning HP in the scene has no
    // lasting effect on traffic cars and civilians.
    HP = 150;
    isDead = false;
  }
  if (isCivilion) {
    HP = 50;
    isDead = false;
  }
}

void DamageManager::PassToShooterAI(int damage, sc::SceneObject* sender) {
  if (!isEnemy) return;
  auto* ai = GetComponent<sc::pkg::AIShooter>();
  if (!ai) return;
  sc::pkg::Damage d;
  d.damageValue = damage;
  d.hitPosition = Object().Position();
  d.sender = sender;
  ai->TakeDamage(d);
}

void DamageManager::ApplyDamage(const sc::pkg::DamagePackage& package) {
  if (HP < 0) return;
  LatestHit = package.sender;
  HP -= package.damage;
  PassToShooterAI(package.damage, package.sender.Get());
  if (HP <= 0) Dead();
}

void DamageManager::ApplyDamage(int damage) {
  if (HP < 0) return;
  HP -= damage;
  // This form carries no sender, so the object names itself as the source of the damage.
  PassToShooterAI(damage, &Object());
  if (isEnemyCar) {
    // Sent before the death test, so the hit that destroys an enemy car is reported as well.
    if (LevelFlow* m = Manager()) m->enemyCarHit();
  }
  if (HP <= 0) Dead();
}

sc::SceneObject* DamageManager::SpawnEffect(sc::Vec3 at, sc::Quat rotation) {
  // The index was drawn once in Awake and is checked here on each use, so an empty Effect list
  // simply gives no effect. Callers must accept null.
  if (effectnumber < 0 || effectnumber >= static_cast<int>(Effect.size())) return nullptr;
  sc::SceneObject* effect = Effect[static_cast<size_t>(effectnumber)].Get();
  if (!effect) return nullptr;
  return &GetWorld().Instantiate(*effect, at, rotation);
}

void DamageManager::ReportEnemyKill() {
  isDead = true;
  LevelFlow* m = Manager();
  if (_enemyType == EnemyType::Summer_Enemy) {
    if (m) m->EnemyKilled(100);
    if (CoinsGenerator* coins = CoinsGenerator::instance.Get()) coins->Add();
  } else {
    if (m) m->EnemyKilled(200);
  }
  // Get returns a reference, so an enemy kill is counted without a test; the traffic car report
  // uses Instance and counts only if that handler exists.
  AchievementsAndVCHandler& counters = AchievementsAndVCHandler::Get(GetWorld());
  counters.Kill30Enemies(counters.Kill30Enemies() + 1);
  const sc::Vec3 at = Object().Position() + sc::Vec3{0, 3, 0};
  if (_enemyType == EnemyType::Summer_Enemy) {
    if (sc::SceneObject* effect = SpawnEffect(at, sc::Quat::Euler(-90, 0, 0))) {
      GetWorld().Destroy(effect, 2.0f);
    }
  } else {
    SpawnEffect(at, Object().LocalRotation());
  }
}

// True when the car is gone and the death ends here.
bool DamageManager::ReportTrafficCar() {
  isDead = true;
  if (LevelFlow* m = Manager()) m->CarDestroyed();
  const sc::Vec3 at = Object().Position();
  if (sc::SceneObject* wreck = destroyedCar.Get()) {
    GetWorld().Instantiate(*wreck, at + sc::Vec3{0, 0.2f, 0}, sc::Quat::Identity());
  }
  if (AchievementsAndVCHandler* counters = AchievementsAndVCHandler::Instance.Get()) {
    counters->DestroyTrafficCars(counters->DestroyTrafficCars() + 1);
  }
  if (sc::SceneObject* effect = SpawnEffect(at, sc::Quat::Identity())) {
    GetWorld().Destroy(effect, 2.5f);
  }
  GetWorld().Destroy(&Object());
  return true;
}

void DamageManager::Dead() {
  // Sent before isDead changes, so a listener still sees the flag as it was before this death.
  SendToComponents(Object(), "OnDead");
  // Dead can be entered more than once, for example by damage during the four seconds after
  // ApplyForce and then by its delayed call. The flag lets only the first entry report.
  if (isEnemy && !isDead) ReportEnemyKill();
  if (!isEnemyCar) {
    if (isCivilion) {
      SendToComponents(Object(), "callfromDamageManager");
    } else if (isTrafficCar && !isDead) {
      // The car has already been given to Destroy, so the method must end here; Remove would also
      // try to pool or hide it.
      if (ReportTrafficCar()) return;
    } else if (isPlayer && !isDead) {
      isDead = true;
      if (LevelFlow* m = Manager()) m->LevelFailed();
    }
  }
  Remove();
}

void DamageManager::Remove() {
  // The pool comes first whatever the kind, because a pooled object is handed out again and must
  // not be destroyed here. The player's body is the one kind that stays in the scene, with its
  // fire switched on.
  if (sc::pkg::PooledObject* pooled = objPool.Get()) {
    pooled->ReturnToPool();
  } else if (isTrafficCar) {
    Object().SetActive(false);
  } else if (isPlayer) {
    if (sc::SceneObject* f = fire.Get()) f->SetActive(true);
  } else {
    GetWorld().Destroy(&Object());
  }
}

void DamageManager::ApplyForce(sc::Vec3 dir) {
  EnableComponentOfType(Object(), "Effects");
  // The agent and the shooter AI are switched off before the push, so they do not steer against
  // it.
  if (auto* agent = GetComponent<sc::NavMeshAgent>()) agent->SetEnabled(false);
  if (auto* ai = GetComponent<sc::pkg::AIShooter>()) ai->SetEnabled(false);
  if (auto* body = GetComponent<sc::RigidBody>()) {
    // A kinematic body ignores forces, so this has to come before AddForce.
    body->SetKinematic(false);
    body->SetInterpolate(false);
    body->SetConstraints(0);
    // Multiplying by the mass cancels it out of the impulse: with dir 5 and mass 2 the impulse is
    // 10 and the speed gained is 5. Light and heavy bodies thus fly off alike.
    body->AddForce(dir * body->mass, sc::ForceMode::Impulse);
  }
  // HP is not touched; the push itself is fatal and the body has four seconds to tumble first.
  Invoke("Dead", 4.0f);
}

void DamageManager::DestroyCarUsingSuperJump() {
  if (isDead) return;
  // Set at once because the object lives on for another 0.1 s, and a hit in that time must not
  // report the car again.
  isDead = true;
  if (LevelFlow* m = Manager()) m->CarDestroyed();
  if (sc::SceneObject* wreck = destroyedCar.Get()) wreck->SetActive(true);
  GetWorld().Destroy(&Object(), 0.1f);
}

}  // namespace sc::game
