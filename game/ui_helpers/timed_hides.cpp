/*
 * Hides or destroys objects after a delay, by two routes. Fixed delays go through Invoke to a
 * named method, while configurable ones run as coroutines that wait and then deactivate the
 * object.
 */
#include "game/ui_helpers/timed_hides.h"

namespace sc::game {

namespace {

constexpr float kAutoDestroyDelay = 3;
constexpr float kDestroyObjectDelay = 2;
constexpr float kAutoEnableFalseDelay = 1;
constexpr float kPointerLifetime = 10;
constexpr float kHeadshotIconLinger = 2;

// The seconds are copied into the coroutine, so changing the component's field affects the next
// enable, not a wait in progress. The object is held by reference and must outlive the routine.
sc::Routine HideAfterGameTime(sc::SceneObject& object, float seconds) {
  co_await sc::WaitForSeconds(seconds);
  object.SetActive(false);
}

sc::Routine HideAfterRealTime(sc::SceneObject& object, float seconds) {
  co_await sc::WaitForSecondsRealtime(seconds);
  object.SetActive(false);
}

// With 2 seconds given, the icon vanishes at 2 s by its zero scale and is deactivated at 4 s.
sc::Routine ShrinkThenHide(sc::SceneObject& object, float seconds) {
  co_await sc::WaitForSeconds(seconds);
  object.SetLocalScale(sc::Vec3{0, 0, 0});
  co_await sc::WaitForSeconds(kHeadshotIconLinger);
  object.SetActive(false);
}

}  // namespace

// The method is given by name, so renaming it means changing this string too.
void AutoDestroy::Start() { Invoke("DestroyNow", kAutoDestroyDelay); }
void AutoDestroy::DestroyNow() { GetWorld().Destroy(&Object()); }

void DestroyObject::OnEnable() { Invoke("DestroyNow", kDestroyObjectDelay); }
void DestroyObject::DestroyNow() { GetWorld().Destroy(&Object()); }

void autoEnableFalse::OnEnable() { Invoke("HideNow", kAutoEnableFalseDelay); }
void autoEnableFalse::HideNow() { Object().SetActive(false); }

void DisablePointer::OnEnable() { Invoke("HideNow", kPointerLifetime); }
void DisablePointer::HideNow() { Object().SetActive(false); }

void DisableObject::OnEnable() { StartRoutine(HideAfterGameTime(Object(), time)); }

void HideGameObject::OnEnable() {
  // Drops any earlier wait, so an old one cannot hide the object too soon.
  StopAllRoutines();
  StartRoutine(HideAfterRealTime(Object(), time));
}

void HideGameObject::Update() {
  if (!increaseScale) return;
  // Grows per frame, not per second: from scale 1, sixty frames give 61 at any frame rate.
  Object().SetLocalScale(Object().LocalScale() + sc::Vec3{1, 1, 1});
}

void AutoDisabler::OnEnable() {
  StartRoutine(isHeadshotAnim ? ShrinkThenHide(Object(), time) : HideAfterGameTime(Object(), time));
}

void AutoDisabler::DisablingHeadshotIcon() { Object().SetActive(false); }

void SelfDiable::DisableGAmeObject() { Object().SetActive(false); }

void MakeFadingImageFalse::FalseTheImage() { Object().SetActive(false); }

}  // namespace sc::game
