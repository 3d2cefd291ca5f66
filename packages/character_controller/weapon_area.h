// A character's weapon holder: equips and unequips guns by id in one equip area of the item
// manager. A gun the character does not carry yet is added (one of it) and equipped.
#pragma once

#include "engine/core/core.h"
#include "packages/character_controller/item_manager.h"

namespace sc::pkg {

class WeaponArea : public Component {
  SC_COMPONENT(WeaponArea, Component)
 public:
  Ref<ItemManager> itemManager;  // default: the one on this object
  int indexArea = 0;

  // False when the item list has no such gun.
  bool EquipWeapon(int id);
  void UnequipWeapon();
  int EquippedId() const;

  void Awake() override;

  static void Describe(TypeBuilder<WeaponArea>& t) {
    SC_FIELD(t, itemManager);
    SC_FIELD(t, indexArea);
    SC_OP(t, EquipWeapon);
    SC_OP(t, UnequipWeapon);
  }
};

}  // namespace sc::pkg
