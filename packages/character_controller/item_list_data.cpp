/*
 * Finds weapons by scanning for their id. Find's pointer refers into the vector, so resizing the
 * list can invalidate it.
 */
#include "packages/character_controller/item_list_data.h"

namespace sc::pkg {

int ItemListData::IndexOf(int id) const {
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (weapons[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

const WeaponItem* ItemListData::Find(int id) const {
  int i = IndexOf(id);
  return i < 0 ? nullptr : &weapons[static_cast<std::size_t>(i)];
}

}  // namespace sc::pkg
