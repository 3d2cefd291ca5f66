/*
 * Connects gun and character events to combat numbers, the headshot banner and the reload voice.
 * Start subscribes and keeps a token for each subscription; OnDestroy gives the tokens back.
 */
#include "game/shooter/player_shot_hooks.h"

#include "game/enemies/ai_controller.h"
#include "game/shooter/combat_numbers.h"
#include "game/shooter/sound_handler_script.h"
#include "game/shooter/ui_manager_script.h"

namespace sc::game {

void PlayerShotHooks::Start() {
  // The callbacks hold this reference and test it before they call Struck.
  sc::Ref<PlayerShotHooks> self = this;
  tokens_.clear();
  numbers_ = GetWorld().FindFirstOfType<sc::pkg::FloatingTextDisplay>(true);
  for (const sc::Ref<ArenaGun>& gun : guns) {
    // An empty slot still gets a token, 0, so tokens_[i] stays paired with guns[i].
    tokens_.push_back(gun ? gun->onHitObject.Subscribe([self](sc::SceneObject& struck) {
      if (self) self->Struck(struck);
    })
                          : 0);
  }
  if (!shooter) return;
  shooterHitToken_ = shooter->onHitObject.Subscribe([self](sc::SceneObject& struck) {
    if (self) self->Struck(struck);
  });
  reloadToken_ = shooter->onReload.Subscribe([] {
    if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) sound->TriggerReloadingVO();
  });
}

void PlayerShotHooks::OnDestroy() {
  for (std::size_t i = 0; i < guns.size() && i < tokens_.size(); ++i) {
    if (guns[i]) guns[i]->onHitObject.Unsubscribe(tokens_[i]);
  }
  if (shooter) {
    shooter->onHitObject.Unsubscribe(shooterHitToken_);
    shooter->onReload.Unsubscribe(reloadToken_);
  }
}

void PlayerShotHooks::Struck(sc::SceneObject& struck) {
  if (struck.CompareTag("Enemy")) ShowCombatNumber(numbers_.Get(), struck, GetWorld().Rng());
  // This test is separate from the tag test, so one hit can bring both a number and the banner.
  if (!struck.GetComponent<EnemyHeadshot>()) return;
  if (UIManagerScript* ui = UIManagerScript::Insatnce.Get()) ui->TriggerHeadshot();
}

}  // namespace sc::game
