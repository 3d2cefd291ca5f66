// ShooterMenuScript: the shooter menu's choices. The buttons write the mode and the solo
// level into the persistent MMStatsHolder through this script, never the holder itself: the
// menu's own holder is the copy that destroys itself on a second visit. The environment
// choice is the team deathmatch's and the free for all's arena. The wallet line shows
// the shooter coins ("haveCoins").
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

class ShooterMenuScript : public sc::Component {
  SC_COMPONENT(ShooterMenuScript, sc::Component)

 public:
  sc::Ref<sc::Text> coinsText;
  sc::Ref<sc::Text> choiceText;
  std::vector<std::string> envNames;  // shown for the team-deathmatch environment

  void Start() override;

  void ChooseMode(int mode);
  void ChooseLevel(int level);
  void ChooseEnv(int env);

  static void Describe(sc::TypeBuilder<ShooterMenuScript>& t) {
    SC_FIELD(t, coinsText);
    SC_FIELD(t, choiceText);
    SC_FIELD(t, envNames);
    SC_OP(t, ChooseMode);
    SC_OP(t, ChooseLevel);
    SC_OP(t, ChooseEnv);
  }

 private:
  void ShowChoice();
};

}  // namespace sc::game
