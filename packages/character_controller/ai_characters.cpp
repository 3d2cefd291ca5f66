#include "packages/character_controller/ai_characters.h"

namespace sc::pkg {

void AICharacter::TakeDamage(const Damage& damage) {
  if (!IsActiveAndEnabled()) return;
  ++hits_;
  lastSender_ = damage.sender;
  if (!health_) health_ = GetComponent<Health>();
  if (Health* h = health_.Get()) h->TakeDamage(damage);
}

}  // namespace sc::pkg
