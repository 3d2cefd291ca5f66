// The minimap: a top-down view centred on a target (the player's body). Each late frame
// its object sits `height` metres above the target looking straight down, turned with the
// target's heading when rotateWithTarget is set. Without a target it holds still. How the
// map is drawn belongs to the front end.
#pragma once

#include "engine/core/core.h"

namespace sc::pkg {

class Minimap : public Component {
  SC_COMPONENT(Minimap, Component)
 public:
  Ref<SceneObject> target;
  float height = 100;  // m above the target
  bool rotateWithTarget = true;

  void SetTarget(SceneObject* newTarget) {
    target = newTarget;
    hadTarget_ = hadTarget_ || newTarget;
  }
  SceneObject* Target() const { return target.Get(); }
  // Whether the map has ever followed something, even a body since destroyed.
  bool HasHadTarget() const { return hadTarget_ || target; }

  void Awake() override { hadTarget_ = static_cast<bool>(target); }
  void LateUpdate() override;

  static void Describe(TypeBuilder<Minimap>& t) {
    SC_FIELD(t, target);
    SC_FIELD(t, height);
    SC_FIELD(t, rotateWithTarget);
    SC_OP(t, SetTarget);
  }

 private:
  bool hadTarget_ = false;
};

void RegisterMinimap(Registry& registry);

}  // namespace sc::pkg
