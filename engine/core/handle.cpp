/*
 * Backs each Trackable with a slot and generation pair, taken at construction, released at
 * destruction and checked by IsAlive.
 */
#include "engine/core/handle.h"

#include "engine/core/slot_pool.h"

namespace sc {
namespace {

struct TrackableTable {
  SlotTable slots;
  // Counts up from 1, so no object gets id 0.
  uint64_t nextInstanceId = 1;
};

TrackableTable& Table() {
  // Built on first use, so even a Trackable created during static initialization finds it ready.
  static TrackableTable table;
  return table;
}

}  // namespace

Trackable::Trackable() {
  TrackableTable& t = Table();
  SlotTable::Slot s = t.slots.Acquire();
  slot_ = s.index;
  generation_ = s.generation;
  instanceId_ = t.nextInstanceId++;
}

Trackable::~Trackable() { Table().slots.Release(slot_, generation_); }

bool Trackable::IsAlive(uint32_t slot, uint32_t generation) {
  return Table().slots.IsAlive(slot, generation);
}

}  // namespace sc
