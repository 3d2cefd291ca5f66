// The per-frame part of the animator: transitions, time, events and IK.
#include <cmath>

#include "engine/anim/animator.h"

namespace sc {
namespace {

// A chain of states that end at once (zero-length clips) stops here within one frame.
constexpr int kMaxStatesPerFrame = 8;
// A looping clip steps through up to this many whole passes in one frame, firing events on each.
// With length 0.25 and a 5-second step from time 0, 16 passes run singly and the remaining 4 are
// only added to the loop count.
constexpr int kMaxWrapsPerFrame = 16;
constexpr double kEps = Clock::kEpsilon;

}  // namespace

// The order matters: tables are rebuilt when the list sizes change, an entry state is ensured, one
// transition at most is taken, and only then does time move, so a newly entered state gets this
// frame's time. A zero or negative step still allows a transition but leaves the clip time alone.
void Animator::Tick(double scaledDelta, double realDelta) {
  if (nextOf_.size() != states.size() || builtTransitions_ != transitions.size()) Rebuild();
  if (current_ < 0) {
    if (states.empty()) return;
    EnterState(EntryIndex());
  }
  TakeTransition();
  double dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : scaledDelta) * speed;
  if (dt > 0) Advance(dt);
}

// Links are tried in order and the first match wins. A set trigger stays set until some link that
// applies to the current state uses it.
bool Animator::TakeTransition() {
  for (const Link& link : links_) {
    if (link.from != kNoState && link.from != current_) continue;
    Param* p = nullptr;
    for (Param& q : params_) {
      if (q.id == link.parameter) p = &q;
    }
    if (!p) continue;
    bool trigger = p->kind == ParamKind::Trigger;
    if (trigger ? !p->b : p->b != link.value) continue;
    // Without this, a bool that stays true would restart its target state on every frame. Triggers
    // may re-enter, because they are used up.
    if (!trigger && link.to == current_) continue;
    if (trigger) p->b = false;
    EnterState(link.to);
    return true;
  }
  return false;
}

// Time left over at a clip's end is carried on. At 0.4 in a 0.5-second state, a step of 0.3 enters
// the next state with 0.2 still to play.
void Animator::Advance(double dt) {
  for (int chain = 0; chain < kMaxStatesPerFrame && current_ >= 0; ++chain) {
    uint32_t serial = serial_;
    AnimatorState& state = states[current_];
    double len = state.length;
    double now = time_ + dt;
    // A looping state of zero length takes the end-of-clip path below, since subtracting its
    // length would never bring the time down.
    if (state.loop && len > 0) {
      for (int wraps = 0; now + kEps >= len; ++wraps) {
        if (wraps == kMaxWrapsPerFrame) {
          // A frame far longer than the clip: skip the passes in between, events too.
          loops_ += static_cast<int>(now / len);
          now = std::fmod(now, len);
          prev_ = -1;
          break;
        }
        if (!FireWindow(state, prev_, len) || !Unchanged(serial)) return;
        now = std::fmax(0.0, now - len);
        // The new pass starts below zero so that an event at time 0 falls inside the half-open
        // window. For length 1, going from 0.9 to 1.2 fires (0.9, 1] and then (-1, 0.2].
        prev_ = -1;
        ++loops_;
      }
      time_ = now;
      FireWindow(state, prev_, now);
      prev_ = now;
      return;
    }
    if (now + kEps < len || ended_) {
      time_ = std::fmin(now, len);
      if (!ended_) FireWindow(state, prev_, time_);
      prev_ = time_;
      return;
    }
    // Time and the ended flag are set before the last events fire, so callbacks see a finished
    // state and later frames don't fire them again.
    time_ = len;
    ended_ = true;
    if (!FireWindow(state, prev_, len) || !Unchanged(serial)) return;
    prev_ = len;
    int next = current_ < static_cast<int>(nextOf_.size()) ? nextOf_[current_] : kNoState;
    if (next < 0) return;
    dt = std::fmax(0.0, now - len);
    EnterState(next);
  }
}

// Fires the events with from < time <= to (within the clock tolerance), in list order.
// False when a callback changed the animator's state (the rest is dropped).
bool Animator::FireWindow(AnimatorState& state, double from, double to) {
  // The serial shows whether a callback has changed the state, which would make the rest of this
  // window out of date.
  uint32_t serial = serial_;
  for (size_t i = 0; i < state.events.size(); ++i) {
    AnimationEvent& e = state.events[i];
    double at =
        std::fmin(std::fmax(static_cast<double>(e.time), 0.0), static_cast<double>(state.length));
    if (at <= from + kEps || at > to + kEps) continue;
    Dispatch(e);
    if (!Unchanged(serial)) return false;
  }
  return true;
}

int Animator::Dispatch(AnimationEvent& event) {
  SceneObject& o = Object();
  bool stale = event.resolvedForCount_ != o.ComponentCount();
  // A destroyed receiver forces a new lookup even when the component count is unchanged.
  for (const auto& r : event.receivers_) stale = stale || !r.first;
  if (stale) {
    event.receivers_.clear();
    for (int i = 0; i < o.ComponentCount(); ++i) {
      Component* c = o.ComponentAt(i);
      if (const OpInfo* op = c->GetTypeInfo().FindOp(event.operation))
        event.receivers_.emplace_back(c, op);
    }
    event.resolvedForCount_ = o.ComponentCount();
  }
  if (event.receivers_.empty() && !event.warned_) {
    event.warned_ = true;
    Log::Warning("AnimationEvent '" + event.operation + "' on " + o.Path() + " has no receiver");
  }
  int calls = 0;
  for (size_t i = 0; i < event.receivers_.size(); ++i) {
    Component* c = event.receivers_[i].first.Get();
    // A receiver can be destroyed, or marked for it, by an earlier receiver of the same event, so
    // each is checked just before its call.
    if (!c || c->IsDestroyPending()) continue;
    if (event.receivers_[i].second->call(*c, event.argument)) ++calls;
  }
  return calls;
}

// Goes straight through the object's messages and doesn't use the receivers cached for clip
// events.
int Animator::FireEvent(const std::string& operation) { return Object().SendMessage(operation); }

// ---- IK

void Animator::BeginIKPass() {
  for (IKGoalState& g : goals_) g.positionWeight = g.rotationWeight = 0;
  lookAt_.positionWeight = 0;
  ++ikPasses_;
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vec3 position) {
  goals_[Index(goal)].position = position;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[Index(goal)].positionWeight = Clamp01(weight);
}

void Animator::SetIKRotation(AvatarIKGoal goal, Quat rotation) {
  goals_[Index(goal)].rotation = rotation;
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[Index(goal)].rotationWeight = Clamp01(weight);
}

}  // namespace sc
