// One entry of a character's inventory, or a request to add one: which item (by its id in the
// item list), how many, whether it is equipped as soon as it arrives, and the equip area it
// goes to (area 0 is the hands: the weapon in use).
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

struct ItemReference {
  ItemReference() = default;
  ItemReference(int id_, int amount_, bool autoEquip_, int indexArea_ = 0)
      : id(id_), amount(amount_), autoEquip(autoEquip_), indexArea(indexArea_) {}

  int id = 0;
  int amount = 1;  // >= 1 when added
  bool autoEquip = false;
  int indexArea = 0;  // 0 .. ItemManager::kAreas - 1
};

}  // namespace sc::pkg

namespace sc {

// As scene data: {"id": 3, "amount": 1, "autoEquip": true, "indexArea": 0}. The slots after
// the id may be left off from the end (a slot left out ends the record).
template <>
struct FieldCodec<pkg::ItemReference> {
  static FieldType Type();
  static Value Get(const pkg::ItemReference& r);
  static bool Set(pkg::ItemReference& dst, const Value& v);
};

}  // namespace sc
