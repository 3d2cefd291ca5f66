// SwitchBetweenGuns: the player's two gun sets, one shown at a time. Gattling shows every
// object of GunsGattling and hides GunsContantBeam; ConstantBeam the opposite. One second
// after its first frame it shows the set of its current type (Gattling unless changed), so
// a scene may start with both sets visible.
//
// `Instance` is set on creation and reads as empty once the component is gone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/core.h"

namespace sc::game {

enum class GunsTypeToChange : std::int32_t { Gattling = 0, ConstantBeam = 1 };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::GunsTypeToChange, "Gattling", "ConstantBeam");

namespace sc::game {

class SwitchBetweenGuns : public sc::Component {
  SC_COMPONENT(SwitchBetweenGuns, sc::Component)

 public:
  static constexpr float kFirstSwitchDelay = 1;  // scaled s

  inline static sc::Ref<SwitchBetweenGuns> Instance;

  // Equal lengths: entry j of one set stands in for entry j of the other.
  std::vector<sc::Ref<sc::SceneObject>> GunsGattling;
  std::vector<sc::Ref<sc::SceneObject>> GunsContantBeam;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SwitchGuns();
  // 0 selects Gattling, 1 ConstantBeam; other values are ignored.
  void Change(int c);
  GunsTypeToChange CurrentType() const { return gunsTypeToChange; }

  static void Describe(sc::TypeBuilder<SwitchBetweenGuns>& t) {
    SC_STATIC(t, Instance);
    SC_FIELD(t, GunsGattling);
    SC_FIELD(t, GunsContantBeam);
    SC_OP(t, SwitchGuns);
    SC_OP(t, Change);
  }

 private:
  sc::Routine FirstSwitch();

  GunsTypeToChange gunsTypeToChange = GunsTypeToChange::Gattling;
};

}  // namespace sc::game
