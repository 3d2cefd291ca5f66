/*
 * Start fills the pool with hidden copies, and from then on a copy's active flag is the record of
 * whether it is free: Spawn sets it and ReturnToPool clears it.
 */
#include "packages/weapon_launcher/object_pool.h"

namespace sc::pkg {

void PooledObject::ReturnToPool() { Object().SetActive(false); }

void ObjectPool::Start() {
  SceneObject* source = objectTemplate.Get();
  if (!source) return;
  copies_.reserve(static_cast<size_t>(size > 0 ? size : 0));
  for (int i = 0; i < size; ++i) {
    SceneObject& copy = GetWorld().Instantiate(*source);
    copy.SetActive(false);
    PooledObject* pooled = copy.GetComponent<PooledObject>();
    if (!pooled) pooled = copy.AddComponent<PooledObject>();
    pooled->pool = this;
    copies_.emplace_back(&copy);
  }
}

SceneObject* ObjectPool::Spawn(Vec3 position, Quat rotation) {
  for (const Ref<SceneObject>& ref : copies_) {
    SceneObject* copy = ref.Get();
    // A copy destroyed meanwhile is skipped and not replaced, so the pool shrinks by one.
    if (!copy || copy->ActiveSelf()) continue;
    // The pose is set first, so whatever runs on activation already sees the new place.
    copy->SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy;
  }
  return nullptr;
}

int ObjectPool::Available() const {
  int n = 0;
  for (const Ref<SceneObject>& ref : copies_) n += ref && !ref->ActiveSelf() ? 1 : 0;
  return n;
}

}  // namespace sc::pkg
