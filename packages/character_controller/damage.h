// One hit as the character package delivers it: copied for every receiver.
#pragma once

#include <string>

#include "engine/core/core.h"

namespace sc::pkg {

struct Damage {
  int damageValue = 0;      // hit points taken, >= 0
  std::string damageType;   // free text ("melee", "bullet", ...)
  std::string reaction;     // hit-reaction animation name, may be empty
  bool hitReaction = true;  // play a reaction at all
  int reactionId = 0;
  Vec3 hitPosition;           // world
  Ref<SceneObject> sender;    // who dealt it; may be empty
  Ref<SceneObject> receiver;  // filled in on delivery
};

}  // namespace sc::pkg
