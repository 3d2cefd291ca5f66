#include "game/robot_city/game_over_script.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/robot_city/level_flow.h"
#include "packages/car_physics/car_controller.h"
#include "packages/car_physics/car_wheel.h"

namespace sc::game {

namespace {

// Anything in a car (the car itself included) whose controller's object carries `tag`.
bool IsInCarTagged(const sc::SceneObject& object, std::string_view tag) {
  const auto* car = object.GetComponentInParent<sc::pkg::CarController>();
  return car && car->Object().CompareTag(tag);
}

bool IsWheelOfCarTagged(const sc::SceneObject& object, std::string_view tag) {
  return object.GetComponent<sc::pkg::CarWheel>() && IsInCarTagged(object, tag);
}

}  // namespace

void gameOverScript::OnCollisionEnter(const sc::Collision& collision) {
  if (isAIRace || !collision.object) return;
  FailOnPlayer(*collision.object);
}

void gameOverScript::OnTriggerEnter(sc::Collider& other) {
  const sc::SceneObject& entering = other.Object();
  if (!isAIRace) {
    FailOnPlayer(entering);
    return;
  }
  // The opponent reached the finish first. Its detector volume rides ahead of it and does
  // not count.
  if (entering.Name() != "Detector" && IsInCarTagged(entering, "Target")) Fail();
}

// The robot or the player's car, each checked on its own: a wheel of the player's car on an
// object tagged "Player" fails twice, which shows nothing more than once.
void gameOverScript::FailOnPlayer(const sc::SceneObject& other) {
  if (other.CompareTag("Player")) Fail();
  if (IsWheelOfCarTagged(other, "Player")) Fail();
}

void gameOverScript::OnWheelHit() { Fail(); }

void gameOverScript::Fail() {
  // The manager runs the failure, so it goes on when this obstacle's mission is hidden.
  if (LevelFlow* flow = LevelFlow::Live()) flow->LevelFailedCustom(kFailDelay);
}

}  // namespace sc::game
