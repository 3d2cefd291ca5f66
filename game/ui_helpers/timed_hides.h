// Helpers that hide or destroy their own object after a while. The fixed delays run on
// delayed calls in game time, which keep counting while the object is hidden; the
// configurable ones run on routines, which end with the hide (or when the object is hidden
// first), so showing the object again starts a fresh delay from zero.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

// Destroys its object 3 s after its first frame.
class AutoDestroy : public sc::Component {
  SC_COMPONENT(AutoDestroy, sc::Component)

 public:
  void Start() override;
  void DestroyNow();

  static void Describe(sc::TypeBuilder<AutoDestroy>& t) { SC_OP(t, DestroyNow); }
};

// Destroys its object 2 s after every enable.
class DestroyObject : public sc::Component {
  SC_COMPONENT(DestroyObject, sc::Component)

 public:
  void OnEnable() override;
  void DestroyNow();

  static void Describe(sc::TypeBuilder<DestroyObject>& t) { SC_OP(t, DestroyNow); }
};

// Hides its object 1 s after every enable.
class autoEnableFalse : public sc::Component {
  SC_COMPONENT(autoEnableFalse, sc::Component)

 public:
  void OnEnable() override;
  void HideNow();

  static void Describe(sc::TypeBuilder<autoEnableFalse>& t) { SC_OP(t, HideNow); }
};

// Hides its object 10 s after every enable (the tutorial pointer's lifetime).
class DisablePointer : public sc::Component {
  SC_COMPONENT(DisablePointer, sc::Component)

 public:
  void OnEnable() override;
  void HideNow();

  static void Describe(sc::TypeBuilder<DisablePointer>& t) { SC_OP(t, HideNow); }
};

// Hides its object `time` seconds of game time after every enable.
class DisableObject : public sc::Component {
  SC_COMPONENT(DisableObject, sc::Component)

 public:
  float time = 0;

  void OnEnable() override;

  static void Describe(sc::TypeBuilder<DisableObject>& t) { SC_FIELD(t, time); }
};

// Hides its object `time` seconds of real time after every enable, so it also goes under a
// paused game. With `increaseScale` it grows by 1 on each axis every frame meanwhile.
class HideGameObject : public sc::Component {
  SC_COMPONENT(HideGameObject, sc::Component)

 public:
  float time = 0;
  bool increaseScale = false;

  void OnEnable() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<HideGameObject>& t) {
    SC_FIELD(t, time);
    SC_FIELD(t, increaseScale);
  }
};

// Hides its object `time` seconds of game time after every enable. A headshot icon shrinks to
// nothing first and goes 2 s later, so it stays enabled but invisible meanwhile.
class AutoDisabler : public sc::Component {
  SC_COMPONENT(AutoDisabler, sc::Component)

 public:
  float time = 2;
  bool isHeadshotAnim = false;

  void OnEnable() override;
  void DisablingHeadshotIcon();

  static void Describe(sc::TypeBuilder<AutoDisabler>& t) {
    SC_FIELD(t, time);
    SC_FIELD(t, isHeadshotAnim);
    SC_OP(t, DisablingHeadshotIcon);
  }
};

// Hides its object when a button or an animation event asks.
class SelfDiable : public sc::Component {
  SC_COMPONENT(SelfDiable, sc::Component)

 public:
  void DisableGAmeObject();

  static void Describe(sc::TypeBuilder<SelfDiable>& t) { SC_OP(t, DisableGAmeObject); }
};

// Hides its object at the end of a fade (an animation event).
class MakeFadingImageFalse : public sc::Component {
  SC_COMPONENT(MakeFadingImageFalse, sc::Component)

 public:
  void FalseTheImage();

  static void Describe(sc::TypeBuilder<MakeFadingImageFalse>& t) { SC_OP(t, FalseTheImage); }
};

}  // namespace sc::game
