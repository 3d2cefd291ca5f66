/*
 * Decides the winning piece before the wheel moves, then plays out a turn that ends on it. Spin
 * draws the piece and fixes the start and end angles; Update advances the time and passes each
 * angle to Show, which derives the piece under the pointer and the highlights. chosenIndex changes
 * when the turn ends, so during a spin it still holds the previous result.
 */
#include "packages/picker_wheel/picker_wheel.h"

#include <cmath>

#include "engine/core/type_info.h"

namespace sc::pkg {

namespace {

// Fast at first, settling gently: the wheel's share of its travel at a share of its time.
float EaseOut(float t) {
  float u = 1 - Clamp01(t);
  return 1 - u * u * u;
}

}  // namespace

int PickerWheel::ChosenAmount() const {
  return chosenIndex >= 0 && chosenIndex < PieceCount() ? pieceAmounts[chosenIndex] : 0;
}

int PickerWheel::PickByWeight() {
  float total = 0;
  for (int i = 0; i < PieceCount(); ++i) {
    if (i < static_cast<int>(pieceWeights.size()) && pieceWeights[i] > 0) total += pieceWeights[i];
  }
  // An infinite total would make the draw meaningless, so it is refused like a wheel with no
  // positive weight.
  if (!(total > 0) || !std::isfinite(total)) return -1;
  float r = GetWorld().Rng().Value() * total;
  int last = -1;
  for (int i = 0; i < PieceCount(); ++i) {
    if (i >= static_cast<int>(pieceWeights.size()) || !(pieceWeights[i] > 0)) continue;
    last = i;
    // With weights 1, 0, 3 and r = 2.5, piece 0 takes off 1, piece 1 is skipped, and 1.5 < 3 gives
    // piece 2.
    if (r < pieceWeights[i]) return i;
    r -= pieceWeights[i];
  }
  return last;  // rounding left r at the very top
}

bool PickerWheel::Spin() {
  if (spinning) return false;
  int pick = PickByWeight();
  if (pick < 0) return false;
  target_ = pick;
  spinning = true;
  elapsed_ = 0;
  float slice = 360.0f / static_cast<float>(PieceCount());
  startAngle_ = Mod(angle, 360.0f);
  // Piece i sits i slices clockwise from the pointer when the wheel is at 0.
  float rest = Mod(360.0f - static_cast<float>(pick) * slice, 360.0f);
  // With 8 pieces, pick 2 and start 100, rest is 270 and ahead 170; four full turns end at 1710,
  // which is 270 again.
  float ahead = Mod(rest - startAngle_ + 360.0f, 360.0f);
  endAngle_ = startAngle_ + static_cast<float>(fullTurns < 0 ? 0 : fullTurns) * 360.0f + ahead;
  return true;
}

void PickerWheel::Show(float degrees) {
  angle = degrees;
  int n = PieceCount();
  if (n <= 0) return;
  float slice = 360.0f / static_cast<float>(n);
  // The half slice centres each piece on its angle: with 8 pieces, 270 degrees give 112.5 / 45, so
  // piece 2.
  float turned = Mod(360.0f - Mod(degrees, 360.0f) + slice * 0.5f, 360.0f);
  currentIndex = Clamp(static_cast<int>(turned / slice), 0, n - 1);
  for (int i = 0; i < static_cast<int>(pieceHighlights.size()); ++i) {
    if (pieceHighlights[i]) pieceHighlights[i]->SetActive(i == currentIndex);
  }
}

void PickerWheel::Update() {
  if (!spinning) return;
  elapsed_ += GetWorld().Time().DeltaTime();
  float t = spinDuration > 0 ? elapsed_ / spinDuration : 1;
  if (t < 1) {
    Show(startAngle_ + (endAngle_ - startAngle_) * EaseOut(t));
    return;
  }
  Show(endAngle_);
  angle = Mod(endAngle_, 360.0f);
  currentIndex = target_;
  chosenIndex = target_;
  spinning = false;
  // spinning is already false here, so the callback can start another spin.
  if (onSpinEnd) onSpinEnd(pieceAmounts[target_]);
}

void RegisterPickerWheel(Registry& registry) { registry.Add<PickerWheel>(); }

}  // namespace sc::pkg
