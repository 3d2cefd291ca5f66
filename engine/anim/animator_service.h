// Drives the world's animators once per frame, in the frame update (after Update, before
// delayed calls and routines): see animator.h for what one animator's frame does. Animators
// enabled during the pass wait for the next frame; those disabled during it are skipped.
#pragma once

#include <vector>

#include "engine/core/world.h"

namespace sc {

class Animator;

class AnimatorService : public EngineService {
 public:
  void OnFrameUpdate(World& world) override;
  int Count() const;

  // ---- Used by Animator.
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void RaiseHooks(Animator& animator);

  std::vector<Animator*> animators_;
  bool dirty_ = false;
};

// The world's animator service, or null.
AnimatorService* GetAnimators(World& world);

}  // namespace sc
