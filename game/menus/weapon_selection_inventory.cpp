/*
 * Shows which guns are unlocked and which one is selected, and unlocks the next gun after a
 * rewarded video. On start and after an unlock, SelectGun shows the highest unlocked gun and
 * CheckGunLockedStatus opens the locks up to it. Only the unlock index is stored in Preferences;
 * the selection is not. The per-gun lists may differ in length, so each access checks the size of
 * its own list.
 */
#include "game/menus/weapon_selection_inventory.h"

#include <algorithm>

#include "game/ads/ads_manager.h"
#include "game/common/preferences.h"
#include "game/common/shown.h"

namespace sc::game {

namespace {

void ShowOnly(const std::vector<sc::Ref<sc::SceneObject>>& objects, int index) {
  // Hiding the whole list first means that an index outside it leaves nothing shown.
  SetShownAll(objects, false);
  if (index >= 0 && static_cast<size_t>(index) < objects.size()) {
    SetShown(objects[static_cast<size_t>(index)], true);
  }
}

}  // namespace

int WeaponSelectionInventory::LastGun() const {
  const size_t count = std::max({icons.size(), selectedGuns.size(), InventoryGunImages.size(),
                                 lockedGuns.size(), GunSelectionButton.size()});
  // Cast before subtracting, so that empty lists give -1 instead of wrapping around. With five
  // icons and three buttons the result is 4.
  return static_cast<int>(count) - 1;
}

// Nothing limits the stored index, so one past the list means the whole list.
int WeaponSelectionInventory::UnlockedGun() const {
  return std::min(Preferences::Instance(GetWorld())->GunUnlocked(), LastGun());
}

void WeaponSelectionInventory::Start() {
  SelectGun(UnlockedGun());
  CheckGunLockedStatus();
}

void WeaponSelectionInventory::SelectGun(int index) {
  // Also turns away the -1 that UnlockedGun gives when there are no guns.
  if (index < 0 || index > LastGun()) return;
  if (gunIconImages && static_cast<size_t>(index) < icons.size()) {
    gunIconImages->SetSprite(icons[static_cast<size_t>(index)]);
  }
  ShowOnly(selectedGuns, index);
  ShowOnly(InventoryGunImages, index);
}

void WeaponSelectionInventory::CheckGunLockedStatus() {
  const int unlocked = UnlockedGun();
  // Only opens locks and never closes one; at -1 the loop does not run.
  for (int i = 0; i <= unlocked; ++i) {
    const auto at = static_cast<size_t>(i);
    if (at < lockedGuns.size()) SetShown(lockedGuns[at], false);
    if (at < GunSelectionButton.size() && GunSelectionButton[at]) {
      GunSelectionButton[at]->SetInteractable(true);
    }
  }
}

void WeaponSelectionInventory::WatchVideoToUnlockGun() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads) return;
  sc::Ref<WeaponSelectionInventory> self(this);
  // The callback tests its Ref because the screen may be gone by the time the video pays out.
  ads->ShowRewardedAD([self] {
    if (self) self->UnlockNextGun();
  });
}

void WeaponSelectionInventory::UnlockNextGun() {
  // A negative index counts as 0, and the last gun is the ceiling: with five guns, 2 leads to 3
  // and 4 stays 4. Without guns the result is -1, which the next line keeps out of the store.
  const int next = std::min(std::max(UnlockedGun(), 0) + 1, LastGun());
  if (next < 0) return;
  // Stored before the refresh, because CheckGunLockedStatus reads the index back from Preferences.
  Preferences::Instance(GetWorld())->GunUnlocked(next);
  SelectGun(next);
  CheckGunLockedStatus();
}

}  // namespace sc::game
