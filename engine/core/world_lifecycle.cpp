// Activation, enable/disable, per-frame lists and the frame loop.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace sc {

namespace {
// Turns changes of flags and hierarchy into component callbacks and runs the frame. An object is
// active when its own flag is set, it is in the scene and its parent, if any, is active;
// RefreshActivation compares that with the stored state and walks the tree on a difference.
// Components that go live queue in joins_, and RunJoins starts them and puts them in lists_, which
// RunList walks for each hook. Those that go dead only null their entries, and CompactLists closes
// the gaps at the end of the frame.
bool ShouldBeActive(const SceneObject& o) {
  if (!o.ActiveSelf() || !o.IsInScene()) return false;
  return !o.Parent() || o.Parent()->ActiveInHierarchy();
}
}  // namespace

// Does nothing when the state already fits, so it can be called after any change of flag, parent
// or scene membership.
void World::RefreshActivation(SceneObject& object) {
  bool should = ShouldBeActive(object);
  if (should == object.activeInHierarchy_) return;
  if (should) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

// Awake then OnEnable per component, in order; parents before children. A callback that
// hides its own object stops the walk there (its disable already ran).
void World::Activate(SceneObject& object) {
  object.activeInHierarchy_ = true;
  // By index, since a callback may add components and move the vector's storage.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    Component& c = *object.components_[i];
    if (c.destroyPending_) continue;
    if (!c.awoken_) {
      // Set before the call, so a nested activation from inside Awake does not run it again.
      c.awoken_ = true;
      c.Awake();
      if (!object.activeInHierarchy_) return;
    }
    // Tested after Awake, which may have disabled the component or already taken it live by
    // toggling it.
    if (c.enabled_ && !c.live_) GoLive(c);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    SceneObject& child = *object.children_[i];
    if (ShouldBeActive(child) && !child.activeInHierarchy_) Activate(child);
  }
}

void World::Deactivate(SceneObject& object) {
  // Cleared first, so enabling a component from inside OnDisable only stores its flag.
  object.activeInHierarchy_ = false;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Hiding the object ends its routines; GoDead stops none, so disabling a single component does
    // not. Delayed calls are not cancelled here.
    routines_.StopAll(c);
    if (c.live_) GoDead(c);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    SceneObject& child = *object.children_[i];
    if (child.activeInHierarchy_) Deactivate(child);
  }
}

// Awake runs on an active object even if the component is disabled; OnEnable needs both.
void World::ActivateComponent(Component& c) {
  SceneObject& o = *c.object_;
  if (!o.activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.live_ && o.activeInHierarchy_) GoLive(c);
}

void World::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // On an inactive object only the flag changes, and Activate reads it later.
  if (!c.object_->activeInHierarchy_) return;
  if (enabled && !c.live_) {
    ActivateComponent(c);
  } else if (!enabled && c.live_) {
    GoDead(c);
  }
}

void World::GoLive(Component& c) {
  c.live_ = true;
  // One queue entry per component. OnEnable comes last, so if it disables the component, GoDead
  // finds the entry and clears it.
  if (!c.joinPending_) {
    c.joinPending_ = true;
    joins_.push_back(&c);
  }
  for (auto& s : services_) s->OnComponentLive(*this, c, true);
  c.OnEnable();
}

void World::GoDead(Component& c) {
  c.live_ = false;
  LeaveLists(c);
  for (auto& s : services_) s->OnComponentLive(*this, c, false);
  c.OnDisable();
}

void World::JoinLists(Component& c) {
  uint32_t hooks = c.GetTypeInfo().Hooks();
  const uint32_t bits[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};
  for (int i = 0; i < 3; ++i) {
    // The index test prevents a second entry when a component already listed comes through again.
    if ((hooks & bits[i]) && c.listIndex_[i] < 0) {
      c.listIndex_[i] = static_cast<int>(lists_[i].size());
      lists_[i].push_back(&c);
    }
  }
}

void World::LeaveLists(Component& c) {
  for (int i = 0; i < 3; ++i) {
    if (c.listIndex_[i] >= 0) {
      // Nulled rather than erased, because RunList may be walking this list and the other
      // components' indexes must stay right.
      lists_[i][c.listIndex_[i]] = nullptr;
      c.listIndex_[i] = -1;
      listDirty_[i] = true;
    }
  }
  if (c.joinPending_) {
    c.joinPending_ = false;
    auto it = std::find(joins_.begin(), joins_.end(), &c);
    if (it != joins_.end()) *it = nullptr;
  }
}

