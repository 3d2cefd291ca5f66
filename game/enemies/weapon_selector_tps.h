// WeaponSelectorTPS: the next/previous gun buttons. weaponID lists item ids in selection
// order; a press lets go of the gun in hand at once and gives the chosen one half a second
// later through equipWeapon. The first frame selects entry 0.
//
// Next counts up through entries 0 to 4 and then starts again at 0; previous counts down and
// from entry 0 goes to entry 5, so entry 5 is reached only going backwards. A list of fewer
// than six entries keeps both wraps inside it: next wraps after its last entry, previous goes
// to its last entry. An empty list only lets go of the gun in hand.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "game/enemies/equip_weapon.h"

namespace sc::game {

class WeaponSelectorTPS : public sc::Component {
  SC_COMPONENT(WeaponSelectorTPS, sc::Component)

 public:
  static constexpr int kNextWrap = 5;      // next goes back to 0 on reaching this entry
  static constexpr int kPreviousWrap = 5;  // previous from 0 comes here

  std::vector<int> weaponID;
  sc::Ref<EquipWeapon> equipWeapon;
  std::vector<sc::Ref<sc::Image>> gunImage;
  int currentWeapon = -1;

  void NextWeapon();
  void PreviousWeapon();
  void ChangeGunImage(int index) { (void)index; }

  void Start() override { NextWeapon(); }

  static void Describe(sc::TypeBuilder<WeaponSelectorTPS>& t) {
    SC_FIELD(t, weaponID);
    SC_FIELD(t, equipWeapon);
    SC_FIELD(t, gunImage);
    SC_FIELD(t, currentWeapon);
    SC_OP(t, NextWeapon);
    SC_OP(t, PreviousWeapon);
    SC_OP(t, ChangeGunImage);
  }

 private:
  int Count() const { return static_cast<int>(weaponID.size()); }
  void Give();
};

}  // namespace sc::game
