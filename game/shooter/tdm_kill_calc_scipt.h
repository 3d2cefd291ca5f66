// TDMKillCalcScipt: the team-deathmatch points popup. Shown, it reads defaultAmount + "+" and
// hides itself 1.5 s later; each further kill while it shows adds 50 and holds it 1.5 s more.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class TDMKillCalcScipt : public sc::Component {
  SC_COMPONENT(TDMKillCalcScipt, sc::Component)

 public:
  int defaultAmount = 50;
  sc::Ref<sc::Text> damagePointTM;

  void OnEnable() override;
  void OnDisable() override;

  void InCreaseDamagepoint();
  void AutoDisableText();

  static void Describe(sc::TypeBuilder<TDMKillCalcScipt>& t) {
    SC_FIELD(t, defaultAmount);
    SC_FIELD(t, damagePointTM);
    SC_OP(t, InCreaseDamagepoint);
    SC_OP(t, AutoDisableText);
  }

 private:
  void ShowPoints();

  int gainPoints_ = 0;
};

}  // namespace sc::game
