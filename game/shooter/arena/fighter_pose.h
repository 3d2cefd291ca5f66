// FighterPose: the soldier figure of an arena fighter, driven by the fight. It sits on the
// figure (the PoseRig's object, a child of the fighter) and takes the rest from the fighter:
//   - the guns of the fighter's ArenaBot or ArenaPlayerShooter ride in the figure's hand, and
//     so does the gun of a character-package ShooterCharacter (the object of its tracer);
//   - the figure turns and raises the gun towards what the fighter aims at: the target of its
//     ArenaBot or AIShooter, the player's view, or for a moment the line of the last shot;
//     with nothing to aim at it carries the gun low;
//   - every shot kicks the arms and every hit on the fighter's Health flinches the figure.
// The fighter leaves the field the moment it dies, figure and all; so that the death shows,
// each soldier keeps a copy of its figure (made once, when the scene loads) that falls where
// the fighter fell and lies there for `corpseTime` seconds.
// The figure's `teamParts` take the tint of the fighter's own renderer (which the scene keeps
// switched off as the fighter's colour), so every fighter wears its team's colour.
// It only poses the figure: no shot, aim or movement of the fighter depends on it.
#pragma once

#include <vector>

#include "engine/anim/pose_rig.h"
#include "engine/core/core.h"
#include "engine/render/renderer.h"
#include "game/shooter/arena/arena_bot.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/arena/arena_gun.h"
#include "game/shooter/arena/arena_player_shooter.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/character_controller/health.h"
#include "packages/character_controller/shooter_character.h"

namespace sc::game {

class FighterPose : public sc::Component {
  SC_COMPONENT(FighterPose, sc::Component)

 public:
  std::vector<sc::Ref<sc::Renderer>> teamParts;
  float turnRate = 540;   // degrees per second the figure turns towards the aim
  float shotHold = 0.6f;  // s the figure keeps to the line of its last shot
  float corpseTime = 4;   // s a fallen soldier lies before it vanishes

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<FighterPose>& t) {
    SC_FIELD(t, teamParts);
    SC_FIELD(t, turnRate);
    SC_FIELD(t, shotHold);
    SC_FIELD(t, corpseTime);
  }

 private:
  void Paint();
  void PrepareCorpse();
  void LieDown();
  void Vanish(float dt);
  void TakeGuns(const std::vector<sc::Ref<ArenaGun>>& guns);
  void TakeShooter();
  void Fired(Vec3 direction);
  // Where the fighter aims now, in world space; false when at nothing.
  bool AimDirection(Vec3& out) const;
  void TurnTowards(Vec3 aim, float dt);

  struct Subscription {
    sc::Ref<ArenaGun> gun;
    int token = 0;
  };

  sc::Ref<sc::PoseRig> rig_;
  sc::Ref<ArenaFighter> fighter_;
  sc::Ref<ArenaBot> bot_;
  sc::Ref<ArenaPlayerShooter> shooter_;
  sc::Ref<sc::pkg::Health> health_;
  sc::Ref<sc::pkg::ShooterCharacter> character_;
  sc::Ref<sc::pkg::AIShooter> ai_;
  std::vector<Subscription> guns_;
  int firedToken_ = 0;
  int hurtToken_ = 0;
  int deadToken_ = 0;
  sc::Ref<sc::SceneObject> corpse_;  // this figure's fallen copy
  bool isCorpse_ = false;            // this is such a copy
  float corpseLeft_ = 0;
  Vec3 lastShot_;
  float sinceShot_ = 1e9f;
  float yaw_ = 0;  // degrees the figure is turned from the fighter's own heading
};

}  // namespace sc::game
