/*
 * Points an arrow at a target and runs its whole life from one routine. Register stores the two
 * objects and the removal callback, hides the arrow and starts CountDown. Restart stops a running
 * countdown before starting another, so two routines never change the alpha at once. Update turns
 * the arrow in every phase, fades included.
 */
#include "game/enemies/damage_indicator.h"

#include <algorithm>

namespace sc::game {

sc::CanvasGroup& DamageIndicator::CanvasGroup() {
  if (!canvasGroup_) canvasGroup_ = GetComponent<sc::CanvasGroup>();
  if (!canvasGroup_) canvasGroup_ = Object().AddComponent<sc::CanvasGroup>();
  return *canvasGroup_;
}

sc::RectTransform& DamageIndicator::Rect() {
  if (!rect_) rect_ = GetComponent<sc::RectTransform>();
  if (!rect_) rect_ = Object().AddComponent<sc::RectTransform>();
  return *rect_;
}

void DamageIndicator::Register(sc::SceneObject* target, sc::SceneObject* player,
                               std::function<void()> unRegister) {
  target_ = target;
  player_ = player;
  unRegister_ = std::move(unRegister);
  if (target) tPos_ = target->Position();
  // Only Register resets the alpha. Restart leaves it alone, so a half-faded arrow brightens from
  // where it is.
  CanvasGroup().alpha = 0.0f;
  Restart();
}

void DamageIndicator::Restart() {
  timer_ = MaxTimer;
  if (countDown_) StopRoutine(countDown_);
  countDown_ = StartRoutine(CountDown());
}

sc::Routine DamageIndicator::CountDown() {
  sc::CanvasGroup& group = CanvasGroup();
  while (group.alpha < 1.0f) {
    // At 4 per second the fade-in takes a quarter of a second; the fade-out below, at 2 per
    // second, takes half.
    group.alpha = std::min(1.0f, group.alpha + 4 * GetWorld().Time().DeltaTime());
    co_await sc::NextFrame();
  }
  while (timer_ > 0) {
    timer_ -= 1;
    co_await sc::WaitForSeconds(1);
  }
  while (group.alpha > 0.0f) {
    group.alpha = std::max(0.0f, group.alpha - 2 * GetWorld().Time().DeltaTime());
    co_await sc::NextFrame();
  }
  // The owner is told first, while this object still exists.
  if (unRegister_) unRegister_();
  GetWorld().Destroy(&Object());
}

void DamageIndicator::Update() { Point(); }

// The arrow turns about the screen axis only: the attacker's bearing from the player, less the
// way the player faces.
void DamageIndicator::Point() {
  if (target_) tPos_ = target_->Position();
  if (!player_) return;
  Vec3 away = player_->Position() - tPos_;
  away.y = 0;
  // With no horizontal distance there is no direction to look in, so the last rotation stays.
  if (away.LengthSquared() == 0) return;
  Quat look = Quat::LookRotation(away);
  // With the height removed, the look rotation is a pure yaw; moving its y part to -z makes it a
  // turn in the screen plane. The final angle is the player's yaw minus this one, so turning both
  // by 90 degrees leaves the arrow unchanged.
  tRot_ = Quat(0, 0, -look.y, look.w);
  Quat facing = Quat::AngleAxis(player_->EulerAngles().y, Vec3(0, 0, 1));
  Rect();
  Object().SetLocalRotation(tRot_ * facing);
}

}  // namespace sc::game
