// GameOverTrigger: a fall-out volume; the player entering it raises GameOverEvent.
#pragma once

#include <vector>
#include "engine/core/core.h"

#include "engine/ui/ui_event_binding.h"

namespace sc::game {

class GameOverTrigger : public sc::Component {
  SC_COMPONENT(GameOverTrigger, sc::Component)

 public:
  std::vector<sc::UiEventBinding> GameOverEvent;

  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<GameOverTrigger>& t) { SC_FIELD(t, GameOverEvent); }
};

}  // namespace sc::game
