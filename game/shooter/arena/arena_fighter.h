// ArenaFighter: one member of an arena team, the player or a bot, beside the character
// package's Health. When it dies, the other team scores: the kill goes to the match manager
// and to the scoreboard's stored totals (the player's own kills counted apart). A dead bot
// leaves the field and comes back at one of its spawn points after respawnDelay; the dead
// player leaves the field and the match manager's respawn countdown shows its object again
// (the player's object is the manager's PlayerControls), which brings it back the same way.
//
// A fighter that shoots through the character package's shooter hurts only its foes: it
// tells that shooter which hits to spare.
//
// Kills once the result screen is up or the clock has run out no longer count, on the
// scores or in the stored totals, so the scoreboard always adds up to the score texts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/core.h"
#include "packages/character_controller/health.h"

namespace sc::game {

// None: a fighter of no team, the foe of every other fighter (a free-for-all).
enum class ArenaTeam : std::int32_t { Blue = 0, Red = 1, None = 2 };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::ArenaTeam, "Blue", "Red", "None");

namespace sc::game {

class ArenaFighter : public sc::Component {
  SC_COMPONENT(ArenaFighter, sc::Component)

 public:
  ArenaTeam team = ArenaTeam::Blue;
  bool isPlayer = false;
  std::vector<sc::Ref<sc::SceneObject>> spawnPoints;
  float respawnDelay = 3;    // scaled s, bots only
  bool respawns = true;      // off: a dead bot stays down (the shooter's enemies come in groups)
  float chestHeight = 1.2f;  // m above the feet, where shots leave and land

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool IsAlive() const;
  bool IsFoeOf(const ArenaFighter& other) const {
    return &other != this && (team != other.team || team == ArenaTeam::None);
  }
  Vec3 Chest() const;
  void Respawn();

  static void Describe(sc::TypeBuilder<ArenaFighter>& t) {
    SC_FIELD(t, team);
    SC_FIELD(t, isPlayer);
    SC_FIELD(t, spawnPoints);
    SC_FIELD(t, respawnDelay);
    SC_FIELD(t, respawns);
    SC_FIELD(t, chestHeight);
    SC_OP(t, Respawn);
  }

 private:
  void Died();
  void ReportKill();
  void PlaceAtSpawn();

  sc::Ref<sc::pkg::Health> health_;
  sc::Ref<sc::SceneObject> lastAttacker_;
  int damageToken_ = 0;
  int deadToken_ = 0;
  int nextSpawn_ = 0;
  bool down_ = false;
};

}  // namespace sc::game
