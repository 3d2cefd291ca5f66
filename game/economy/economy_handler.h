// EconomyHandler: the standalone coin panel over the float wallet "TotalCoins". It pays 100
// coins 2 s after it is created, and refuses a spend that would take the wallet below 0.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class EconomyHandler : public sc::Component {
  SC_COMPONENT(EconomyHandler, sc::Component)

 public:
  static constexpr float kWelcomeCoins = 100;

  inline static sc::Ref<EconomyHandler> instance;
  sc::Ref<sc::Text> totalCoins;
  float Coins = 0;  // the last amount added
  // Shown when a spend is refused.
  sc::Ref<sc::SceneObject> WarningPanel;

  void OnEnable() override;
  void Awake() override;

  void AddCoins(float ToBeAdded);
  bool RemoveCoins(float ToBeRemoved);
  void Cross();
  void WatchVideo();
  void Reward();
  void ad();

  static void Describe(sc::TypeBuilder<EconomyHandler>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, totalCoins);
    SC_FIELD(t, Coins);
    SC_FIELD(t, WarningPanel);
    SC_OP(t, AddCoins);
    t.Op("RemoveCoins", &EconomyHandler::SpendCoins);
    SC_OP(t, Cross);
    SC_OP(t, WatchVideo);
    SC_OP(t, Reward);
    SC_OP(t, ad);
  }

 private:
  // RemoveCoins for buttons, which take no answer back.
  void SpendCoins(float ToBeRemoved) { RemoveCoins(ToBeRemoved); }
  void ShowTotal();
};

}  // namespace sc::game
