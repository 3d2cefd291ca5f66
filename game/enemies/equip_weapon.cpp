/*
 * Gives and removes guns through the item manager found in Awake; the delayed gives, the test give
 * in Start included, all end in Equip.
 */
#include "game/enemies/equip_weapon.h"

namespace sc::game {

void EquipWeapon::Awake() { itemManager = GetComponent<sc::pkg::ItemManager>(); }

void EquipWeapon::Start() {
  if (useTestWeapon) equipWeaponOneTime(testWeaponNum);
}

void EquipWeapon::Equip(int rand) {
  if (useTestWeapon) rand = testWeaponNum;
  sc::pkg::ItemManager* items = itemManager.Get();
  if (!items) return;
  sc::pkg::ItemReference item(rand, 1, true);
  // The area is read from the item just built, so it is emptied before AddItem brings in the new
  // gun.
  items->LeaveEquippedItem(item.indexArea);
  items->AddItem(item);
}

void EquipWeapon::UnEquipWeapon() {
  if (sc::pkg::ItemManager* items = itemManager.Get()) items->LeaveEquippedItem(0);
}

void EquipWeapon::equipWeaponOneTime(int num) { StartRoutine(GiveLater(num)); }

sc::Routine EquipWeapon::GiveLater(int num) {
  co_await sc::WaitForSeconds(kGiveDelay);
  Equip(num);
}

}  // namespace sc::game
