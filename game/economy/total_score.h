// TotalScore: a coin and diamond counter of the gang-city wallets that follows them every
// frame. It reads the two keys straight from the store and rewrites a text only when its
// value changed, so a frame costs two map reads and no allocation.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc {
class PreferenceStore;
}

namespace sc::game {

class TotalScore : public sc::Component {
  SC_COMPONENT(TotalScore, sc::Component)

 public:
  inline static sc::Ref<TotalScore> instance;
  sc::Ref<sc::Text> CashText;  // optional: without it the counter stays as it is
  sc::Ref<sc::Text> DiamondText;

  void Start() override;
  void Update() override;

  // Writes "_score" into CashText.
  void updateCash();

  static void Describe(sc::TypeBuilder<TotalScore>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, CashText);
    SC_FIELD(t, DiamondText);
    SC_OP(t, updateCash);
  }

 private:
  sc::PreferenceStore* store_ = nullptr;
  int shownCash_ = 0;
  int shownDiamonds_ = 0;
  bool shown_ = false;
};

}  // namespace sc::game
