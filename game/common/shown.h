// Showing or hiding objects that a scene may leave unset.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

// Null entries are skipped.
inline void SetShown(const sc::Ref<sc::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetShownAll(const std::vector<sc::Ref<sc::SceneObject>>& objects, bool shown) {
  for (const sc::Ref<sc::SceneObject>& o : objects) SetShown(o, shown);
}

}  // namespace sc::game
