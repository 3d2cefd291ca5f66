// A prize wheel of pieces, each with an amount and a weight (its odds against the others).
// Spin() picks a piece by weight at once, then turns the wheel for `spinDuration` seconds
// (game time), slowing to a stop on that piece, and reports it to `onSpinEnd`.
//
// While it turns, `angle` (degrees, clockwise, the pointer at the top) and `currentIndex`
// (the piece under the pointer) follow the wheel; of `pieceHighlights`, one object per piece,
// only the one under the pointer is shown. Pieces of weight 0 or less never come up; a wheel
// without a piece that can come up does not spin. A spin asked for while one runs is ignored.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc::pkg {

class PickerWheel : public Component {
  SC_COMPONENT(PickerWheel, Component)
 public:
  std::vector<std::string> pieceLabels;
  std::vector<int> pieceAmounts;
  std::vector<float> pieceWeights;
  std::vector<Ref<SceneObject>> pieceHighlights;
  float spinDuration = 4;  // s
  int fullTurns = 4;       // whole turns before the wheel settles

  float angle = 0;
  int currentIndex = 0;
  int chosenIndex = -1;  // the last piece a spin stopped on, -1 before any
  bool spinning = false;

  // Called with the chosen piece's amount when a spin stops. Set it once, at set-up.
  std::function<void(int amount)> onSpinEnd;

  // True when a spin started.
  bool Spin();
  int PieceCount() const { return static_cast<int>(pieceAmounts.size()); }
  int ChosenAmount() const;

  void Update() override;

  static void Describe(TypeBuilder<PickerWheel>& t) {
    SC_FIELD(t, pieceLabels);
    SC_FIELD(t, pieceAmounts);
    SC_FIELD(t, pieceWeights);
    SC_FIELD(t, pieceHighlights);
    SC_FIELD(t, spinDuration).Range(0, 30);
    SC_FIELD(t, fullTurns);
    SC_FIELD(t, angle);
    SC_FIELD(t, currentIndex);
    SC_FIELD(t, chosenIndex);
    SC_FIELD(t, spinning);
    SC_OP(t, Spin);
  }

 private:
  int PickByWeight();
  void Show(float degrees);

  int target_ = -1;
  float elapsed_ = 0;
  float startAngle_ = 0;
  float endAngle_ = 0;
};

// PickerWheel.
void RegisterPickerWheel(Registry& registry);

}  // namespace sc::pkg
