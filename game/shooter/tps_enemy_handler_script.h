// TPS_EnemyHandlerScript: a shooter enemy, beside the character package's Health. Its
// `health` becomes the enemy's maximum when it wakes (the solo handler sets it per level
// before that). It follows every hit on its health bar and percentage, and on the death it
// counts the kill in the match manager, runs the kill update, shows the coin burst and the
// in-game cash count-up, adds to "PlayerKills", and goes: smoke 2 s later, gone 10 s later.
// A solo enemy set without isIKEnabled lets go of its gun's hand holds when it wakes (it
// dances); CancelDance takes them up again.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/character_controller/health.h"

namespace sc::game {

class TPS_EnemyHandlerScript : public sc::Component {
  SC_COMPONENT(TPS_EnemyHandlerScript, sc::Component)

 public:
  inline static sc::Ref<TPS_EnemyHandlerScript> instance;

  sc::Ref<sc::Image> enemyHealthBar;
  int health = 120;
  sc::Ref<sc::SceneObject> hCanvas;
  sc::Ref<sc::Text> healthPercentage;
  std::vector<sc::Ref<sc::SceneObject>> heads;
  std::vector<sc::Ref<sc::SceneObject>> smokes;
  sc::Ref<sc::SceneObject> coinEffect;
  bool isSolo = false;
  bool isIKEnabled = true;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetPlayerLook();
  void SetRandomSmoke();
  void EnableSmoke() { SetRandomSmoke(); }
  void EnableCoinEffect();
  void CancelDance();
  void DestroyPlayerAfterDeath();

  // "  " and the percentage rounded half to even: 0.5 % reads 0, 1.5 % reads 2.
  static std::string HealthPercentText(int current, int maximum);

  static void Describe(sc::TypeBuilder<TPS_EnemyHandlerScript>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, enemyHealthBar);
    SC_FIELD(t, health);
    SC_FIELD(t, hCanvas);
    SC_FIELD(t, healthPercentage);
    SC_FIELD(t, heads);
    SC_FIELD(t, smokes);
    SC_FIELD(t, coinEffect);
    SC_FIELD(t, isSolo);
    SC_FIELD(t, isIKEnabled);
    SC_OP(t, SetPlayerLook);
    SC_OP(t, SetRandomSmoke);
    SC_OP(t, EnableSmoke);
    SC_OP(t, EnableCoinEffect);
    SC_OP(t, CancelDance);
    SC_OP(t, DestroyPlayerAfterDeath);
  }

 private:
  void Hurt();
  void Died();

  void SetHandIK(bool on);

  sc::Ref<sc::pkg::Health> health_;
  sc::Ref<sc::pkg::AIShooterManager> AIShooterManager;
  int damageToken_ = 0;
  int deadToken_ = 0;
};

}  // namespace sc::game
