// Helpers that show or hide other objects when their own object is created, shown or hidden,
// or that change their own object's place in the hierarchy when shown.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

// On every enable, leaves its parent and keeps its place in the world.
class DestroyParent : public sc::Component {
  SC_COMPONENT(DestroyParent, sc::Component)

 public:
  void OnEnable() override;

  static void Describe(sc::TypeBuilder<DestroyParent>&) {}
};

// On creation, shows `game`.
class EnableMe : public sc::Component {
  SC_COMPONENT(EnableMe, sc::Component)

 public:
  sc::Ref<sc::SceneObject> game;

  void Awake() override;

  static void Describe(sc::TypeBuilder<EnableMe>& t) { SC_FIELD(t, game); }
};

// On creation, shows `Game`.
class StartGame : public sc::Component {
  SC_COMPONENT(StartGame, sc::Component)

 public:
  sc::Ref<sc::SceneObject> Game;

  void Awake() override;

  static void Describe(sc::TypeBuilder<StartGame>& t) { SC_FIELD(t, Game); }
};

// On enable shows every `ObjectToOn` and hides every `ObjectToOff`; on disable the reverse.
class ObjectOnOffSc : public sc::Component {
  SC_COMPONENT(ObjectOnOffSc, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> ObjectToOn;
  std::vector<sc::Ref<sc::SceneObject>> ObjectToOff;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<ObjectOnOffSc>& t) {
    SC_FIELD(t, ObjectToOn);
    SC_FIELD(t, ObjectToOff);
  }
};

// On enable shows `ObjectiveActiveDeactive` and hides `OnEnableDeactive`; on disable the
// reverse.
class EnableDisableScript : public sc::Component {
  SC_COMPONENT(EnableDisableScript, sc::Component)

 public:
  std::vector<sc::Ref<sc::SceneObject>> ObjectiveActiveDeactive;
  std::vector<sc::Ref<sc::SceneObject>> OnEnableDeactive;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<EnableDisableScript>& t) {
    SC_FIELD(t, ObjectiveActiveDeactive);
    SC_FIELD(t, OnEnableDeactive);
  }
};

}  // namespace sc::game