// Safe point: Start for newcomers, then they join the per-frame lists. Starts may enable
// further components; those start in the same pass.
void World::RunJoins() {
  // The size is read afresh each time, so components queued by a Start are handled in this same
  // pass.
  for (size_t i = 0; i < joins_.size(); ++i) {
    Component* c = joins_[i];
    if (!c) continue;
    // Both marks are cleared before Start, so a Start that disables and re-enables its component
    // queues it afresh. The second visit finds started_ set and its list places taken, and does
    // nothing.
    joins_[i] = nullptr;
    c->joinPending_ = false;
    if (!c->live_) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->live_) continue;
    }
    JoinLists(*c);
  }
  joins_.clear();
}

void World::StartNewcomers() {
  // Ignored during a frame: joining could grow a list, and so move its storage, while RunList is
  // walking it.
  if (!inFrame_) RunJoins();
}

template <class Call>
void World::RunList(ListId id, Call call) {
  // Newcomers wait for the next frame and leavers only null their entry, so the list
  // keeps its size and its storage while it runs.
  Component* const* at = lists_[id].data();
  Component* const* const end = at + lists_[id].size();
  // Components sit wherever they were allocated: asking for the ones a few places ahead
  // hides most of the wait for their memory behind the calls in between.
  constexpr size_t kAhead = 8;
  // With 20 entries the first loop covers 0 to 11 and looks ahead as far as 19, and the second
  // covers 12 to 19. With 8 or fewer the first loop does not run, so at[kAhead] stays inside the
  // list.
  Component* const* const fetchEnd = end - std::min(kAhead, lists_[id].size());
  for (; at < fetchEnd; ++at) {
    __builtin_prefetch(at[kAhead]);
    // Read at the moment of the call, so a component that an earlier one disabled in this pass is
    // skipped.
    if (*at) call(**at);
  }
  for (; at < end; ++at) {
    if (*at) call(**at);
  }
}

void World::CompactLists() {
  for (int id = 0; id < 3; ++id) {
    if (!listDirty_[id]) continue;
    std::vector<Component*>& list = lists_[id];
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      // Order is kept and indexes follow: A, null, B becomes A at 0 and B at 1. A stale index
      // would make LeaveLists null another component's entry.
      list[i]->listIndex_[id] = static_cast<int>(out);
      list[out++] = list[i];
    }
    list.resize(out);
    listDirty_[id] = false;
  }
}

void World::RunFixedTicks() {
  int ticks = clock_.TakeFixedTicks();
  // No joins run between ticks, so a component enabled in one tick misses the remaining ticks of
  // the frame.
  for (int t = 0; t < ticks; ++t) {
    clock_.BeginFixedTick();
    RunList(kFixedList, [](Component& c) { c.FixedUpdate(); });
    for (auto& s : services_) s->OnFixedStep(*this);
    routines_.ResumeFixedTick();
    clock_.EndFixedTick();
  }
}

void World::Step(double realDelta) {
  inFrame_ = true;
  clock_.BeginFrame(realDelta);
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnFrameBegin(*this);
  RunJoins();
  RunFixedTicks();
  // Lets components enabled during the ticks start in time for this frame's Update.
  RunJoins();
  RunList(kUpdateList, [](Component& c) { c.Update(); });
  for (auto& s : services_) s->OnFrameUpdate(*this);
  delayed_.Run();
  routines_.ResumeFrame();
  RunList(kLateList, [](Component& c) { c.LateUpdate(); });
  for (auto& s : services_) s->OnLateUpdate(*this);
  ProcessDestroys(true);
  // After the destroys, which leave new gaps in the lists.
  CompactLists();
  routines_.Compact();
  // Cleared before OnEndOfFrame, so a service that switches scenes there can use StartNewcomers.
  inFrame_ = false;
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnEndOfFrame(*this);
}

void World::ForEachLive(void (*fn)(Component&, bool), bool arg) {
  CallbackScope scope(*this);
  // A snapshot, since callbacks may change the hierarchy during the walk. live_ is tested again
  // below for components disabled meanwhile. The pointers hold because Destroy only queues; a
  // callback must not remove objects immediately.
  std::vector<Component*> live;
  ForEachObject(
      [&](SceneObject& o) {
        for (auto& c : o.components_) {
          if (c->live_) live.push_back(c.get());
        }
      },
      false);
  for (Component* c : live) {
    if (c->live_) fn(*c, arg);
  }
}

void World::SendApplicationFocus(bool focused) {
  ForEachLive([](Component& c, bool v) { c.OnApplicationFocus(v); }, focused);
}

void World::SendApplicationPause(bool paused) {
  ForEachLive([](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
}

void World::SendApplicationQuit() {
  ForEachLive([](Component& c, bool) { c.OnApplicationQuit(); }, false);
}

}  // namespace sc
