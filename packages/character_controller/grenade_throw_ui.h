// The grenade-throw button's count: how many grenades the player carries, shown on the
// button's label. Throwing spends one; a reward adds some.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::pkg {

class GrenadeThrowUI : public Component {
  SC_COMPONENT(GrenadeThrowUI, Component)
 public:
  int grenadeCount = 0;
  int maxGrenades = 99;
  Ref<Text> countText;

  // Adds `count` grenades (up to maxGrenades); a negative count adds nothing.
  void AddGrenade(int count);
  // Spends one grenade; false when none is left.
  bool ThrowGrenade();

  void Start() override { Refresh(); }

  static void Describe(TypeBuilder<GrenadeThrowUI>& t) {
    SC_FIELD(t, grenadeCount);
    SC_FIELD(t, maxGrenades);
    SC_FIELD(t, countText);
    SC_OP(t, AddGrenade);
    SC_OP(t, ThrowGrenade);
  }

 private:
  void Refresh();
};

}  // namespace sc::pkg
