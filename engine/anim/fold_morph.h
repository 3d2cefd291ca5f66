// A short fold of one composed model into another, played on request: a stand-in figure
// (the `figure` object, hidden between plays) whose parts each move from a start pose to the
// pose they rest in, while the renderers of the model the figure stands in for are hidden.
// When the fold ends the figure hides and the model shows again. Purely a look: it moves
// nothing but the figure's own parts and reads nothing back.
//
// Each part of the figure carries a FoldPart with its start pose (position, Euler rotation
// and scale in its parent) and the share of the fold it waits before moving; it rests where
// the content placed it. The fold runs on scaled time, so it holds still while the game is
// paused. A fold asked for again while playing starts over; a fold whose object is hidden
// stops at once and gives the model its renderers back.
#pragma once

#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/core.h"
#include "engine/render/renderer.h"

namespace sc {

class FoldPart : public Component {
  SC_COMPONENT(FoldPart, Component)
 public:
  Vec3 fromPosition;
  Vec3 fromRotation;  // Euler degrees
  Vec3 fromScale = Vec3::One();
  float delay = 0;  // share of the fold (0..1) before this part starts moving

  static void Describe(TypeBuilder<FoldPart>& t) {
    SC_FIELD(t, fromPosition);
    SC_FIELD(t, fromRotation);
    SC_FIELD(t, fromScale);
    SC_FIELD(t, delay).Range(0, 0.9f);
  }
};

class FoldMorph : public Component {
  SC_COMPONENT(FoldMorph, Component)
 public:
  Ref<SceneObject> figure;  // the stand-in's root; its FoldParts move
  Ref<SceneObject> model;   // whose renderers hide while the fold plays
  float duration = 0.8f;    // s
  Ease ease = Ease::InOutQuad;
  // The model's paint, copied onto `painted` when a fold starts (a robot's own colour).
  Ref<Renderer> paintFrom;
  std::vector<Ref<Renderer>> painted;

  void Play();
  bool Playing() const { return playing_; }
  // 0..1 through the current fold; 1 when none plays.
  float Progress() const;

  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<FoldMorph>& t) {
    SC_FIELD(t, figure);
    SC_FIELD(t, model);
    SC_FIELD(t, duration);
    SC_FIELD(t, ease);
    SC_FIELD(t, paintFrom);
    SC_FIELD(t, painted);
    SC_OP(t, Play);
  }

 private:
  struct Rest {
    Ref<FoldPart> part;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  void Gather();
  void Pose(float t);
  void Finish();

  std::vector<Rest> parts_;
  std::vector<Ref<Renderer>> modelRenderers_;
  std::vector<Ref<Renderer>> hidden_;
  float elapsed_ = 0;
  bool gathered_ = false;
  bool playing_ = false;
};

}  // namespace sc
