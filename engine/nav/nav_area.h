// Marks an object's colliders, and those of its descendants without a NavArea of their own,
// as input to the navigation mesh: walkable ground, or obstacles that carve it.
#pragma once

#include "engine/core/core.h"

namespace sc {

enum class NavAreaKind { Walkable, Obstacle };

}  // namespace sc

SC_ENUM_NAMES(sc::NavAreaKind, "walkable", "obstacle");

namespace sc {

class NavArea : public Component {
  SC_COMPONENT(NavArea, Component)
 public:
  // Walkable: the colliders' upward faces are ground (steep faces are walls).
  // Obstacle: the colliders' boxes are cut out of the ground, an agent radius wide.
  NavAreaKind kind = NavAreaKind::Walkable;

  static void Describe(TypeBuilder<NavArea>& t) { SC_FIELD(t, kind); }
};

}  // namespace sc
