// SingeltonBase<T>: a component base that keeps one persistent instance of T and makes one
// on demand.
//
//   class DataHandler : public SingeltonBase<DataHandler> { ... };
//   DataHandler* handler = SingeltonBase<DataHandler>::Instance(GetWorld());
//
// On creation (Awake) the object is marked to persist across scene loads; if an instance
// already lives, this copy destroys its own object (at the end of the frame) and stops;
// otherwise it becomes the instance. A T that overrides Awake calls BecomeInstance() first
// and returns at once when it answers false.
//
// `_instance` is a static Ref per T, so it is process-wide and reads as empty once the
// instance is destroyed (a World going away destroys it). One World at a time uses a given
// singleton type: while an instance lives in one World, a copy created in another destroys
// itself. Creation on demand needs the World to create in, so Instance takes it explicitly;
// components pass GetWorld().
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

template <class T>
class SingeltonBase : public sc::Component {
  SC_COMPONENT(SingeltonBase, sc::Component)

 public:
  // The live instance. Without one, the first active T in the World's loaded scenes that
  // is not being destroyed becomes it; without that, a new root object named after T gets a
  // T (the engine has no editor hierarchy and never writes scenes back, so "hidden and
  // unsaved" needs no flag: the object exists only because code made it). Never null
  // unless T's Awake skips BecomeInstance. Searches by type when there is no instance: not
  // for per-frame use.
  static T* Instance(sc::World& world);

  // The live instance or null; never creates one.
  static T* ExistingInstance() { return _instance.Get(); }

  void Awake() override { BecomeInstance(); }

 protected:
  SingeltonBase() = default;

  // The creation step. False when another instance lives and this object is going away.
  bool BecomeInstance();
  bool IsInstance() const { return _instance.Get() == this; }

 private:
  inline static sc::Ref<T> _instance;
};

template <class T>
T* SingeltonBase<T>::Instance(sc::World& world) {
  if (T* live = _instance.Get()) return live;
  std::vector<T*> found;
  world.FindAllOfType(found);
  for (T* candidate : found) {
    if (!candidate->IsDestroyPending()) {
      _instance = candidate;
      return candidate;
    }
  }
  sc::SceneObject& holder = world.CreateObject(T::kTypeName);
  holder.AddComponent<T>();  // its Awake makes it the instance
  return _instance.Get();
}

template <class T>
bool SingeltonBase<T>::BecomeInstance() {
  GetWorld().MarkPersistent(Object());
  T* live = _instance.Get();
  if (live && live != this) {
    GetWorld().Destroy(&Object());
    return false;
  }
  _instance = static_cast<T*>(this);
  return true;
}

}  // namespace sc::game
