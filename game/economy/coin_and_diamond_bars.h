// CoinAndDiamondBars: the gang city's coin and diamond counters ("_score", "_diamond"), written
// when the scene starts and afterwards by the pickups that change them.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class CoinAndDiamondBars : public sc::Component {
  SC_COMPONENT(CoinAndDiamondBars, sc::Component)

 public:
  inline static sc::Ref<CoinAndDiamondBars> instance;
  sc::Ref<sc::Text> coinText;
  sc::Ref<sc::Text> diamondText;

  void Start() override;

  static void Describe(sc::TypeBuilder<CoinAndDiamondBars>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, coinText);
    SC_FIELD(t, diamondText);
  }
};

}  // namespace sc::game
