// A character's inventory and what it has equipped.
//
// Items come from the item list (ItemListData) by id. AddItem puts an item reference into
// the inventory (its amount adds to an entry of the same id) and, when the reference asks for
// auto-equip, equips it in the reference's area at once. Each of the kAreas equip areas holds
// at most one item; equipping into an area lets go of what it held. LeaveEquippedItem empties
// an area; the item stays in the inventory. onEquipChanged fires with the area after every
// change of what an area holds. An id the item list does not know is refused with a warning
// and changes nothing.
//
// startItems are added on the first frame, in order, as if by AddItem.
#pragma once

#include <array>
#include <vector>

#include "engine/core/core.h"
#include "packages/character_controller/item_list_data.h"
#include "packages/character_controller/item_reference.h"

namespace sc::pkg {

class ItemManager : public Component {
  SC_COMPONENT(ItemManager, Component)
 public:
  static constexpr int kAreas = 4;
  static constexpr int kNothing = -1;

  Ref<ItemListData> itemListData;
  std::vector<ItemReference> startItems;

  Event<int> onEquipChanged;

  // False when the id is unknown, the amount below 1 or the area out of range.
  bool AddItem(const ItemReference& item);
  // Equips an item already in the inventory; false otherwise.
  bool EquipItem(int id, int area);
  void LeaveEquippedItem(int area);

  // The id equipped in an area, or kNothing.
  int EquippedId(int area) const;
  const WeaponItem* EquippedWeapon(int area = 0) const;
  int AmountOf(int id) const;
  const std::vector<ItemReference>& Items() const { return items_; }

  void Awake() override;
  void Start() override;

  static void Describe(TypeBuilder<ItemManager>& t) {
    SC_FIELD(t, itemListData);
    SC_FIELD(t, startItems);
    SC_OP(t, LeaveEquippedItem);
  }

 private:
  bool ValidArea(int area) const { return area >= 0 && area < kAreas; }
  ItemListData* List();

  std::vector<ItemReference> items_;
  std::array<int, kAreas> equipped_{kNothing, kNothing, kNothing, kNothing};
  std::array<int, kAreas> equippedIndex_{kNothing, kNothing, kNothing, kNothing};
};

}  // namespace sc::pkg
