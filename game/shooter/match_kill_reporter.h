// MatchKillReporter: the team-deathmatch and free-for-all machinery's account of deaths.
// Every death among `fighters` goes into the kill feed as killer and victim (the player reads
// as playerName); a kill by the player counts in the match manager's kills, which the results
// pay, shows on killsText, and brings up the points popup, or adds to it while it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/kill_gui_handler.h"
#include "game/shooter/tdm_kill_calc_scipt.h"

namespace sc::game {

class MatchKillReporter : public sc::Component {
  SC_COMPONENT(MatchKillReporter, sc::Component)

 public:
  std::vector<sc::Ref<ArenaFighter>> fighters;
  sc::Ref<ArenaFighter> player;
  std::string playerName = "You";
  sc::Ref<KillGuiHandler> killFeed;
  sc::Ref<TDMKillCalcScipt> pointsPopup;
  sc::Ref<sc::Text> killsText;  // "KILLS " and the player's kills of the match

  void Awake() override;
  void OnDestroy() override;

  static void Describe(sc::TypeBuilder<MatchKillReporter>& t) {
    SC_FIELD(t, fighters);
    SC_FIELD(t, player);
    SC_FIELD(t, playerName);
    SC_FIELD(t, killFeed);
    SC_FIELD(t, pointsPopup);
    SC_FIELD(t, killsText);
  }

 private:
  struct Watch {
    MatchKillReporter* owner = nullptr;
    std::size_t index = 0;
    sc::Ref<sc::pkg::Health> health;
    sc::Ref<sc::SceneObject> lastSender;
    int damageToken = 0;
    int deadToken = 0;
  };

  void Died(std::size_t index);
  const std::string& NameOf(const sc::SceneObject& who) const;

  std::vector<Watch> watches_;
};

}  // namespace sc::game
