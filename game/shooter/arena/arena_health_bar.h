// ArenaHealthBar: the player's health on the HUD, a filled image that follows a Health every
// frame (full at maxHealth, empty when dead).
#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "packages/character_controller/health.h"

namespace sc::game {

class ArenaHealthBar : public sc::Component {
  SC_COMPONENT(ArenaHealthBar, sc::Component)

 public:
  sc::Ref<sc::pkg::Health> health;
  sc::Ref<sc::Image> bar;

  void Update() override;

  static void Describe(sc::TypeBuilder<ArenaHealthBar>& t) {
    SC_FIELD(t, health);
    SC_FIELD(t, bar);
  }
};

}  // namespace sc::game
