// The World owns scene objects and runs the frame loop.
//
// One call of Step(realDelta) advances exactly one frame:
//   1. the clock advances (scaled delta = min(real, 1/3 s) × time scale), then the
//      services' frame begin (queued main-thread actions run here);
//   2. pending Starts run (components enabled since the last safe point), then they join
//      the per-frame lists;
//   3. physics ticks, as many as the scaled time owes (none at time scale 0); each tick runs
//      FixedUpdate, then the services' fixed step (physics and contacts), then routines
//      waiting for a tick;
//   4. pending Starts again, then Update;
//   5. services' frame update (navigation agents, tweens, ...);
//   6. due delayed calls, then routines waiting for a frame or a time;
//   7. LateUpdate, then the services' late update;
//   8. end of frame: destroyed objects and components go away (OnDisable, OnDestroy),
//      and every reference to them reads as empty from then on.
// Objects created during a callback get Awake/OnEnable at once and join the per-frame lists
// at the next safe point. Nothing here allocates in a steady-state frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_object.h"

namespace sc {

class Component;
class Registry;
class TypeInfo;
class World;

// An engine service (physics, navigation, audio, ...) driven by the frame loop.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Right after the clock advanced, before any component runs this frame.
  virtual void OnFrameBegin(World&) {}
  virtual void OnFixedStep(World&) {}
  virtual void OnFrameUpdate(World&) {}
  virtual void OnLateUpdate(World&) {}
  // An object is about to be destroyed (its components still exist).
  virtual void OnObjectDestroyed(World&, SceneObject&) {}
  // A component stopped or started being active and enabled.
  virtual void OnComponentLive(World&, Component&, bool /*live*/) {}
  // The object gained its first component overriding a contact hook, or lost its last.
  virtual void OnContactHooksChanged(World&, SceneObject&) {}
  // After destroyed objects are gone: the safe point for scene switches.
  virtual void OnEndOfFrame(World&) {}
};

class World {
 public:
  explicit World(const Registry* registry = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Clock& Time() { return clock_; }
  const Clock& Time() const { return clock_; }
  Random& Rng() { return random_; }
  const Registry* GetRegistry() const { return registry_; }
  void SetRegistry(const Registry* registry) { registry_ = registry; }
  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Delayed() { return delayed_; }

  // ---- Objects
  // A new active object in the loaded scene (under parent if given, at local zero).
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A new object outside every scene: a template that Instantiate copies. Templates are
  // never active in the hierarchy and get no callbacks.
  SceneObject& CreateTemplate(std::string name);
  // Copies an object tree with every component's configured fields. References inside the
  // tree point at the copies. The copy keeps the original's local pose.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                           bool worldPositionStays = false);
  SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                           SceneObject* parent = nullptr);
  // A copy that stays outside the scene (no callbacks) until PlaceInScene. Loaders use it
  // to finish configuring a tree before anything in it wakes up.
  SceneObject& CloneDetached(const SceneObject& original);
  // Puts a detached root into the loaded scene and activates it.
  void PlaceInScene(SceneObject& root);
  bool InFrame() const { return inFrame_; }
  // Open while components' callbacks run outside Step: an interface event fired between
  // frames, an application event. Nestable. Work that would pull the scene from under the
  // running callback (a scene switch) waits while one is open.
  class CallbackScope {
   public:
    explicit CallbackScope(World& world) : world_(world) { ++world_.callbackDepth_; }
    ~CallbackScope() { --world_.callbackDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    World& world_;
  };
  bool InCallback() const { return callbackDepth_ > 0; }
  // Removal at the end of this frame (or after `delay` scaled seconds). The object's
  // routines and delayed calls stop at once.
  void Destroy(SceneObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  // Removal now; for scene unloading and tools, not for game code inside callbacks.
  void DestroyImmediate(SceneObject* object);
  // Keeps a root object (and its tree) across scene loads.
  void MarkPersistent(SceneObject& object);
  // Destroys every non-persistent object at once (scene loads use it).
  void UnloadSceneObjects();

  // ---- Lookups (in loaded scenes; templates excluded). Order: roots in order, depth-first.
  // By name among active objects; "a/b" walks a path from a root.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
  template <class T>
  T* FindFirstOfType(bool includeInactive = false) const;
  template <class T>
  void FindAllOfType(std::vector<T*>& out, bool includeInactive = false) const;
  Component* FindFirstOfType(const TypeInfo& type, bool includeInactive = false) const;
  // Active ones first, then inactive ones (what scripts and tools want).
  Component* FindFirstOfTypeAnyState(const TypeInfo& type) const;
  const std::vector<SceneObject*>& Roots() const { return roots_; }
  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  // Visits every object in a loaded scene, depth-first in hierarchy order.
  template <class F>
  void ForEachObject(F&& visit, bool includeInactive = true) const;

  // ---- Frame loop
  void Step(double realDelta);
  // Outside a frame: runs Start for the components that went live since the last frame, as
  // the next frame would. Loaders use it so that objects they placed are up and running
  // before the next scene wakes beside them.
  void StartNewcomers();

  // ---- App events, delivered to every live component.
  void SendApplicationFocus(bool focused);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // ---- Services
  template <class T>
  T* GetService() const;
  EngineService& AddService(std::unique_ptr<EngineService> service);

  // A hash of the observable state (objects, poses, flags, clocks, random state) for
  // determinism checks.
  uint64_t StateHash() const;

  // ---- Used by SceneObject and Component (not for game code).
  void RefreshActivation(SceneObject& object);
  void ActivateComponent(Component& component);
  void ContactHooksChanged(SceneObject& object);
  void SetComponentEnabled(Component& component, bool enabled);
  void DetachFromParent(SceneObject& object);
  void AddRoot(SceneObject& object);
  void SetInSceneRecursive(SceneObject& object, bool inScene);

 private:
  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
  };
  enum ListId { kUpdateList = 0, kFixedList = 1, kLateList = 2 };

