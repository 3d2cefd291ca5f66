// Object ownership, destruction, lookups and services.
#include "engine/core/world.h"

#include <algorithm>
#include <cstring>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace sc {

// Builds and tears down the scene's objects and answers lookups over them. objects_ owns each
// object, while roots_ and the children lists hold raw pointers that give the hierarchy its order.
// An undelayed Destroy marks its target pending and queues it; ProcessDestroys later hands the
// queue to DestroyNow and DestroyComponentNow, which send the last callbacks and free the memory.
// Lookups and StateHash walk from roots_, so their results depend on root and sibling order.
World::World(const Registry* registry)
    : registry_(registry), routines_(clock_), delayed_(clock_) {}

World::~World() {
  // No callbacks run during teardown. Routines go first (their frames may hold refs),
  // then objects while services still exist, then services.
  routines_.Clear();
  roots_.clear();
  objects_.clear();
  services_.clear();
}

// The returned reference survives later growth of objects_, because the vector moves its
// unique_ptrs and not the objects. A new object starts as a root and inactive in the hierarchy;
// the caller runs activation if it is wanted.
SceneObject& World::NewObject(std::string name, bool inScene) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  o.inScene_ = inScene;
  roots_.push_back(&o);
  return o;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  SceneObject& o = NewObject(std::move(name), true);
  if (parent) o.SetParent(parent, false);
  // Follows the parenting, so activation is judged under the final parent: below an inactive
  // parent nothing wakes yet.
  RefreshActivation(o);
  return o;
}

SceneObject& World::CreateTemplate(std::string name) { return NewObject(std::move(name), false); }

// Leaves the object in neither roots_ nor a children list, so the caller must add it somewhere
// again or delete it.
void World::DetachFromParent(SceneObject& object) {
  std::vector<SceneObject*>& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find(list.begin(), list.end(), &object);
  if (it != list.end()) list.erase(it);
  object.parent_ = nullptr;
}

void World::AddRoot(SceneObject& object) { roots_.push_back(&object); }

// Changes flags only. Callbacks run when RefreshActivation is called afterwards.
void World::SetInSceneRecursive(SceneObject& object, bool inScene) {
  object.inScene_ = inScene;
  for (SceneObject* c : object.children_) SetInSceneRecursive(*c, inScene);
}

void World::MarkPersistent(SceneObject& object) {
  SceneObject& root = object.Root();
  if (&root != &object) {
    Log::Warning("Only root objects persist across scene loads; keeping " + root.Name());
  }
  // The flag goes on the root because UnloadSceneObjects tests only roots; the rest of the tree
  // stays with it.
  root.persistent_ = true;
}

// ---- Destruction

void World::MarkDestroyPending(SceneObject& object) {
  object.destroyPending_ = true;
  // Routines and delayed calls end here, but live components stay in the per-frame lists and keep
  // getting their hooks until the object is really removed.
  for (auto& c : object.components_) {
    c->destroyPending_ = true;
    routines_.StopAll(*c);
    delayed_.CancelAll(*c);
  }
  for (SceneObject* child : object.children_) MarkDestroyPending(*child);
}

void World::Destroy(SceneObject* object, float delay) {
  if (!object) {
    Log::Warning("Destroy called on a missing object");
    return;
  }
  // A timed destroy leaves the object unmarked and fully working until it is due. A zero or
  // negative delay takes the immediate path.
  if (delay > 0) {
    destroys_.push_back({Ref<SceneObject>(object), nullptr, clock_.FrameTime() + delay});
    return;
  }
  // Repeated calls queue nothing more. A child of a pending object is marked too, so destroying it
  // separately also stops here; it goes with its parent.
  if (object->destroyPending_) return;
  MarkDestroyPending(*object);
  destroys_.push_back({Ref<SceneObject>(object), nullptr, -1});
}

void World::Destroy(Component* component, float delay) {
  if (!component) {
    Log::Warning("Destroy called on a missing component");
    return;
  }
  if (delay > 0) {
    destroys_.push_back({nullptr, Ref<Component>(component), clock_.FrameTime() + delay});
    return;
  }
  if (component->destroyPending_) return;
  component->destroyPending_ = true;
  routines_.StopAll(*component);
  delayed_.CancelAll(*component);
  destroys_.push_back({nullptr, Ref<Component>(component), -1});
}

// In each entry, due is a frame time when zero or more, -1 when ready for removal and -2 when
// handled. With a delay of 0.5 at frame time 10, due is 10.5; the first call at or after that time
// sets it to -2, and Destroy appends a fresh -1 entry, which the loop below removes in the same
// call if endOfFrame is set.
void World::ProcessDestroys(bool endOfFrame) {
  double now = clock_.FrameTime() + Clock::kEpsilon;
  // Timed destroys that came due become pending now (they still take effect below).
  for (size_t i = 0; i < destroys_.size(); ++i) {
    // A copy, because Destroy appends to destroys_ and may move its storage.
    PendingDestroy d = destroys_[i];
    if (d.due < 0 || d.due > now) continue;
    destroys_[i].due = -2;  // handled
    if (d.object) Destroy(d.object.Get());
    if (d.component) Destroy(d.component.Get());
  }
  if (!endOfFrame) return;
  // Destroy callbacks may destroy more; loop until settled.
  while (true) {
    bool any = false;
    for (size_t i = 0; i < destroys_.size(); ++i) {
      if (destroys_[i].due != -1) continue;
      PendingDestroy d = destroys_[i];
      // Set before the callbacks run, so a later pass cannot take the entry twice.
      destroys_[i].due = -2;
      any = true;
      if (SceneObject* o = d.object.Get()) DestroyNow(*o);
      if (Component* c = d.component.Get()) DestroyComponentNow(*c);
    }
    if (!any) break;
  }
  // Timed entries that are not yet due stay queued for later frames.
  std::erase_if(destroys_, [](const PendingDestroy& d) { return d.due == -2; });
}

