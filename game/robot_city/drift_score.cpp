#include "game/robot_city/drift_score.h"

#include "engine/core/format.h"
#include "game/robot_city/main_manager.h"

namespace sc::game {

namespace {

constexpr int kPointsPerStep = 100;
constexpr double kPopHalf = 0.25;  // scaled s up, and as long back
constexpr float kPopScale = 1.5f;

}  // namespace

sc::PartRef<DriftScore> DriftScore::Live() {
  MainManager* m = MainManager::instance.Get();
  return m ? sc::PartRef<DriftScore>(m, &m->driftScore) : nullptr;
}

void DriftScore::Describe(sc::TypeBuilder<DriftScore>& t) {
  t.Group("Drift score");
  SC_FIELD(t, DriftParentObj);
  SC_FIELD(t, drifting_text);
  SC_FIELD(t, driftFillBar);
  SC_FIELD(t, driftCountText);
  SC_FIELD(t, points);
  SC_FIELD(t, driftCount);
  SC_FIELD(t, isCheckingPoints);
  SC_FIELD(t, isScaling);
  SC_OP(t, AddDriftingPoints);
  SC_OP(t, UpdateDriftingText);
  SC_OP(t, UpdateFillBar);
  SC_OP(t, CheckAndIncrementDriftCount);
}

void DriftScore::AddDriftingPoints() {
  points += 1;
  UpdateDriftingText(points);
  UpdateFillBar(points);
  CheckAndIncrementDriftCount();
}

void DriftScore::UpdateDriftingText(int value) {
  if (drifting_text) drifting_text->SetText(sc::FormatInt(value));
}

void DriftScore::UpdateFillBar(int value) {
  if (!driftFillBar) return;
  driftFillBar->SetFillAmount(static_cast<float>(value % kPointsPerStep) / kPointsPerStep);
}

void DriftScore::CheckAndIncrementDriftCount() {
  if (points >= kPointsPerStep && !isCheckingPoints)
    m_.StartRoutine(IncrementDriftCountCoroutine());
}

// One multiplier step per frame, so a burst of points pops the text once per step.
sc::Routine DriftScore::IncrementDriftCountCoroutine() {
  isCheckingPoints = true;
  while (points >= kPointsPerStep) {
    points -= kPointsPerStep;
    driftCount += 1;
    if (driftCountText) {
      driftCountText->SetText("x" + sc::FormatInt(driftCount));
      if (!isScaling) m_.StartRoutine(ScalePopUp(&driftCountText->Object()));
    }
    co_await sc::NextFrame();
  }
  isCheckingPoints = false;
}

// Frame-stepped on one timeline: up to the peak by 0.25 s, back to the start by 0.5 s. The
// frame that crosses each end shows its exact value, so the pop never outlasts 0.5 s.
sc::Routine DriftScore::ScalePopUp(sc::SceneObject* target) {
  sc::Ref<sc::SceneObject> object(target);
  if (!object) co_return;
  isScaling = true;
  const Vec3 from = object->LocalScale();
  const Vec3 peak = from * kPopScale;
  bool peaked = false;
  double elapsed = 0;
  while (elapsed + sc::Clock::kEpsilon < 2 * kPopHalf) {
    co_await sc::NextFrame();
    if (!object) break;
    elapsed += m_.GetWorld().Time().DeltaTime();
    if (elapsed + sc::Clock::kEpsilon < kPopHalf) {
      object->SetLocalScale(sc::Lerp(from, peak, static_cast<float>(elapsed / kPopHalf)));
    } else if (!peaked) {
      peaked = true;
      object->SetLocalScale(peak);
    } else if (elapsed + sc::Clock::kEpsilon < 2 * kPopHalf) {
      const double back = (elapsed - kPopHalf) / kPopHalf;
      object->SetLocalScale(sc::Lerp(peak, from, static_cast<float>(back)));
    }
  }
  if (object) object->SetLocalScale(from);
  isScaling = false;
}

}  // namespace sc::game
