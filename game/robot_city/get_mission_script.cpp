/*
 * Routes what the player's body touches to the live level flow. Triggers are sorted by object name
 * or tag into coins, checkpoints and goals, with the current level number choosing how coins count
 * and how a goal finishes. Collisions with enemies take a separate path that needs no level flow
 * and is limited by a cooldown flag.
 */
#include "game/robot_city/get_mission_script.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/platform/device.h"
#include "game/common/shown.h"
#include "game/menus/main_menu_manager.h"
#include "game/robot_city/abilities/jet_custom_control.h"
#include "game/robot_city/level_flow.h"
#include "game/robot_city/level_manager.h"
#include "game/robot_city/player_bodies.h"

namespace sc::game {

namespace {

constexpr float kCompletionWait = 2;  // s
constexpr int kCoinLevel = 2;

}  // namespace

void GetMissionScript::OnTriggerEnter(sc::Collider& other) {
  LevelFlow* m = LevelFlow::Live();
  if (!m) return;
  sc::SceneObject& touched = other.Object();
  if (touched.Name() == "coinpickup") {
    PickCoin(*m, touched);
  } else if (touched.Name() == "Level1CP") {
    m->CheckPointCleared();
    // The trigger sits two levels down in the checkpoint's own object.
    sc::SceneObject* parent = touched.Parent();
    if (sc::SceneObject* checkpoint = parent ? parent->Parent() : nullptr) {
      GetWorld().Destroy(checkpoint);
    }
  }
  // Tested apart from the names above, so the tag counts whatever the object is called.
  if (touched.CompareTag("poleparticle")) ReachGoal(*m, touched);
}

void GetMissionScript::PickCoin(LevelFlow& m, sc::SceneObject& coin) {
  if (MainMenuManager::LevelNum == kCoinLevel) {
    m.coinPickedLevel();
  } else {
    m.coinPicked();
  }
  // The effect takes its place and rotation from the coin, so it is spawned before the coin is
  // destroyed.
  if (m.CoinParticle) GetWorld().Instantiate(*m.CoinParticle, coin.Position(), coin.Rotation());
  GetWorld().Destroy(&coin);
}

void GetMissionScript::ReachGoal(LevelFlow& m, sc::SceneObject& marker) {
  switch (MainMenuManager::LevelNum) {
    case 7:
      // Reaching the marker doesn't complete this level directly; the outcome is left to
      // checkspeed, and the marker stays active.
      m.checkspeed();
      break;
    case 3:
    case 8:
      m.LevelCompletedCustom(kCompletionWait);
      marker.SetActive(false);
      break;
    case 5: {
      if (PlayerBodies* bodies = PlayerBodies::Live()) bodies->fadeIN();
      sc::SceneObject* parent = marker.Parent();
      // The list of objects to hide belongs to the LevelManager on the marker's direct parent;
      // without one, the level still completes.
      if (const auto* level = parent ? parent->GetComponent<LevelManager>() : nullptr) {
        SetShownAll(level->objstoDisable, false);
      }
      m.LevelCompletedCustom(kCompletionWait);
      break;
    }
    case 6:
      m.LevelCompletedCustom(kCompletionWait);
      StopJetOnThisBody();
      marker.SetActive(false);
      break;
    default:
      break;
  }
}

void GetMissionScript::StopJetOnThisBody() {
  if (auto* jet = Object().GetComponent<JetCustomControl>()) jet->stop();
}

void GetMissionScript::OnCollisionEnter(const sc::Collision& collision) {
  // One flag serves all enemies: after a hit, touching a second enemy within 2 s neither vibrates
  // nor deals damage.
  if (waitforsometime || !collision.object || !collision.object->CompareTag("Enemy")) return;
  if (auto* device = GetWorld().GetService<sc::Device>()) device->Vibrate();
  collision.object->SendMessage("ApplyDamage", kEnemyContactDamage);
  // Set before the routine starts, so the cooldown already holds for another contact in the same
  // frame.
  waitforsometime = true;
  StartRoutine(Cooldown());
}

sc::Routine GetMissionScript::Cooldown() {
  // Waits out the cooldown; the next contact that begins after it can deal damage again.
  co_await sc::WaitForSeconds(kContactCooldown);
  EndCooldown();
}

}  // namespace sc::game
