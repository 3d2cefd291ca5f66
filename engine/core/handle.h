// Generation-checked references to engine-owned things (scene objects and components).
//
// Every Trackable takes a slot in one process-wide SlotTable (slot_pool.h) when it is
// created; the slot's generation moves on when it is destroyed, so a Ref that still points
// at it reads as empty from then on. Refs are cheap to copy and never own what they point at.
#pragma once

#include <cstdint>
#include <type_traits>

namespace sc {

class Trackable {
 public:
  Trackable();
  virtual ~Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }
  // A unique, never reused id (for ordering and hashing).
  uint64_t InstanceId() const { return instanceId_; }

  static bool IsAlive(uint32_t slot, uint32_t generation);

 private:
  uint32_t slot_;
  uint32_t generation_;
  uint64_t instanceId_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.Get());
  }

  void Reset(T* p = nullptr) {
    ptr_ = p;
    if (p) {
      slot_ = p->Slot();
      generation_ = p->Generation();
    }
  }

  // Null once the target is destroyed.
  T* Get() const { return (ptr_ && Trackable::IsAlive(slot_, generation_)) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  // The pointer as set, even when dead; only for identity (never dereference it).
  T* RawForIdentity() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace sc
