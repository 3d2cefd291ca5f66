/*
 * Keeps a running total for the popup and redraws the text after each change, with a pending
 * AutoDisableText call that hides the object.
 */
#include "game/shooter/tdm_kill_calc_scipt.h"

#include "engine/core/format.h"

namespace sc::game {

void TDMKillCalcScipt::OnEnable() {
  gainPoints_ = defaultAmount;
  ShowPoints();
  Invoke("AutoDisableText", 1.5f);
}

// A start amount set from outside lasts for one showing.
void TDMKillCalcScipt::OnDisable() { defaultAmount = 50; }

void TDMKillCalcScipt::InCreaseDamagepoint() {
  // Without the cancel, the hide armed earlier would still fire and cut the renewed wait short.
  CancelInvoke("AutoDisableText");
  gainPoints_ += 50;
  ShowPoints();
  Invoke("AutoDisableText", 1.5f);
}

void TDMKillCalcScipt::AutoDisableText() { Object().SetActive(false); }

void TDMKillCalcScipt::ShowPoints() {
  if (damagePointTM) damagePointTM->SetText(sc::FormatInt(gainPoints_) + "+");
}

}  // namespace sc::game
