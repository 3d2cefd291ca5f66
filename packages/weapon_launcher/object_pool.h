// The weapon package's object pool: copies of one template made once, handed out and taken
// back by hiding them, so that effects and projectiles cost no allocation while playing.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::pkg {

class ObjectPool;

// On every object a pool hands out: knows its pool and goes back to it.
class PooledObject : public Component {
  SC_COMPONENT(PooledObject, Component)
 public:
  Ref<ObjectPool> pool;

  // Hides the object; the pool may hand it out again (enabled anew, so it starts afresh).
  void ReturnToPool();

  static void Describe(TypeBuilder<PooledObject>& t) { SC_OP(t, ReturnToPool); }
};

class ObjectPool : public Component {
  SC_COMPONENT(ObjectPool, Component)
 public:
  Ref<SceneObject> objectTemplate;
  int size = 8;  // copies made on the first frame, >= 0

  // A hidden copy shown at the pose; null when every copy is out.
  SceneObject* Spawn(Vec3 position, Quat rotation);
  int Available() const;

  void Start() override;

  static void Describe(TypeBuilder<ObjectPool>& t) {
    SC_FIELD(t, objectTemplate);
    SC_FIELD(t, size);
  }

 private:
  std::vector<Ref<SceneObject>> copies_;
};

}  // namespace sc::pkg
