/*
 * Resizes the gun's renderer whenever the item manager reports a change in the watched weapon
 * area, and once at Start for the gun already held.
 */
#include "game/shooter/held_gun_look.h"

#include <algorithm>

namespace sc::game {

void HeldGunLook::Awake() {
  renderer_ = GetComponent<sc::Renderer>();
  // Taken before Show first runs, so it holds the scene's size and not that of some gun.
  if (renderer_) sceneSize_ = renderer_->size;
  if (sc::pkg::ItemManager* items = itemManager.Get()) {
    sc::Ref<HeldGunLook> self = this;
    token_ = items->onEquipChanged.Subscribe([self](int area) {
      if (self && area == self->weaponArea) self->Show();
    });
  }
}

void HeldGunLook::OnDestroy() {
  if (itemManager) itemManager->onEquipChanged.Unsubscribe(token_);
}

void HeldGunLook::Show() {
  if (!renderer_) return;
  // Resetting first is what gives an id without an entry the scene's size instead of the last
  // gun's.
  renderer_->size = sceneSize_;
  if (!itemManager) return;
  int id = itemManager->EquippedId(weaponArea);
  // Entries lacking a partner are ignored: three ids with two sizes use the first two pairs. If an
  // id is repeated, its last pair wins.
  size_t shown = std::min(ids.size(), sizes.size());
  for (size_t i = 0; i < shown; ++i) {
    if (ids[i] == id) renderer_->size = sizes[i];
  }
}

}  // namespace sc::game
