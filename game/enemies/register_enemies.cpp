/*
 * Adds the subsystem's component types to the registry passed in, one Add call per class. Classes
 * without behaviour are added the same way as the working ones, and no component is created here.
 */
#include "game/enemies/register_enemies.h"

#include "game/enemies/ai_controller.h"
#include "game/enemies/ai_health.h"
#include "game/enemies/damage_indicator.h"
#include "game/enemies/damage_manager.h"
#include "game/enemies/di_system.h"
#include "game/enemies/enemy_health_bar.h"
#include "game/enemies/equip_weapon.h"
#include "game/enemies/particle_helpers.h"
#include "game/enemies/reload.h"
#include "game/enemies/robot_enemy_ai_custom.h"
#include "game/enemies/weapon_selector_tps.h"

namespace sc::game {

void RegisterEnemiesTypes(sc::Registry& registry) {
  registry.Add<DamageManager>();
  registry.Add<RobotEnemyAICustom>();
  registry.Add<AIHealth>();
  registry.Add<AIController>();
  // AiTargetAssigner and EnemyHeadshot come in through the headers included above, although none
  // of those is named after them.
  registry.Add<AiTargetAssigner>();
  registry.Add<EnemyHeadshot>();
  registry.Add<DI_System>();
  registry.Add<DamageIndicator>();
  registry.Add<Reload>();
  registry.Add<EnemyHealthBar>();
  registry.Add<EquipWeapon>();
  registry.Add<WeaponSelectorTPS>();
  registry.Add<particleHandler>();
  registry.Add<particleCollisionScript>();
  registry.Add<DisableShoot>();
  registry.Add<Projectile_1>();
}

}  // namespace sc::game
