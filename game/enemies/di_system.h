// DI_System: the damage indicators on the HUD. Enabled, it answers the two shared hooks: the
// in-sight test (an attacker strictly inside the player's view, in front of the camera) and
// the create call, which refreshes the attacker's live arrow or, for a new attacker, spawns one
// under `holder`. Each arrow leaves the map by its own removal call. Before any system is
// enabled the in-sight hook is empty and the create hook does nothing, and a hit report then
// simply shows nothing.
#pragma once

#include <functional>
#include <map>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "game/enemies/damage_indicator.h"

namespace sc::game {

class DI_System : public sc::Component {
  SC_COMPONENT(DI_System, sc::Component)

 public:
  inline static sc::Event<sc::SceneObject*> CreateIndicator;
  inline static std::function<bool(sc::SceneObject*)> CheckIfObjectInSight;

  sc::Ref<sc::SceneObject> indicatorPrefab;
  sc::Ref<sc::SceneObject> holder;
  sc::Ref<sc::Camera> camera;
  sc::Ref<sc::SceneObject> player;
  std::map<sc::SceneObject*, sc::Ref<DamageIndicator>> Indicators;

  void OnEnable() override;
  void OnDisable() override;

  // The report of a hit on the player by `attacker`: an arrow unless the attacker is in sight.
  static void ReportAttacker(sc::SceneObject* attacker);

  void Create(sc::SceneObject* target);
  bool InSight(sc::SceneObject* t) const;

  static void Describe(sc::TypeBuilder<DI_System>& t) {
    SC_FIELD(t, indicatorPrefab);
    SC_FIELD(t, holder);
    SC_FIELD(t, camera);
    SC_FIELD(t, player);
  }

 private:
  int createToken_ = 0;
  bool ownsSightHook_ = false;
};

}  // namespace sc::game
