/*
 * Holds a list of non-owning animator pointers and walks it once per frame, ticking each animator
 * and then raising its movement and IK hooks. Game code run by a tick or hook may add or remove
 * animators, so removal only nulls an entry and the list is compacted after the walk. An animator
 * must be removed before it is destroyed, as the list does not track lifetimes.
 */
#include "engine/anim/animator_service.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace sc {

void AnimatorService::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
    animators_.push_back(&animator);
  }
}

// Leaves a hole while a pass may be walking the list; holes close after it.
void AnimatorService::Remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  *it = nullptr;
  dirty_ = true;
}

int AnimatorService::Count() const {
  return static_cast<int>(std::count_if(animators_.begin(), animators_.end(),
                                        [](const Animator* a) { return a != nullptr; }));
}

// Component count and animator state are read again on each step because a hook may change either.
// Disabling the animator in a move hook also cancels the IK pass.
void AnimatorService::RaiseHooks(Animator& animator) {
  SceneObject& o = animator.Object();
  for (int i = 0; i < o.ComponentCount() && animator.IsActiveAndEnabled(); ++i) {
    Component* c = o.ComponentAt(i);
    if (c->IsActiveAndEnabled()) c->OnAnimatorMove();
  }
  if (!animator.ikPass || !animator.IsActiveAndEnabled()) return;
  animator.BeginIKPass();
  for (int i = 0; i < o.ComponentCount() && animator.IsActiveAndEnabled(); ++i) {
    Component* c = o.ComponentAt(i);
    if (c->IsActiveAndEnabled()) c->OnAnimatorIK(0);
  }
}

void AnimatorService::OnFrameUpdate(World& world) {
  const Clock& clock = world.Time();
  // The count is fixed up front, and entries are reached by index because an add may reallocate
  // the vector.
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    a->Tick(clock.DeltaTime(), clock.UnscaledDeltaTime());
    // The slot is compared first: if the tick removed this animator, the entry is null and the
    // pointer isn't touched again.
    if (animators_[i] == a && a->IsActiveAndEnabled()) RaiseHooks(*a);
  }
  if (!dirty_) return;
  std::erase(animators_, nullptr);
  dirty_ = false;
}

AnimatorService* GetAnimators(World& world) { return world.GetService<AnimatorService>(); }

}  // namespace sc
