// CashCollectible: the chase-car package's pickup as this game extends it, a bundle of cash in
// the gang city. Collected by the gangster or his car, it pays MoneyCollect into the gang-city
// coins ("_score") and shows the new wallet on the coin bar.
#pragma once

#include "packages/chase_car/collectible_item.h"

namespace sc::game {

class CashCollectible : public sc::pkg::CollectibleItem {
  SC_COMPONENT(CashCollectible, sc::pkg::CollectibleItem)

 public:
  int MoneyCollect = 0;

  static void Describe(sc::TypeBuilder<CashCollectible>& t) { SC_FIELD(t, MoneyCollect); }

 protected:
  void OnCollected(sc::SceneObject& collector) override;
};

}  // namespace sc::game
