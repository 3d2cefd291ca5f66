/*
 * Gives each Trackable a slot and answers whether a slot and generation pair still names a living
 * one. Construction makes the slot's generation odd and destruction makes it even, so old pairs
 * stop matching.
 */
#include "engine/core/handle.h"

#include <vector>

namespace sc {
namespace {

struct SlotTable {
  std::vector<uint32_t> generations;  // odd = alive
  std::vector<uint32_t> freeSlots;
  uint64_t nextInstanceId = 1;
};

// Built on first use, so Trackables created during static initialisation find it ready.
SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Trackable::Trackable() {
  SlotTable& t = Table();
  if (!t.freeSlots.empty()) {
    slot_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(0);
  }
  // A reused slot goes from 2 to 3, so a Ref holding generation 1 stays empty.
  generation_ = ++t.generations[slot_];  // now odd
  instanceId_ = t.nextInstanceId++;
}

Trackable::~Trackable() {
  SlotTable& t = Table();
  ++t.generations[slot_];  // even: dead
  t.freeSlots.push_back(slot_);
}

bool Trackable::IsAlive(uint32_t slot, uint32_t generation) {
  const SlotTable& t = Table();
  return slot < t.generations.size() && t.generations[slot] == generation;
}

}  // namespace sc
