// The drift score on the car HUD, a part of MainManager. Every frame of a drift adds a point;
// each hundred turns into one step of the multiplier, whose text pops up. Display only:
// nothing here pays or is stored.
#pragma once

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::game {

class MainManager;

class DriftScore {
  SC_PART(DriftScore)

 public:
  explicit DriftScore(MainManager& owner) : m_(owner) {}

  sc::Ref<sc::SceneObject> DriftParentObj;
  sc::Ref<sc::Text> drifting_text;
  sc::Ref<sc::Image> driftFillBar;
  sc::Ref<sc::Text> driftCountText;
  int points = 0;      // towards the next hundred
  int driftCount = 0;  // completed hundreds
  bool isCheckingPoints = false;
  bool isScaling = false;

  // The play scene's drift score; null while no MainManager lives.
  static sc::PartRef<DriftScore> Live();

  void AddDriftingPoints();
  void UpdateDriftingText(int points);
  void UpdateFillBar(int points);
  void CheckAndIncrementDriftCount();
  sc::Routine IncrementDriftCountCoroutine();
  sc::Routine ScalePopUp(sc::SceneObject* target);

  static void Describe(sc::TypeBuilder<DriftScore>& t);

 private:
  MainManager& m_;
};

}  // namespace sc::game
