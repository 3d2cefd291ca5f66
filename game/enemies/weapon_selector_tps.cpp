/*
 * Moves currentWeapon through the list, empties the hand, and lets Give pass the chosen id to
 * equipWeapon.
 */
#include "game/enemies/weapon_selector_tps.h"

#include <algorithm>

namespace sc::game {

void WeaponSelectorTPS::NextWeapon() {
  ++currentWeapon;
  if (equipWeapon) equipWeapon->UnEquipWeapon();
  // With eight entries the limit is min(5, 8) = 5, so 4 steps to 0; with three it is 3, so 2 steps
  // to 0.
  if (currentWeapon >= std::min(kNextWrap, Count())) currentWeapon = 0;
  Give();
}

void WeaponSelectorTPS::PreviousWeapon() {
  --currentWeapon;
  if (equipWeapon) equipWeapon->UnEquipWeapon();
  if (currentWeapon < 0) currentWeapon = std::min(kPreviousWrap, Count() - 1);
  currentWeapon = std::min(currentWeapon, Count() - 1);  // a list that shrank since
  Give();
}

void WeaponSelectorTPS::Give() {
  if (Count() == 0) {
    // Back to the initial value, so NextWeapon lands on entry 0 once the list has entries.
    currentWeapon = -1;
    return;
  }
  if (equipWeapon)
    equipWeapon->equipWeaponOneTime(weaponID[static_cast<std::size_t>(currentWeapon)]);
}

}  // namespace sc::game
