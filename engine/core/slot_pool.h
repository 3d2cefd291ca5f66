// Generation-checked slots: the one table behind every id the engine hands out (scene
// objects and components, physics bodies and colliders, tweens).
//
// An id names a slot by index and by the generation the slot had when it was handed out.
// The one rule: a slot's generation is odd while the slot is in use and even while it is
// free, and every Acquire and every Release moves it on by one. So an id is
//   - null when its generation is 0 (a default id; no slot ever has generation 0 in use),
//   - alive while its slot still has its generation,
// and an id whose slot was released stays dead for good, even once the slot is reused
// (a slot would have to be reused 2^31 times for an old id to match again).
//
// `IsNull()` on an id only says whether it was ever set; whether it is alive is a question
// for the table that issued it (`SlotTable::IsAlive`, or the owner's `IsAlive(id)`).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace sc {

// An id of the table of one kind of thing; `Tag` keeps the kinds apart at compile time.
template <class Tag>
struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;

  // Never set (or reset): names no slot at all. Says nothing about being alive.
  bool IsNull() const { return generation == 0; }
  bool operator==(const SlotId&) const = default;
};

// The generations and the free list, without any payload.
class SlotTable {
 public:
  struct Slot {
    uint32_t index;
    uint32_t generation;
  };

  // A free slot (the most recently released first) or a new one, now in use.
  Slot Acquire() {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(generations_.size());
      generations_.push_back(0);
    }
    uint32_t generation = ++generations_[index];
    if (generation == 0) generation = ++generations_[index];  // skip 0 on wrap-around
    ++live_;
    return {index, generation};
  }

  // Frees the slot if (index, generation) is alive; false otherwise (already released, or
  // never handed out), so releasing twice is harmless.
  bool Release(uint32_t index, uint32_t generation) {
    if (!IsAlive(index, generation)) return false;
    ++generations_[index];
    free_.push_back(index);
    --live_;
    return true;
  }

  bool IsAlive(uint32_t index, uint32_t generation) const {
    return index < generations_.size() && generations_[index] == generation && (generation & 1u);
  }
  // Whether slot `index` is in use, whoever holds it.
  bool IsInUse(uint32_t index) const {
    return index < generations_.size() && (generations_[index] & 1u);
  }
  // The generation slot `index` has now (only meaningful while it is in use).
  uint32_t GenerationAt(uint32_t index) const { return generations_[index]; }

  // Slots ever made, in use or free: indices run below this.
  uint32_t Capacity() const { return static_cast<uint32_t>(generations_.size()); }
  int LiveCount() const { return live_; }

 private:
  std::vector<uint32_t> generations_;
  std::vector<uint32_t> free_;
  int live_ = 0;
};

// A SlotTable with a value of T in each slot. Acquire hands out a slot holding a fresh
// T{}; Release only marks the slot free (the value stays until the slot is acquired again),
// so a caller releases what the value holds first. `Storage` is std::vector<T> (values
// contiguous, for loops over every slot) or std::deque<T> (values keep their address while
// new slots are made, for callers that hold a value across an Acquire).
template <class T, class Tag = T, class Storage = std::vector<T>>
class SlotPool {
 public:
  using Id = SlotId<Tag>;

  Id Acquire() {
    SlotTable::Slot s = table_.Acquire();
    if (s.index == values_.size()) {
      values_.emplace_back();
    } else {
      values_[s.index] = T{};
    }
    return {s.index, s.generation};
  }
  bool Release(Id id) { return table_.Release(id.index, id.generation); }

  bool IsAlive(Id id) const { return table_.IsAlive(id.index, id.generation); }
  // The value of a live id, or null.
  T* Find(Id id) { return IsAlive(id) ? &values_[id.index] : nullptr; }
  const T* Find(Id id) const { return IsAlive(id) ? &values_[id.index] : nullptr; }

  // By index, unchecked: for slots the caller knows to be in use (indices it keeps itself).
  T& operator[](uint32_t index) { return values_[index]; }
  const T& operator[](uint32_t index) const { return values_[index]; }
  bool IsInUse(uint32_t index) const { return table_.IsInUse(index); }
  // The id of slot `index` as it is now (only meaningful while it is in use).
  Id IdAt(uint32_t index) const { return {index, table_.GenerationAt(index)}; }

  uint32_t Capacity() const { return table_.Capacity(); }
  int LiveCount() const { return table_.LiveCount(); }

 private:
  SlotTable table_;
  Storage values_;
};

// A pool whose values keep their address for as long as the pool lives.
template <class T, class Tag = T>
using StableSlotPool = SlotPool<T, Tag, std::deque<T>>;

}  // namespace sc
