// PlayerShotHooks: what the player's shots do beyond their damage. A shot that lands on an
// "Enemy" shows a combat number over it when the scene has a floating-text display; one on an
// enemy's head marker (EnemyHeadshot) brings up the headshot banner through the HUD, which
// counts it; the reload voice line plays through the sound service when a gun reloads. The
// shots are those of `guns` and of the character package's `shooter`, whichever are set.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "game/shooter/arena/arena_gun.h"
#include "packages/character_controller/shooter_character.h"
#include "packages/floating_text/floating_text.h"

namespace sc::game {

class PlayerShotHooks : public sc::Component {
  SC_COMPONENT(PlayerShotHooks, sc::Component)

 public:
  std::vector<sc::Ref<ArenaGun>> guns;
  sc::Ref<sc::pkg::ShooterCharacter> shooter;

  void Start() override;
  void OnDestroy() override;

  static void Describe(sc::TypeBuilder<PlayerShotHooks>& t) {
    SC_FIELD(t, guns);
    SC_FIELD(t, shooter);
  }

 private:
  void Struck(sc::SceneObject& struck);

  std::vector<int> tokens_;
  sc::Ref<sc::pkg::FloatingTextDisplay> numbers_;
  int shooterHitToken_ = 0;
  int reloadToken_ = 0;
};

}  // namespace sc::game
