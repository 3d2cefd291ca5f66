// WeaponSelectionInventory: the gang city's gun screen. Guns 0 to the stored unlock index
// (Preferences GunUnlocked, "GunsUnlocked") are usable and the highest of them is selected
// when the screen opens; an index past the gun list is taken as its last gun. A rewarded
// video unlocks the next gun.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class WeaponSelectionInventory : public sc::Component {
  SC_COMPONENT(WeaponSelectionInventory, sc::Component)

 public:
  sc::Ref<sc::Image> gunIconImages;
  // One entry per gun in each list.
  std::vector<std::string> icons;
  std::vector<sc::Ref<sc::SceneObject>> selectedGuns;
  std::vector<sc::Ref<sc::SceneObject>> InventoryGunImages;
  std::vector<sc::Ref<sc::SceneObject>> lockedGuns;
  std::vector<sc::Ref<sc::Button>> GunSelectionButton;
  sc::Ref<sc::SceneObject> PlayerPos;
  std::vector<sc::Ref<sc::SceneObject>> _GunsPrfab;
  sc::Ref<sc::Text> displayAmmos;
  int currentGun = 0;

  void Start() override;

  void SelectGun(int index);
  void CheckGunLockedStatus();
  void WatchVideoToUnlockGun();
  // The reward of that video: the next gun becomes usable and selected.
  void UnlockNextGun();

  static void Describe(sc::TypeBuilder<WeaponSelectionInventory>& t) {
    SC_FIELD(t, gunIconImages);
    SC_FIELD(t, icons);
    SC_FIELD(t, selectedGuns);
    SC_FIELD(t, InventoryGunImages);
    SC_FIELD(t, lockedGuns);
    SC_FIELD(t, GunSelectionButton);
    SC_FIELD(t, PlayerPos);
    SC_FIELD(t, _GunsPrfab);
    SC_FIELD(t, displayAmmos);
    SC_FIELD(t, currentGun);
    SC_OP(t, SelectGun);
    SC_OP(t, CheckGunLockedStatus);
    SC_OP(t, WatchVideoToUnlockGun);
    SC_OP(t, UnlockNextGun);
  }

 private:
  // The index of the last gun (the longest of the per-gun lists), or -1 with no guns.
  int LastGun() const;
  int UnlockedGun() const;
};

}  // namespace sc::game