  SceneObject& NewObject(std::string name, bool inScene);
  void Activate(SceneObject& object);
  void Deactivate(SceneObject& object);
  void GoLive(Component& c);
  void GoDead(Component& c);
  void RunJoins();
  void JoinLists(Component& c);
  void LeaveLists(Component& c);
  // `call(component)` for each; a lambda, so the hook is a plain virtual call.
  template <class Call>
  void RunList(ListId id, Call call);
  void CompactLists();
  void RunFixedTicks();
  void ProcessDestroys(bool endOfFrame);
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& c);
  void MarkDestroyPending(SceneObject& object);
  void ForEachLive(void (*fn)(Component&, bool), bool arg);
  template <class F>
  static void Visit(SceneObject& o, F& visit, bool includeInactive);

  const Registry* registry_;
  Clock clock_;
  Random random_;
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Component*> lists_[3];
  bool listDirty_[3] = {false, false, false};
  std::vector<Component*> joins_;
  std::vector<PendingDestroy> destroys_;
  std::vector<std::unique_ptr<EngineService>> services_;
  bool inFrame_ = false;
  int callbackDepth_ = 0;
};

// ---- Template definitions.

template <class F>
void World::Visit(SceneObject& o, F& visit, bool includeInactive) {
  if (!includeInactive && !o.ActiveInHierarchy()) return;
  visit(o);
  for (SceneObject* c : o.Children()) Visit(*c, visit, includeInactive);
}

template <class F>
void World::ForEachObject(F&& visit, bool includeInactive) const {
  for (SceneObject* r : roots_) {
    if (r->IsInScene()) Visit(*r, visit, includeInactive);
  }
}

template <class T>
T* World::FindFirstOfType(bool includeInactive) const {
  T* found = nullptr;
  auto visit = [&](SceneObject& o) {
    if (!found) found = o.GetComponent<T>();
  };
  ForEachObject(visit, includeInactive);
  if (found && !includeInactive && !found->IsActiveAndEnabled()) {
    // Disabled components are skipped like inactive objects.
    std::vector<T*> all;
    FindAllOfType(all, false);
    return all.empty() ? nullptr : all.front();
  }
  return found;
}

template <class T>
void World::FindAllOfType(std::vector<T*>& out, bool includeInactive) const {
  auto visit = [&](SceneObject& o) {
    std::vector<T*> here;
    o.GetComponents<T>(here);
    for (T* t : here) {
      if (includeInactive || t->IsActiveAndEnabled()) out.push_back(t);
    }
  };
  ForEachObject(visit, includeInactive);
}

template <class T>
T* World::GetService() const {
  for (const auto& s : services_) {
    if (auto* t = dynamic_cast<T*>(s.get())) return t;
  }
  return nullptr;
}

}  // namespace sc
