/*
 * Translates an item reference to and from a positional list of scene values, so Type, Get and Set
 * must keep the same slot order.
 */
#include "packages/character_controller/item_reference.h"

namespace sc {

FieldType FieldCodec<pkg::ItemReference>::Type() {
  return FieldType::MakeRecord({{"id", FieldKind::Int},
                                {"amount", FieldKind::Int, true},
                                {"autoEquip", FieldKind::Bool, true},
                                {"indexArea", FieldKind::Int, true}});
}

Value FieldCodec<pkg::ItemReference>::Get(const pkg::ItemReference& r) {
  return Value(ValueList{Value(r.id), Value(r.amount), Value(r.autoEquip), Value(r.indexArea)});
}

bool FieldCodec<pkg::ItemReference>::Set(pkg::ItemReference& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->empty() || list->size() > 4) return false;
  // Parsing fills a default-built local, so slots left out or None keep amount 1, no auto-equip
  // and area 0, and a refused list leaves dst as it was.
  pkg::ItemReference r;
  if (!(*list)[0].ToInt(r.id)) return false;
  auto slot = [&](size_t i) -> const Value* {
    return i < list->size() && !(*list)[i].IsNone() ? &(*list)[i] : nullptr;
  };
  bool ok = true;
  if (const Value* x = slot(1)) ok &= x->ToInt(r.amount);
  if (const Value* x = slot(2)) ok &= x->ToBool(r.autoEquip);
  if (const Value* x = slot(3)) ok &= x->ToInt(r.indexArea);
  // An explicit amount of 0 fails the whole read.
  if (!ok || r.amount < 1) return false;
  dst = r;
  return true;
}

}  // namespace sc
