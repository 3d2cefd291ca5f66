// Scene objects: a name, tag, layer, active flag, transform, parent and children, and the
// components attached to them. Objects are created, spawned and destroyed through the World,
// which owns them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

namespace sc {

class Component;
class TypeInfo;
class World;

enum class Space { Self, World };

class SceneObject : public Trackable {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& GetWorld() const { return *world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // 0..31; other values are refused with a warning.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, all parents active, and part of a loaded scene (templates never are).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Raises OnEnable/OnDisable on this object's and descendants' components as needed.
  // Showing an already shown object raises nothing.
  void SetActive(bool active);
  bool IsPersistent() const;
  bool IsInScene() const { return inScene_; }
  bool IsDestroyPending() const { return destroyPending_; }

  // ---- Transform. World values are derived from the parent chain.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  Vec3 LossyScale() const;
  // Moves on whenever this object's world pose or scale may have changed (its own transform,
  // an ancestor's, or its parent). Services compare it to skip objects that stayed put.
  uint64_t TransformVersion() const { return transformVersion_; }

  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  void SetForward(Vec3 forward) { SetRotation(Quat::LookRotation(forward)); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

  void Translate(Vec3 delta, Space space = Space::Self);
  // Euler step in degrees, about own axes (Self) or world axes.
  void Rotate(Vec3 eulerDeg, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float deg);
  void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
  // Local position zero, identity rotation, scale one.
  void ResetLocalTransform();

  // ---- Hierarchy.
  SceneObject* Parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays, else keeps the local values.
  // Null detaches to the root of the object's scene. Refuses cycles.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const;  // null (with a warning) when out of range
  const std::vector<SceneObject*>& Children() const { return children_; }
  SceneObject& Root();
  bool IsChildOf(const SceneObject& ancestor) const;  // true for itself too
  int SiblingIndex() const;
  // Descendant by relative path "a/b/c" of child names, hidden ones included.
  SceneObject* FindChild(std::string_view path) const;
  // Slash-joined names from the root, for logs and tools.
  std::string Path() const;

  // ---- Components.
  // Derived kinds match (a lookup for a base type finds a subclass).
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // Itself first, then parents upward. Inactive objects included when includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // Itself first, then descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  Component* GetComponent(const TypeInfo& type) const;

  // Adds a component; if the object is active its Awake and OnEnable run at once.
  template <class T>
  T* AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  Component* AddComponent(const TypeInfo& type);
  // Takes ownership; runs Awake/OnEnable if the object is active.
  Component* AttachComponent(std::unique_ptr<Component> component);
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Whether a component here overrides a contact hook (destroyed ones count until removed).
  bool HasContactHooks() const { return contactHookComponents_ > 0; }
  Component* ComponentAt(int index) const { return components_[index].get(); }

  // Calls the named operation on every component that has it. No receiver is fine.
  int SendMessage(std::string_view operation, const Value& arg = {});

 private:
  friend class World;

  void MarkWorldDirty();
  void UpdateWorldCache() const;
  void SetParentRaw(SceneObject* parent);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inScene_ = false;
  bool destroyPending_ = false;
  bool persistent_ = false;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  mutable bool worldDirty_ = true;
  uint64_t transformVersion_ = 1;
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int contactHookComponents_ = 0;
};

// ---- Template definitions.

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (SceneObject* child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents<T>(out);
  for (SceneObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace sc
