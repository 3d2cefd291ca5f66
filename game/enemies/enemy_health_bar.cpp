/*
 * Redraws the bar only on frames where the HP differs from the value last shown. That value starts
 * at -1, so a full bar is drawn once too.
 */
#include "game/enemies/enemy_health_bar.h"

#include <algorithm>

namespace sc::game {

void EnemyHealthBar::Start() {
  damage_ = GetComponent<DamageManager>();
  fullHP_ = damage_ ? damage_->HP : 0;
}

void EnemyHealthBar::LateUpdate() {
  DamageManager* d = damage_.Get();
  sc::SceneObject* b = bar.Get();
  if (!d || !b || d->HP == shownHP_ || fullHP_ <= 0) return;
  shownHP_ = d->HP;
  fraction_ = std::clamp(static_cast<float>(d->HP) / static_cast<float>(fullHP_), 0.0f, 1.0f);
  sc::Vec3 scale = b->LocalScale();
  scale.x = std::max(fraction_ * width, 0.001f);
  b->SetLocalScale(scale);
  // Anchored at the left end, so the bar shrinks towards it.
  sc::Vec3 p = b->LocalPosition();
  // At half health with width 1.6 the scale is 0.8 and x is -0.4; for a bar one unit wide the left
  // end stays at -0.8.
  p.x = -(width - scale.x) * 0.5f;
  b->SetLocalPosition(p);
}

}  // namespace sc::game
