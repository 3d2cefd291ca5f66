/*
 * Keeps the inventory as one entry per id and, for each area, the equipped id beside its index in
 * the item list. Adding may lead on to equipping, which requires the item to be held already, so
 * the entry is stored first.
 */
#include "packages/character_controller/item_manager.h"

#include <string>

namespace sc::pkg {

void ItemManager::Awake() { items_.reserve(16); }

void ItemManager::Start() {
  for (const ItemReference& item : startItems) AddItem(item);
}

ItemListData* ItemManager::List() {
  if (!itemListData) itemListData = GetWorld().FindFirstOfType<ItemListData>(true);
  return itemListData.Get();
}

bool ItemManager::AddItem(const ItemReference& item) {
  ItemListData* list = List();
  if (!list || list->IndexOf(item.id) < 0) {
    Log::Warning("ItemManager: no item with id " + std::to_string(item.id));
    return false;
  }
  // The area is checked even without auto-equip, so a bad one refuses the whole item.
  if (item.amount < 1 || !ValidArea(item.indexArea)) return false;
  bool held = false;
  for (ItemReference& own : items_) {
    if (own.id != item.id) continue;
    own.amount += item.amount;
    held = true;
    break;
  }
  if (!held) items_.push_back(item);
  if (item.autoEquip) EquipItem(item.id, item.indexArea);
  return true;
}

bool ItemManager::EquipItem(int id, int area) {
  ItemListData* list = List();
  if (!ValidArea(area) || AmountOf(id) == 0 || !list) return false;
  std::size_t a = static_cast<std::size_t>(area);
  equipped_[a] = id;
  // The cached index spares EquippedWeapon a search, but reordering the list would make it name
  // another weapon.
  equippedIndex_[a] = list->IndexOf(id);
  // Raised after both arrays are written, so handlers read the new state; equipping the same id
  // again raises it too.
  onEquipChanged.Invoke(area);
  return true;
}

void ItemManager::LeaveEquippedItem(int area) {
  if (!ValidArea(area)) return;
  std::size_t a = static_cast<std::size_t>(area);
  // Emptying an already empty area raises no event.
  if (equipped_[a] == kNothing) return;
  equipped_[a] = kNothing;
  equippedIndex_[a] = kNothing;
  onEquipChanged.Invoke(area);
}

int ItemManager::EquippedId(int area) const {
  return ValidArea(area) ? equipped_[static_cast<std::size_t>(area)] : kNothing;
}

const WeaponItem* ItemManager::EquippedWeapon(int area) const {
  if (!ValidArea(area) || !itemListData) return nullptr;
  int index = equippedIndex_[static_cast<std::size_t>(area)];
  if (index < 0) return nullptr;
  return &itemListData->weapons[static_cast<std::size_t>(index)];
}

int ItemManager::AmountOf(int id) const {
  for (const ItemReference& own : items_) {
    if (own.id == id) return own.amount;
  }
  return 0;
}

}  // namespace sc::pkg
