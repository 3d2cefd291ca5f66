// Spawned transformations: an enemy turning into a dog (with its effect), the dragon that
// flies a waypoint path, and the animation-event receivers of the robot's transformations.
#pragma once

#include "engine/core/core.h"
#include "packages/waypoint_mover/waypoint_mover.h"

namespace sc::game {

class TransformEnemyToDog : public sc::Component {
  SC_COMPONENT(TransformEnemyToDog, sc::Component)

 public:
  static constexpr float kEffectLife = 2;  // s

  sc::Ref<sc::SceneObject> transformationPrefab;
  sc::Ref<sc::SceneObject> dogPrefab;

  void SpawnTransformation();
  void SpawnDogPrefab();

  static void Describe(sc::TypeBuilder<TransformEnemyToDog>& t) {
    SC_FIELD(t, transformationPrefab);
    SC_FIELD(t, dogPrefab);
    SC_OP(t, SpawnTransformation);
    SC_OP(t, SpawnDogPrefab);
  }

 private:
  sc::SceneObject* SpawnInPlace(const sc::SceneObject& prefab);
};

class DragonSpawner;

// On a spawned dragon: which spawner made it.
class DeadDragon : public sc::Component {
  SC_COMPONENT(DeadDragon, sc::Component)

 public:
  sc::Ref<DragonSpawner> spawner;

  static void Describe(sc::TypeBuilder<DeadDragon>& t) { SC_FIELD(t, spawner); }
};

class DragonSpawner : public sc::Component {
  SC_COMPONENT(DragonSpawner, sc::Component)

 public:
  sc::Ref<sc::SceneObject> dragonPrefab;

  void Start() override;
  void SpawnDragon();

  static void Describe(sc::TypeBuilder<DragonSpawner>& t) {
    SC_FIELD(t, dragonPrefab);
    SC_OP(t, SpawnDragon);
  }

 private:
  sc::Ref<sc::pkg::PathManager> path_;
};

class AnimationEventHandler : public sc::Component {
  SC_COMPONENT(AnimationEventHandler, sc::Component)

 public:
  sc::Ref<sc::SceneObject> Page;

  void enablePage();

  static void Describe(sc::TypeBuilder<AnimationEventHandler>& t) {
    SC_FIELD(t, Page);
    SC_OP(t, enablePage);
  }
};

// Takes the completion events of the robot's transformation animations; the body switches are
// made by the buttons themselves, so none of them does anything here.
class TransformAnimationHandler : public sc::Component {
  SC_COMPONENT(TransformAnimationHandler, sc::Component)

 public:
  void OnCarTransformComplete() {}
  void OnRobotTransformComplete() {}
  void OnOctopusTransformComplete() {}

  static void Describe(sc::TypeBuilder<TransformAnimationHandler>& t) {
    SC_OP(t, OnCarTransformComplete);
    SC_OP(t, OnRobotTransformComplete);
    SC_OP(t, OnOctopusTransformComplete);
  }
};

}  // namespace sc::game
