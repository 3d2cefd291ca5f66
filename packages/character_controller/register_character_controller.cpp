/*
 * Adds the package's component types to a registry, one call per type, so that the whole package
 * is registered through a single function.
 */
#include "packages/character_controller/register_character_controller.h"

#include "engine/core/type_info.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/character_controller/grenade_throw_ui.h"
#include "packages/character_controller/health.h"
#include "packages/character_controller/item_list_data.h"
#include "packages/character_controller/item_manager.h"
#include "packages/character_controller/shooter_character.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/character_controller/third_person_controller.h"
#include "packages/character_controller/third_person_input.h"
#include "packages/character_controller/weapon_area.h"

namespace sc::pkg {

// Add takes nothing but the type, so a new component needs its header included above and a line of
// its own here. The registry is borrowed for the call; nothing in this function keeps it.
void RegisterCharacterController(Registry& registry) {
  registry.Add<ThirdPersonController>();
  registry.Add<ThirdPersonCamera>();
  registry.Add<ThirdPersonInput>();
  registry.Add<Health>();
  registry.Add<AICharacter>();
  registry.Add<AIShooter>();
  registry.Add<AIMelee>();
  registry.Add<GrenadeThrowUI>();
  registry.Add<ItemListData>();
  registry.Add<ItemManager>();
  registry.Add<WeaponArea>();
  registry.Add<ShooterCharacter>();
  registry.Add<AIShooterManager>();
}

}  // namespace sc::pkg
