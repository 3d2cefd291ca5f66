/*
 * Plays a fold by posing the figure's parts between a start pose and the rest pose that Gather
 * records. Play hides the model's enabled renderers and shows the figure, LateUpdate advances the
 * time, and Finish puts both back. Gather has to run before the first Pose, which overwrites the
 * transforms the rest poses are read from.
 */
#include "engine/anim/fold_morph.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc {

void FoldMorph::Start() { Gather(); }

// The parts and the model's renderers are found once; the fold itself looks nothing up.
void FoldMorph::Gather() {
  if (gathered_) return;
  gathered_ = true;
  if (figure) {
    std::vector<FoldPart*> found;
    figure->GetComponentsInChildren<FoldPart>(found, true);
    for (FoldPart* p : found) {
      const SceneObject& o = p->Object();
      parts_.push_back({Ref<FoldPart>(p), o.LocalPosition(), o.LocalRotation(), o.LocalScale()});
    }
    if (!playing_) figure->SetActive(false);
  }
  if (model) {
    std::vector<Renderer*> all;
    model->GetComponentsInChildren<Renderer>(all, true);
    for (Renderer* r : all) {
      // The figure may sit under the model, and its own renderers must stay visible during the
      // fold.
      if (!figure || !r->Object().IsChildOf(*figure)) modelRenderers_.emplace_back(r);
    }
    hidden_.reserve(modelRenderers_.size());
  }
}

void FoldMorph::Play() {
  Gather();
  if (!playing_) {
    hidden_.clear();
    for (Ref<Renderer>& r : modelRenderers_) {
      // Only renderers that were on are noted, so Finish leaves those already off as they were.
      if (!r || !r->IsEnabled()) continue;
      r->SetEnabled(false);
      hidden_.push_back(r);
    }
  }
  if (paintFrom) {
    for (Ref<Renderer>& r : painted) {
      if (r) r->SetMaterial(paintFrom->Material());
    }
  }
  elapsed_ = 0;
  playing_ = true;
  if (figure) figure->SetActive(true);
  Pose(0);
}

float FoldMorph::Progress() const {
  if (!playing_) return 1;
  return duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1;
}

void FoldMorph::LateUpdate() {
  if (!playing_) return;
  elapsed_ += GetWorld().Time().DeltaTime();
  if (elapsed_ >= duration) {
    Finish();
    return;
  }
  Pose(Progress());
}

void FoldMorph::OnDisable() {
  if (playing_) Finish();
}

void FoldMorph::Pose(float t) {
  for (const Rest& r : parts_) {
    if (!r.part) continue;
    const FoldPart& p = *r.part;
    const float span = 1.0f - std::clamp(p.delay, 0.0f, 0.9f);
    // With delay 0.5 the span is 0.5, so t = 0.75 gives progress 0.5; before the delay it is
    // negative and Evaluate clamps it to 0.
    const float k = Evaluate(ease, (t - p.delay) / span);
    SceneObject& o = r.part->Object();
    o.SetLocalPosition(Lerp(p.fromPosition, r.position, k));
    o.SetLocalRotation(Slerp(Quat::Euler(p.fromRotation), r.rotation, k));
    o.SetLocalScale(Lerp(p.fromScale, r.scale, k));
  }
}

void FoldMorph::Finish() {
  playing_ = false;
  Pose(1);
  if (figure) figure->SetActive(false);
  for (Ref<Renderer>& r : hidden_) {
    if (r) r->SetEnabled(true);
  }
  hidden_.clear();
}

}  // namespace sc
