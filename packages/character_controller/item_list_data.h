// The item list: every gun a character may carry, by id. One per scene is enough; item
// managers that are not given one use the first they find. Scene data fills it once; the
// list is not changed while characters hold items from it.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "packages/character_controller/weapon_item.h"

namespace sc::pkg {

class ItemListData : public Component {
  SC_COMPONENT(ItemListData, Component)
 public:
  std::vector<WeaponItem> weapons;

  // Index into weapons of the item with this id, or -1. The first wins if ids repeat.
  int IndexOf(int id) const;
  const WeaponItem* Find(int id) const;

  static void Describe(TypeBuilder<ItemListData>& t) { SC_FIELD(t, weapons); }
};

}  // namespace sc::pkg
