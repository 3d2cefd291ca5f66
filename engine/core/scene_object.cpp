/*
 * Keeps a scene object's transform, place in the tree and component list consistent. Local
 * position, rotation and scale are the stored truth; world values are a cache that setters mark
 * dirty down the tree and getters rebuild on demand through the parent chain. World-space setters
 * convert into the parent's frame and then go through the local setters, so invalidation has one
 * path. Changes to activity, parent or components are recorded here first and then passed to the
 * World, which applies their effects.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace sc {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

// Defined here because the header only forward-declares Component, and destroying the unique_ptr
// list needs the complete type.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("A layer must be in the range 0..31: " + std::to_string(layer));
    return;
  }
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  // Compares the object's own flag only, so a change under an inactive parent is still stored and
  // counts once that parent is active.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActivation(*this);
}

bool SceneObject::IsPersistent() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (o->persistent_) return true;
  }
  return false;
}

// ---- Transform

// A clean-to-dirty change bumps the version; an object that is still dirty has not been read
// since its last bump, so readers that compare versions miss nothing.
void SceneObject::MarkWorldDirty() {
  if (worldDirty_) return;  // descendants are already dirty too
  worldDirty_ = true;
  ++transformVersion_;
  for (SceneObject* c : children_) c->MarkWorldDirty();
}

// Rebuilds the world pose from the topmost dirty ancestor downwards. World scale is a plain
// per-axis product, so the skew a rotated child gets under a non-uniformly scaled parent is not
// represented.
void SceneObject::UpdateWorldCache() const {
  if (!worldDirty_) return;
  if (parent_) {
    // Refreshing the parent first keeps the rule that a clean object has no dirty ancestor. The
    // early return in MarkWorldDirty relies on it.
    parent_->UpdateWorldCache();
    worldPosition_ = parent_->TransformPoint(localPosition_);
    // Renormalising at each level stops rounding error from growing along deep chains.
    worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
    worldScale_ = Scale(parent_->worldScale_, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
}

// Clearing the flag before marking makes each write bump the version, even when the object was
// already dirty.
void SceneObject::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  worldDirty_ = false;  // force propagation to children
  MarkWorldDirty();
}

void SceneObject::SetLocalRotation(Quat q) {
  // Inverse() only negates x, y and z, which is a true inverse for unit quaternions alone.
  localRotation_ = q.Normalized();
  worldDirty_ = false;
  MarkWorldDirty();
}

void SceneObject::SetLocalScale(Vec3 s) {
  localScale_ = s;
  worldDirty_ = false;
  MarkWorldDirty();
}

Vec3 SceneObject::Position() const {
  UpdateWorldCache();
  return worldPosition_;
}

Quat SceneObject::Rotation() const {
  UpdateWorldCache();
  return worldRotation_;
}

Vec3 SceneObject::LossyScale() const {
  UpdateWorldCache();
  return worldScale_;
}

void SceneObject::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void SceneObject::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  UpdateWorldCache();
  return worldPosition_ + worldRotation_ * Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: translation, rotation, scale. With position (10, 0, 0),
// no rotation and scale 2, world (14, 0, 0) gives local (2, 0, 0). An axis with zero scale yields
// 0 instead of infinity or NaN.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  UpdateWorldCache();
  Vec3 d = worldRotation_.Inverse() * (world - worldPosition_);
  auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safeDiv(d.x, worldScale_.x), safeDiv(d.y, worldScale_.y), safeDiv(d.z, worldScale_.z)};
}

void SceneObject::Translate(Vec3 delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void SceneObject::Rotate(Vec3 eulerDeg, Space space) {
  Quat step = Quat::Euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * step);
  } else {
    SetRotation(step * Rotation());
  }
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float deg) {
  Quat q = Quat::AngleAxis(deg, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void SceneObject::LookAt(Vec3 worldPoint, Vec3 up) {
  Vec3 dir = worldPoint - Position();
  // The limit is on squared length, so a target within about 1e-6 units leaves the rotation
  // unchanged.
  if (dir.LengthSquared() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

void SceneObject::ResetLocalTransform() {
  SetLocalPosition({});
  SetLocalRotation(Quat::Identity());
  SetLocalScale(Vec3::One());
}

// ---- Hierarchy

void SceneObject::SetParentRaw(SceneObject* parent) {
  // Detaching happens while parent_ still names the old parent.
  world_->DetachFromParent(*this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    world_->AddRoot(*this);
  }
  worldDirty_ = false;  // the world pose now derives from another parent
  MarkWorldDirty();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also matches the object itself, so self-parenting is refused too. A cycle would make
  // the loops that walk up parent_ endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Warning("Cannot parent " + name_ + " under its own descendant " + parent->name_);
    return;
  }
  // The world pose must be read before relinking, since afterwards it would derive from the new
  // parent.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  SetParentRaw(parent);
  if (parent && parent->inScene_ != inScene_) world_->SetInSceneRecursive(*this, parent->inScene_);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    // World scale 2 under a parent of scale 4 becomes local 0.5.
    SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
  } else {
    worldDirty_ = false;
    MarkWorldDirty();
  }
  // Comes last, so activation is worked out with the new parent, scene membership and pose in
  // place.
  world_->RefreshActivation(*this);
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Warning("Transform child out of bounds: " + name_ + "[" + std::to_string(index) + "]");
    return nullptr;
  }
  return children_[index];
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

int SceneObject::SiblingIndex() const {
  const std::vector<SceneObject*>& list = parent_ ? parent_->children_ : world_->Roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Takes the first child matching each name and never backtracks: with two children "a", "a/b"
// fails if only the second has a "b". An empty path returns this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (SceneObject* c : cur->children_) {
      if (c->name_ == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// ---- Components

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_) {
    if (c->GetTypeInfo().IsA(type)) return c.get();
  }
  return nullptr;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Component> c = type.Create();
  if (!c) {
    Log::Error("Cannot add abstract component type " + type.Name());
    return nullptr;
  }
  return AttachComponent(std::move(c));
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  // Counted before Awake runs: what it does may already end contacts this object hears.
  if ((raw->GetTypeInfo().Hooks() & kHookContacts) && contactHookComponents_++ == 0) {
    world_->ContactHooksChanged(*this);
  }
  world_->ActivateComponent(*raw);
  return raw;
}

int SceneObject::SendMessage(std::string_view operation, const Value& arg) {
  int calls = 0;
  // Indexing and rereading size() keep the loop valid if an operation adds components and the
  // vector reallocates; those added are visited too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyPending()) continue;
    if (const OpInfo* op = c->GetTypeInfo().FindOp(operation)) {
      if (op->call(*c, arg)) ++calls;
    }
  }
  return calls;
}

}  // namespace sc
