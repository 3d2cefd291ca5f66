/*
 * Passes equip requests by id to the item manager for a single equip area.
 */
#include "packages/character_controller/weapon_area.h"

namespace sc::pkg {

void WeaponArea::Awake() {
  if (!itemManager) itemManager = GetComponent<ItemManager>();
}

bool WeaponArea::EquipWeapon(int id) {
  ItemManager* items = itemManager.Get();
  if (!items) return false;
  if (items->EquipItem(id, indexArea)) return true;
  // Reached when EquipItem refuses, so one is added with auto-equip set and AddItem's result is
  // returned.
  return items->AddItem(ItemReference(id, 1, true, indexArea));
}

void WeaponArea::UnequipWeapon() {
  if (ItemManager* items = itemManager.Get()) items->LeaveEquippedItem(indexArea);
}

int WeaponArea::EquippedId() const {
  return itemManager ? itemManager->EquippedId(indexArea) : ItemManager::kNothing;
}

}  // namespace sc::pkg
