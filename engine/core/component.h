// Components: behaviour attached to a scene object, driven by the World's lifecycle.
//
// Lifecycle (see world.h for the frame order):
//   Awake      once, when the object first becomes active in a loaded scene (synchronously
//              inside the spawn, scene load or SetActive that activated it).
//   OnEnable   right after Awake, and whenever the component becomes enabled while its
//              object is active in the hierarchy. Awake and OnEnable run per component in
//              order, object by object, parents before children.
//   Start      once, at the next safe point before the component's first Update (the
//              start of the next frame, or before the Update phase of the current one).
//   Update / FixedUpdate / LateUpdate   while active and enabled (only for types that
//              override them).
//   OnDisable  whenever it stops being active and enabled (also just before destruction).
//   OnDestroy  once, when the component or its object is destroyed (only if Awake ran).
// Deactivating an object ends the routines of all its components for good; disabling a
// component does not. Delayed calls keep firing while an object is hidden and end when it
// is destroyed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace sc {

class SceneObject;
class World;
class TypeInfo;
class Collider;
struct Collision;

template <class T>
const TypeInfo& TypeInfoFor();

// Put at the top of every component class. `BaseType` is its direct base component.
#define SC_COMPONENT(TypeName_, BaseType)                                     \
 public:                                                                      \
  using Self = TypeName_;                                                     \
  using Super = BaseType;                                                     \
  static constexpr const char* kTypeName = #TypeName_;                        \
  static const ::sc::TypeInfo& StaticType() { return ::sc::TypeInfoFor<TypeName_>(); } \
  const ::sc::TypeInfo& GetTypeInfo() const override { return StaticType(); } \
                                                                              \
 private:

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetTypeInfo() const;
  const std::string& TypeName() const;

  SceneObject& Object() const { return *object_; }
  World& GetWorld() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (OnEnable delivered, OnDisable not yet).
  bool IsActiveAndEnabled() const { return live_; }
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const;

  // Timed routines owned by this component. Starting one runs it up to its first wait at
  // once. Starting on an inactive object logs a warning and does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls of this component's operations by name, in scaled time.
  bool Invoke(std::string_view operation, float delay);
  bool InvokeRepeating(std::string_view operation, float delay, float period);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;

  // Calls an operation by name; false (with a warning) when unknown or the argument does
  // not fit.
  bool CallOperation(std::string_view operation, const Value& arg = {});

  // Hooks. Public so that the type builder can see which ones a type overrides.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  // The Collision names the other side; it carries no contact points.
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnParticleCollision(SceneObject& /*other*/) {}
  virtual void OnAnimatorIK(int /*layer*/) {}
  virtual void OnAnimatorMove() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool joinPending_ = false;
  bool destroyPending_ = false;
  int listIndex_[3] = {-1, -1, -1};  // update, fixed, late
};

}  // namespace sc

#include "engine/core/scene_object.h"

template <class T>
T* sc::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
