// CollectibleItem: the chase-car package's pickup. When an object with one of the collector
// tags enters the item's trigger, the item calls OnCollected (what a game adds: a payment, a
// counter), spawns its pickup effect at its own position and rotation, and is destroyed at the
// end of the frame. An item is collected at most once, even when several colliders of the
// collector enter it in the same frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::pkg {

class CollectibleItem : public Component {
  SC_COMPONENT(CollectibleItem, Component)

 public:
  // Exact tags of the objects that collect the item.
  std::vector<std::string> collectorTags{"Player", "PlayerCar"};
  // Template spawned where the item was; optional.
  Ref<SceneObject> pickupEffect;

  void OnTriggerEnter(Collider& other) override;

  bool IsCollected() const { return collected_; }

  static void Describe(TypeBuilder<CollectibleItem>& t) {
    SC_FIELD(t, collectorTags);
    SC_FIELD(t, pickupEffect);
  }

 protected:
  // Runs once, before the effect spawns; `collector` is the object that entered.
  virtual void OnCollected(SceneObject& /*collector*/) {}

 private:
  bool IsCollector(const SceneObject& object) const;

  bool collected_ = false;
};

}  // namespace sc::pkg
