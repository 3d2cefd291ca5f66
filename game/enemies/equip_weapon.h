// EquipWeapon: gives the character on its object a gun by item id, through the character
// package's item manager there. A gun is given as one item with auto-equip, after the area
// it goes to has let go of what it held. equipWeaponOneTime gives it half a second (scaled
// time) later; each call runs on its own, so a give still pending runs even when a newer one
// has been asked for. With useTestWeapon set every give is testWeaponNum, and the first
// frame starts one.
#pragma once

#include "engine/core/core.h"
#include "packages/character_controller/item_manager.h"

namespace sc::game {

class EquipWeapon : public sc::Component {
  SC_COMPONENT(EquipWeapon, sc::Component)

 public:
  static constexpr float kGiveDelay = 0.5f;  // scaled s

  int testWeaponNum = 0;
  bool useTestWeapon = false;

  void Equip(int rand);
  void UnEquipWeapon();
  // Starts the delayed give of item `num`.
  void equipWeaponOneTime(int num);

  void Awake() override;
  void Start() override;

  static void Describe(sc::TypeBuilder<EquipWeapon>& t) {
    SC_FIELD(t, testWeaponNum);
    SC_FIELD(t, useTestWeapon);
    SC_OP(t, Equip);
    SC_OP(t, UnEquipWeapon);
    SC_OP(t, equipWeaponOneTime);
  }

 private:
  sc::Routine GiveLater(int num);

  sc::Ref<sc::pkg::ItemManager> itemManager;
};

}  // namespace sc::game
