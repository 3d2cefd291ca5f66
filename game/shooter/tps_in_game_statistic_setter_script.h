// TPS_InGameStatisticSetterScript: a statistics panel. Each time it shows, its three texts
// show the whole numbers stored under the three key names the scene gives it.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class TPS_InGameStatisticSetterScript : public sc::Component {
  SC_COMPONENT(TPS_InGameStatisticSetterScript, sc::Component)

 public:
  sc::Ref<sc::Text> haveCoinTM;
  std::string haveCoinPlayerPrefTag;
  sc::Ref<sc::Text> doKillTM;
  std::string doKillsPlayerPrefTag;
  sc::Ref<sc::Text> doHeadshotsTM;
  std::string doHeadshotsPlayerPrefTag;

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<TPS_InGameStatisticSetterScript>& t) {
    SC_FIELD(t, haveCoinTM);
    SC_FIELD(t, haveCoinPlayerPrefTag);
    SC_FIELD(t, doKillTM);
    SC_FIELD(t, doKillsPlayerPrefTag);
    SC_FIELD(t, doHeadshotsTM);
    SC_FIELD(t, doHeadshotsPlayerPrefTag);
  }
};

}  // namespace sc::game
