/*
 * Fills the bar by current over maximum health: 30 of 120 gives 0.25, and a maximum of zero gives
 * 0.
 */
#include "game/shooter/arena/arena_health_bar.h"

namespace sc::game {

void ArenaHealthBar::Update() {
  if (!health || !bar) return;
  float max = static_cast<float>(health->maxHealth);
  bar->SetFillAmount(max > 0 ? static_cast<float>(health->currentHealth) / max : 0);
}

}  // namespace sc::game
