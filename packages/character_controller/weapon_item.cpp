/*
 * Converts guns to and from positional scene values and refuses those with unusable figures. Type,
 * Get and Set share one slot order, so a new figure must take the same place in all three. Set
 * builds a gun from defaults, overlays the slots given, and has Sound check the result before dst
 * changes.
 */
#include "packages/character_controller/weapon_item.h"

#include <cmath>

namespace sc {

FieldType FieldCodec<pkg::WeaponItem>::Type() {
  return FieldType::MakeRecord({{"id", FieldKind::Int},
                                {"name", FieldKind::String},
                                {"damage", FieldKind::Int, true},
                                {"fireInterval", FieldKind::Float, true},
                                {"magazine", FieldKind::Int, true},
                                {"reloadTime", FieldKind::Float, true},
                                {"spread", FieldKind::Float, true},
                                {"range", FieldKind::Float, true},
                                {"pellets", FieldKind::Int, true}});
}

Value FieldCodec<pkg::WeaponItem>::Get(const pkg::WeaponItem& w) {
  return Value(ValueList{Value(w.id), Value(w.name), Value(w.damage), Value(w.fireInterval),
                         Value(w.magazine), Value(w.reloadTime), Value(w.spread), Value(w.range),
                         Value(w.pellets)});
}

namespace {

// Figures that would stall or break the gun (no interval, an empty magazine) are refused
// rather than clamped, so a typo in the item list shows up at load.
bool Sound(const pkg::WeaponItem& w) {
  // Needed beside the lower bounds because infinity passes a test such as > 0; NaN fails those
  // comparisons anyway.
  auto finite = [](float f) { return std::isfinite(f); };
  return w.damage >= 0 && finite(w.fireInterval) && w.fireInterval > 0 && w.magazine >= 1 &&
         finite(w.reloadTime) && w.reloadTime >= 0 && finite(w.spread) && w.spread >= 0 &&
         finite(w.range) && w.range > 0 && w.pellets >= 1;
}

}  // namespace

bool FieldCodec<pkg::WeaponItem>::Set(pkg::WeaponItem& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  // Id and name are required, the seven figures after them optional.
  if (!list || list->size() < 2 || list->size() > 9) return false;
  pkg::WeaponItem w;
  const std::string* name = (*list)[1].As<std::string>();
  if (!name || !(*list)[0].ToInt(w.id)) return false;
  w.name = *name;
  auto slot = [&](size_t i) -> const Value* {
    // A None slot counts as left out: 3, "SMG", None, 0.08 keeps the default damage of 10 and sets
    // the interval to 0.08.
    return i < list->size() && !(*list)[i].IsNone() ? &(*list)[i] : nullptr;
  };
  bool ok = true;
  if (const Value* x = slot(2)) ok &= x->ToInt(w.damage);
  if (const Value* x = slot(3)) ok &= x->ToFloat(w.fireInterval);
  if (const Value* x = slot(4)) ok &= x->ToInt(w.magazine);
  if (const Value* x = slot(5)) ok &= x->ToFloat(w.reloadTime);
  if (const Value* x = slot(6)) ok &= x->ToFloat(w.spread);
  if (const Value* x = slot(7)) ok &= x->ToFloat(w.range);
  if (const Value* x = slot(8)) ok &= x->ToInt(w.pellets);
  // The check covers the complete gun, defaults included; a fireInterval of 0 converts well but is
  // refused here.
  if (!ok || !Sound(w)) return false;
  dst = std::move(w);
  return true;
}

}  // namespace sc