void World::DestroyComponentNow(Component& c) {
  routines_.StopAll(c);
  delayed_.CancelAll(c);
  // OnDisable comes before OnDestroy, and both run while the object still holds the component. A
  // component that never woke gets no OnDestroy.
  if (c.live_) GoDead(c);
  LeaveLists(c);
  if (c.awoken_) c.OnDestroy();
  SceneObject& o = *c.object_;
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](const auto& p) { return p.get() == &c; });
  if (it == o.components_.end()) return;
  // Read before the erase, which frees c.
  bool hooks = c.GetTypeInfo().Hooks() & kHookContacts;
  o.components_.erase(it);
  if (hooks && --o.contactHookComponents_ == 0) ContactHooksChanged(o);
}

void World::ContactHooksChanged(SceneObject& object) {
  for (auto& s : services_) s->OnContactHooksChanged(*this, object);
}

// Marking comes first, so an undelayed Destroy on anything in this tree from a callback returns
// early. Deactivating the whole tree next sends every OnDisable before the first OnDestroy.
void World::DestroyNow(SceneObject& object) {
  MarkDestroyPending(object);
  if (object.activeInHierarchy_) Deactivate(object);
  for (auto& s : services_) s->OnObjectDestroyed(*this, object);
  // Children first, so each sees its parent still in place during OnDestroy.
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  for (auto& c : object.components_) {
    // lists_ and joins_ hold raw pointers, so their entries are cleared before the component is
    // freed.
    LeaveLists(*c);
    if (c->awoken_) c->OnDestroy();
  }
  DetachFromParent(object);
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& p) { return p.get() == &object; });
  // Frees the object and its components; the reference is dead from here on.
  if (it != objects_.end()) objects_.erase(it);
}

void World::DestroyImmediate(SceneObject* object) {
  if (!object) return;
  DestroyNow(*object);
}

void World::UnloadSceneObjects() {
  // Gathered first because DestroyNow edits roots_. The refs cover a doomed root that another
  // root's OnDestroy has already removed: it reads as null and is skipped.
  std::vector<Ref<SceneObject>> doomed;
  for (SceneObject* r : roots_) {
    if (r->IsInScene() && !r->persistent_) doomed.push_back(r);
  }
  for (auto& ref : doomed) {
    if (SceneObject* o = ref.Get()) DestroyNow(*o);
  }
  // Moves list entries, so unloading must not happen while RunList is walking a list.
  CompactLists();
}

// ---- Lookups

SceneObject* World::Find(std::string_view name) const {
  // "Rig/Arm/Hand" splits into the root name "Rig" and the child path "Arm/Hand". If several roots
  // share the name, the first whose target exists and is active wins.
  size_t slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  SceneObject* found = nullptr;
  if (slash != std::string_view::npos) {
    for (SceneObject* r : roots_) {
      if (r->IsInScene() && r->Name() == head) {
        SceneObject* o = r->FindChild(name.substr(slash + 1));
        if (o && o->ActiveInHierarchy()) return o;
      }
    }
    return nullptr;
  }
  ForEachObject([&](SceneObject& o) {
    // The walk cannot stop early, so the guard keeps the first match in depth-first order.
    if (!found && o.Name() == name) found = &o;
  }, false);
  return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (!found && o.CompareTag(tag)) found = &o;
  }, false);
  return found;
}

void World::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
  ForEachObject([&](SceneObject& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
  }, false);
}

Component* World::FindFirstOfType(const TypeInfo& type, bool includeInactive) const {
  Component* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (found) return;
    for (auto& c : o.components_) {
      if (!c->GetTypeInfo().IsA(type)) continue;
      // The walk already leaves out inactive objects; this test also drops disabled components on
      // active ones.
      if (includeInactive || c->live_) {
        found = c.get();
        return;
      }
    }
  }, includeInactive);
  return found;
}

Component* World::FindFirstOfTypeAnyState(const TypeInfo& type) const {
  // Two passes, so a live component late in the order beats an inactive one found earlier.
  if (Component* c = FindFirstOfType(type, false)) return c;
  return FindFirstOfType(type, true);
}

// ---- Services

EngineService& World::AddService(std::unique_ptr<EngineService> service) {
  // Every loop over services_ calls them in the order they were added.
  services_.push_back(std::move(service));
  return *services_.back();
}

// ---- Determinism

namespace {
// The FNV-1a step, xor and then multiply, makes the result depend on byte order as well as
// content.
void HashBytes(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
}
template <class T>
void HashValue(uint64_t& h, const T& v) {
  // Compares bits, not values: 0.0f and -0.0f hash differently.
  HashBytes(h, &v, sizeof(v));
}
}  // namespace

uint64_t World::StateHash() const {
  uint64_t h = 1469598103934665603ull;
  // Inactive objects count, templates do not.
  ForEachObject([&](SceneObject& o) {
    HashBytes(h, o.Name().data(), o.Name().size());
    HashValue(h, o.activeSelf_);
    Vec3 p = o.Position();
    Quat q = o.Rotation();
    HashValue(h, p);
    HashValue(h, q);
    HashValue(h, o.components_.size());
    for (auto& c : o.components_) HashValue(h, c->enabled_);
  });
  double t = clock_.FrameTime();
  HashValue(h, t);
  HashValue(h, clock_.FrameCount());
  uint64_t r = random_.State();
  HashValue(h, r);
  return h;
}

}  // namespace sc
