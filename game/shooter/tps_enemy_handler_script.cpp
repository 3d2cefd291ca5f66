/*
 * Ties an enemy's Health events to its display and to the match's bookkeeping. Awake finds the
 * components and subscribes; OnEnable relies on that to fill the health, and also picks a head.
 * From then on the events drive Hurt and Died, and OnDestroy drops both subscriptions. The static
 * `instance` refers to the enemy that woke last.
 */
#include "game/shooter/tps_enemy_handler_script.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/shooter/game_manager_script.h"

namespace sc::game {

std::string TPS_EnemyHandlerScript::HealthPercentText(int current, int maximum) {
  // The cast comes before the division because 45 / 120 in whole numbers would be 0; as doubles it
  // gives 37.5, shown as 38%. A maximum of 0 or less reads 0%.
  double percent = maximum > 0 ? static_cast<double>(current) / maximum * 100.0 : 0.0;
  return "  " + sc::FormatInt(static_cast<long long>(std::nearbyint(percent))) + "%";
}

void TPS_EnemyHandlerScript::Awake() {
  instance = this;
  AIShooterManager = GetComponent<sc::pkg::AIShooterManager>();
  health_ = GetComponent<sc::pkg::Health>();
  if (!health_) return;
  // The handlers capture a Ref and test it before use, rather than holding a bare `this`.
  sc::Ref<TPS_EnemyHandlerScript> self = this;
  damageToken_ = health_->onReceiveDamage.Subscribe([self](const sc::pkg::Damage&) {
    if (self) self->Hurt();
  });
  deadToken_ = health_->onDead.Subscribe([self](sc::SceneObject*) {
    if (self) self->Died();
  });
}

void TPS_EnemyHandlerScript::OnEnable() {
  // Runs on every enable, so an enemy switched off and on again returns with full health.
  if (health_) {
    health_->maxHealth = health;
    health_->currentHealth = health;
  }
  SetPlayerLook();
  if (isSolo && !isIKEnabled) SetHandIK(false);
}

void TPS_EnemyHandlerScript::SetHandIK(bool on) {
  if (!AIShooterManager) return;
  AIShooterManager->useLeftIK = on;
  AIShooterManager->useRightIK = on;
}

void TPS_EnemyHandlerScript::CancelDance() {
  if (!isSolo) return;
  SetHandIK(true);
  if (auto* animator = GetComponent<sc::Animator>()) animator->SetTrigger("DanceCancel");
}

void TPS_EnemyHandlerScript::OnDestroy() {
  if (health_) {
    health_->onReceiveDamage.Unsubscribe(damageToken_);
    health_->onDead.Unsubscribe(deadToken_);
  }
  // Another enemy may have woken since and taken `instance`; its reference must not be cleared
  // here.
  if (instance.Get() == this) instance = nullptr;
}

void TPS_EnemyHandlerScript::SetPlayerLook() {
  if (heads.empty()) return;
  // All heads are hidden first, so a repeated call leaves just the new pick showing.
  SetShownAll(heads, false);
  SetShown(
      heads[static_cast<std::size_t>(GetWorld().Rng().Range(0, static_cast<int>(heads.size())))],
      true);
}

void TPS_EnemyHandlerScript::SetRandomSmoke() {
  if (smokes.empty()) return;
  int pick = GetWorld().Rng().Range(0, static_cast<int>(smokes.size()));
  SetShown(smokes[static_cast<std::size_t>(pick)], true);
}

void TPS_EnemyHandlerScript::EnableCoinEffect() { SetShown(coinEffect, true); }

// Removes the enemy at once, unlike the delayed removal in Died.
void TPS_EnemyHandlerScript::DestroyPlayerAfterDeath() { GetWorld().Destroy(&Object()); }

// health_ needs no test here, because Awake subscribes this handler only after finding a Health.
void TPS_EnemyHandlerScript::Hurt() {
  int maximum = health_->maxHealth;
  float fill = maximum > 0 ? static_cast<float>(health_->currentHealth) / maximum : 0.0f;
  if (enemyHealthBar) enemyHealthBar->SetFillAmount(fill);
  if (healthPercentage) {
    healthPercentage->SetText(HealthPercentText(health_->currentHealth, maximum));
  }
}

void TPS_EnemyHandlerScript::Died() {
  sc::Log::Info("EnemyDieHere");
  sc::Log::Info("ThisGameObjectNameIs: " + Object().Name());
  GameManagerScript* manager = GameManagerScript::Instance.Get();
  if (manager) ++manager->totalKilledEnemies;
  sc::Log::Info("EnemyDieHereInIf");
  // Called by name, so renaming EnableSmoke means changing this string too. The delay must stay
  // below the 10 s given to Destroy, or the enemy would be gone before its smoke.
  Invoke("EnableSmoke", 2);
  EnableCoinEffect();
  if (manager) manager->AddCashInGame();
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  constexpr std::string_view kKills = PrefKey("PlayerKills").name;
  prefs.SetInt(kKills, prefs.GetInt(kKills) + 1);
  GetWorld().Destroy(&Object(), 10);
  // The kill update runs once the kill is counted, so the counter and the groups follow it.
  if (manager) manager->SetEnemyCounter();
}

}  // namespace sc::game
