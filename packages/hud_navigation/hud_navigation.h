// HUD navigation markers: a system that knows the player (the body the markers measure
// from) and elements that mark places. Each frame the system works out, for every live
// element, its distance to the player and whether it lies within the element's range; the
// front end draws the markers from those.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::pkg {

class HudNavigationElement : public Component {
  SC_COMPONENT(HudNavigationElement, Component)
 public:
  // Markers farther than this from the player are hidden (m; 0 = always shown).
  float showRange = 0;
  // The marker's on-screen indicator object (game code may hang extra UI on it).
  Ref<SceneObject> indicator;

  float DistanceToPlayer() const { return distance_; }
  bool IsInRange() const { return inRange_; }

  // An element created after the system started (a spawned mission marker) joins it here.
  void Awake() override;

  static void Describe(TypeBuilder<HudNavigationElement>& t) {
    SC_FIELD(t, showRange);
    SC_FIELD(t, indicator);
  }

 private:
  friend class HudNavigationSystem;
  float distance_ = 0;
  bool inRange_ = false;
};

class HudNavigationSystem : public Component {
  SC_COMPONENT(HudNavigationSystem, Component)
 public:
  Ref<SceneObject> playerController;
  Ref<SceneObject> playerCamera;

  void SetPlayerController(SceneObject* player) {
    playerController = player;
    hadPlayer_ = hadPlayer_ || player;
  }
  SceneObject* PlayerController() const { return playerController.Get(); }
  // Whether the markers have ever measured from a player, even one since destroyed.
  bool HasHadPlayer() const { return hadPlayer_ || playerController; }

  void Awake() override { hadPlayer_ = static_cast<bool>(playerController); }
  // Elements add themselves through the system (no per-frame lookups).
  void AddElement(HudNavigationElement* element);
  void RemoveElement(HudNavigationElement* element);

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<HudNavigationSystem>& t) {
    SC_FIELD(t, playerController);
    SC_FIELD(t, playerCamera);
    SC_OP(t, SetPlayerController);
  }

 private:
  std::vector<Ref<HudNavigationElement>> elements_;
  bool hadPlayer_ = false;
};

void RegisterHudNavigation(Registry& registry);

}  // namespace sc::pkg
