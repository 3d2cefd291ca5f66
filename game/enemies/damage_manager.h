// DamageManager: the hit points of everything in the robot city that the robot's attacks can
// destroy (enemy robots and cars, traffic cars, civilians, the player's own body). Attacks
// find it on the object they touch or a parent and call ApplyDamage; knock-back attacks call
// ApplyForce. The death reports kills, destroyed cars and the player's death to MainManager
// and the achievement record once per life (isDead), then removes, hides or pools the object.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "packages/weapon_launcher/damage_receiver.h"
#include "packages/weapon_launcher/object_pool.h"

namespace sc::game {

enum class EnemyType { Summer_Enemy, Winter_Enemy };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::EnemyType, "Summer_Enemy", "Winter_Enemy");

namespace sc::game {

class DamageManager : public sc::Component, public sc::pkg::DamageReceiver {
  SC_COMPONENT(DamageManager, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> Effect;  // destruction effect templates
  int effectnumber = 0;                          // chosen on creation
  int HP = 100;
  sc::Ref<sc::pkg::PooledObject> objPool;  // found on creation
  sc::Ref<sc::SceneObject> LatestHit;
  bool isEnemy = false;
  bool isTrafficCar = false;
  bool isPlayer = false;
  bool isHighwayTraffic = false;
  bool isEnemyCar = false;
  bool isCivilion = false;
  EnemyType _enemyType = EnemyType::Summer_Enemy;
  float health = 0;
  sc::Ref<sc::SceneObject> destroyedCar;
  bool isDead = false;
  sc::Ref<sc::SceneObject> fire;

  virtual void ApplyDamage(const sc::pkg::DamagePackage& package);
  virtual void ApplyDamage(int damage);
  void ApplyForce(sc::Vec3 dir);
  void Dead();
  void DestroyCarUsingSuperJump();

  void ReceiveDamage(const sc::pkg::DamagePackage& package) override { ApplyDamage(package); }
  void ReceiveHit(int damage) override { ApplyDamage(damage); }
  void ReceiveForce(sc::Vec3 push) override { ApplyForce(push); }
  bool IsPlayerBody() const override { return isPlayer; }

  void Awake() override;
  void OnEnable() override;

  static void Describe(sc::TypeBuilder<DamageManager>& t);

 private:
  void PassToShooterAI(int damage, sc::SceneObject* sender);
  void ReportEnemyKill();
  bool ReportTrafficCar();
  void Remove();
  sc::SceneObject* SpawnEffect(sc::Vec3 at, sc::Quat rotation);
};

}  // namespace sc::game
