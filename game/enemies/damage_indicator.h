// DamageIndicator: one HUD arrow towards an attacker. It fades in, stays fully shown for 5 s,
// fades out and removes itself; Restart gives it the full 5 s again (a fading arrow comes back).
// While enabled it turns every frame to point where the attacker is, relative to the way the
// player faces, and keeps pointing at the last known place once the attacker is gone.
#pragma once

#include <functional>

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sc::game {

class DamageIndicator : public sc::Component {
  SC_COMPONENT(DamageIndicator, sc::Component)

 public:
  static constexpr float MaxTimer = 5.0f;

  void Register(sc::SceneObject* target, sc::SceneObject* player, std::function<void()> unRegister);
  void Restart();
  void Update() override;

  sc::SceneObject* Target() const { return target_.Get(); }
  float Timer() const { return timer_; }
  sc::CanvasGroup& CanvasGroup();
  sc::RectTransform& Rect();

  static void Describe(sc::TypeBuilder<DamageIndicator>&) {}

 private:
  sc::Routine CountDown();
  void Point();

  float timer_ = MaxTimer;
  sc::Ref<sc::CanvasGroup> canvasGroup_;
  sc::Ref<sc::RectTransform> rect_;
  sc::Ref<sc::SceneObject> target_;
  sc::Ref<sc::SceneObject> player_;
  sc::RoutineHandle countDown_;
  std::function<void()> unRegister_;
  Quat tRot_;
  Vec3 tPos_;
};

}  // namespace sc::game
